#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "core/game.h"
#include "store/file_bytes.h"

namespace hana {

// The settings file "Rule": an 18-byte record, then text lines in code page 932 whose
// last one is the player's name. The program never creates it; the build supplies it.
inline constexpr char kRuleFile[] = "Rule";
inline constexpr std::size_t kRuleRecordSize = 18;

// Shown when the settings file cannot be read at start; the program then ends.
inline constexpr char kRuleMissingMessage[] = "必要なファイルが見つかりません。";

// The record as stored. Flags hold -1 or 0; Reserved goes back exactly as read.
struct RuleRecord {
    std::int16_t DisplayWaitHundredths = 0;  // 0..300
    std::int16_t OneClickPlay = 0;
    std::int16_t ShowBaWindow = 0;
    std::int16_t SortTefuda = 0;
    std::array<std::uint8_t, 8> Reserved{};
    std::int16_t FirstRun = 0;
};

std::array<std::uint8_t, kRuleRecordSize> RuleEncode(const RuleRecord& record);

// A settings file as the program is supplied with it: speed 0.5 s, the three options on,
// the name still to be entered, and the line end the name is appended behind.
std::array<std::uint8_t, kRuleRecordSize + 2> RuleFreshBytes();
RuleRecord RuleDecode(std::span<const std::uint8_t, kRuleRecordSize> bytes);

// A damaged file must not freeze the table: values out of range read as the nearest valid.
std::int16_t RuleSpeedNearest(std::int16_t stored);
bool RuleFlagNearest(std::int16_t stored);

// The longest name line read back, surrounding blanks included: a name is at most ten
// bytes, so a longer last line is damage and reads as no name at all.
inline constexpr std::size_t kRuleNameLineLimit = 64;

// The last line of text behind the record, undecoded; empty when there is none. A line
// ends at CR, and an LF right after a CR belongs to that line end. `text` is the end of
// that text, all of it when wholeText. Nothing when the line is longer than
// kRuleNameLineLimit or may begin before the bytes given.
std::optional<std::string> RuleLastLine(std::span<const std::uint8_t> text, bool wholeText);

// Reads. Nothing when the file is missing, shorter than the record or unreadable: the
// caller shows kRuleMissingMessage and ends.
std::optional<bool> FirstRunRead(const std::string& appPath);
// UTF-8, untrimmed; only the end of the file is read. A last line that is too long or not
// code page 932 reads as empty, which is no name.
std::optional<std::string> PlayerNameRead(const std::string& appPath);
bool OptionRead(const std::string& appPath, Game& game);
std::optional<double> DisplayWaitRead(const std::string& appPath);  // seconds

// Writes. Each changes only its own part of the file and replaces the file whole.
FileResult PlayerNameWrite(const std::string& appPath, const std::string& name);
FileResult FirstRunClear(const std::string& appPath);
FileResult OptionWrite(const std::string& appPath, const Game& game);
FileResult DisplayWaitWrite(const std::string& appPath, const Game& game);

}  // namespace hana
