// The extra settings file: any text reads as a valid record, and a write keeps every line
// it does not know while the next read gives back exactly what was written.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_check.h"
#include "store/config_file.h"

namespace {

bool Known(std::string_view line) {
    const std::size_t eq = line.find('=');
    if (eq == std::string_view::npos) return false;
    std::string_view key = line.substr(0, eq);
    while (!key.empty() && (key.front() == ' ' || key.front() == '\t')) key.remove_prefix(1);
    while (!key.empty() && (key.back() == ' ' || key.back() == '\t' || key.back() == '\r'))
        key.remove_suffix(1);
    return key == "level" || key == "hover" || key == "scale" || key == "lang";
}

// The lines of keys this version does not know, in order.
std::vector<std::string_view> Unknown(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        if (!Known(line)) lines.push_back(line);
    }
    return lines;
}

bool Valid(const hana::ConfigRecord& r) {
    bool scale = r.scalePercent == 0;
    for (int s : hana::kConfigScales) scale = scale || r.scalePercent == s;
    return scale && (r.level == hana::ComLevel::Easy || r.level == hana::ComLevel::Normal ||
                     r.level == hana::ComLevel::Strong);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const hana::ConfigRecord read = hana::ConfigDecode(text);
    FUZZ_REQUIRE(Valid(read), "a record out of range");

    // A change the window could make: every field moved on from what was read.
    hana::ConfigRecord changed = read;
    changed.level = read.level == hana::ComLevel::Strong ? hana::ComLevel::Easy
                                                         : hana::ComLevel::Strong;
    changed.hoverMark = !read.hoverMark;
    changed.scalePercent = read.scalePercent == 0 ? 125 : 0;

    const std::string merged = hana::ConfigMerge(text, changed);
    FUZZ_REQUIRE(hana::ConfigDecode(merged) == changed, "the written values do not read back");
    FUZZ_REQUIRE(Unknown(merged) == Unknown(text), "a line the program does not know changed");
    FUZZ_REQUIRE(hana::ConfigMerge(merged, changed) == merged, "a second write changed the file");
    return 0;
}
