#include "store/config_file.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <optional>

namespace hana {

namespace {

// Far more than the file ever holds; a file grown past it is read no further.
constexpr std::size_t kConfigReadLimit = 4096;

constexpr struct {
    ComLevel level;
    std::string_view text;
} kLevelTexts[] = {
    {ComLevel::Easy, "easy"},
    {ComLevel::Normal, "normal"},
    {ComLevel::Strong, "strong"},
};

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

void ApplyLine(ConfigRecord& record, std::string_view key, std::string_view value) {
    if (key == "level") {
        for (const auto& entry : kLevelTexts)
            if (entry.text == value) record.level = entry.level;
    } else if (key == "hover") {
        if (value == "on") record.hoverMark = true;
        if (value == "off") record.hoverMark = false;
    } else if (key == "scale") {
        if (value == "auto") {
            record.scalePercent = 0;
            return;
        }
        int percent = 0;
        const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), percent);
        if (ec != std::errc{} || end != value.data() + value.size()) return;
        if (std::ranges::find(kConfigScales, percent) != std::end(kConfigScales))
            record.scalePercent = percent;
    }
}

constexpr std::string_view kKeys[] = {"level", "hover", "scale"};

std::string ValueText(const ConfigRecord& record, std::string_view key) {
    if (key == "level") {
        for (const auto& entry : kLevelTexts)
            if (entry.level == record.level) return std::string(entry.text);
    }
    if (key == "hover") return record.hoverMark ? "on" : "off";
    return record.scalePercent == 0 ? std::string("auto") : std::to_string(record.scalePercent);
}

// The key of a "key=value" line, trimmed; empty for a line without one.
std::string_view KeyOf(std::string_view line) {
    const std::size_t eq = line.find('=');
    return eq == std::string_view::npos ? std::string_view{} : Trim(line.substr(0, eq));
}

}  // namespace

std::string ConfigEncode(const ConfigRecord& record) {
    return ConfigMerge({}, record);
}

std::string ConfigMerge(std::string_view old, const ConfigRecord& record) {
    std::string text;
    bool written[std::size(kKeys)] = {};
    while (!old.empty()) {
        const std::size_t end = old.find('\n');
        std::string_view line = old.substr(0, end);
        old = end == std::string_view::npos ? std::string_view{} : old.substr(end + 1);
        const bool crlf = !line.empty() && line.back() == '\r';
        const auto known = std::ranges::find(kKeys, KeyOf(line));
        if (known != std::end(kKeys)) {
            // Every line of a known key gets the value: the last one is the one read.
            written[known - std::begin(kKeys)] = true;
            text += std::string(*known) + "=" + ValueText(record, *known) + (crlf ? "\r" : "");
        } else {
            text += line;
        }
        text += '\n';
    }
    for (std::size_t k = 0; k < std::size(kKeys); ++k) {
        if (!written[k]) text += std::string(kKeys[k]) + "=" + ValueText(record, kKeys[k]) + "\n";
    }
    return text;
}

namespace {

// The file's text, at most the read limit; nothing when there is none to read, or the
// file is longer than the limit.
std::optional<std::string> ConfigText(const std::string& appPath) {
    const BoundedRead file = FileReadBounded(DataFilePath(appPath, kConfigFile), kConfigReadLimit);
    if (file.outcome != BoundedRead::Read) return std::nullopt;
    return std::string(file.bytes.begin(), file.bytes.end());
}

}  // namespace

ConfigRecord ConfigDecode(std::string_view text) {
    ConfigRecord record;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        const std::size_t eq = line.find('=');
        if (eq == std::string_view::npos) continue;
        ApplyLine(record, Trim(line.substr(0, eq)), Trim(line.substr(eq + 1)));
    }
    return record;
}

ConfigRecord ConfigRead(const std::string& appPath) {
    // A file grown past the limit is read no further than it.
    const auto head = FileReadHead(DataFilePath(appPath, kConfigFile), kConfigReadLimit);
    if (!head) return {};
    return ConfigDecode(std::string_view(reinterpret_cast<const char*>(head->data()), head->size()));
}

FileResult ConfigWrite(const std::string& appPath, const ConfigRecord& record) {
    // Lines of keys this version does not know stay as they are, for the version that
    // wrote them; a file too long to be a settings file starts afresh.
    const std::string text = ConfigMerge(ConfigText(appPath).value_or(std::string()), record);
    const auto* data = reinterpret_cast<const std::uint8_t*>(text.data());
    return FileReplace(DataFilePath(appPath, kConfigFile), {data, text.size()});
}

}  // namespace hana
