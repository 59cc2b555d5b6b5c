#include "store/config_file.h"

#include <algorithm>
#include <charconv>
#include <fstream>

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
    } else if (key == "lang") {
        if (auto language = LanguageParse(value)) record.language = *language;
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

}  // namespace

std::string ConfigEncode(const ConfigRecord& record) {
    std::string text = "level=";
    for (const auto& entry : kLevelTexts)
        if (entry.level == record.level) text += entry.text;
    text += "\nhover=";
    text += record.hoverMark ? "on" : "off";
    text += "\nscale=";
    text += record.scalePercent == 0 ? std::string("auto") : std::to_string(record.scalePercent);
    text += "\nlang=";
    text += LanguageCode(record.language);
    text += "\n";
    return text;
}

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
    std::ifstream in(DataFilePath(appPath, kConfigFile), std::ios::binary);
    if (!in) return {};
    std::string text(kConfigReadLimit, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    return ConfigDecode(text);
}

FileResult ConfigWrite(const std::string& appPath, const ConfigRecord& record) {
    const std::string text = ConfigEncode(record);
    const auto* data = reinterpret_cast<const std::uint8_t*>(text.data());
    return FileReplace(DataFilePath(appPath, kConfigFile), {data, text.size()});
}

}  // namespace hana
