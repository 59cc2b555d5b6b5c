#pragma once

#include <string>
#include <string_view>

#include "core/com_level.h"
#include "store/file_bytes.h"

namespace hana {

// The settings that the settings file "Rule" has no place for, kept in a small text file
// of its own beside it: one "key=value" line each, so that a later version can add keys
// and an older one keeps reading what it knows. "Rule" is never touched for these.
inline constexpr char kConfigFile[] = "Config";

// Table sizes the options offer, in per cent; 0 lets the table follow the screen.
inline constexpr int kConfigScales[] = {100, 125, 150, 200};

struct ConfigRecord {
    ComLevel level = ComLevel::Normal;
    bool hoverMark = true;  // the field cards a hand card would take are marked
    int scalePercent = 0;   // 0 or one of kConfigScales
    bool operator==(const ConfigRecord&) const = default;
};

std::string ConfigEncode(const ConfigRecord& record);
// The old text with the record's values written in: each line of a known key gets its
// value, a known key without a line gets one at the end, and every other line (keys of a
// later version, comments, blank lines) stays byte for byte.
std::string ConfigMerge(std::string_view old, const ConfigRecord& record);
// Any text gives a record: a key that is missing, unknown or holds a value out of range
// reads as its default, so a damaged file never stops the game.
ConfigRecord ConfigDecode(std::string_view text);

// A missing or unreadable file reads as the defaults.
ConfigRecord ConfigRead(const std::string& appPath);
// Replaces the file whole, as every data file is written, keeping the lines it does not
// know (ConfigMerge).
FileResult ConfigWrite(const std::string& appPath, const ConfigRecord& record);

}  // namespace hana
