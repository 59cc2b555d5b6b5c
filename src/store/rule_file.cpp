#include "store/rule_file.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "store/cp932.h"

namespace hana {

namespace {

std::optional<Bytes> RuleBytes(const std::string& appPath) {
    auto bytes = FileRead(DataFilePath(appPath, kRuleFile));
    if (!bytes || bytes->size() < kRuleRecordSize) return std::nullopt;
    return bytes;
}

// The record alone: whatever follows it is never read for the settings.
std::optional<RuleRecord> RuleRead(const std::string& appPath) {
    const auto bytes = FileReadHead(DataFilePath(appPath, kRuleFile), kRuleRecordSize);
    if (!bytes || bytes->size() < kRuleRecordSize) return std::nullopt;
    return RuleDecode(
        std::span<const std::uint8_t, kRuleRecordSize>(bytes->data(), kRuleRecordSize));
}

// Read, change the fields the caller owns, write back; the text lines stay as they are.
FileResult RuleChange(const std::string& appPath, const std::function<void(RuleRecord&)>& change) {
    const std::string path = DataFilePath(appPath, kRuleFile);
    auto bytes = RuleBytes(appPath);
    if (!bytes) return {std::string("ファイル「") + kRuleFile + "」を読み込めませんでした。"};
    std::span<const std::uint8_t, kRuleRecordSize> head(bytes->data(), kRuleRecordSize);
    RuleRecord record = RuleDecode(head);
    change(record);
    const auto encoded = RuleEncode(record);
    std::copy(encoded.begin(), encoded.end(), bytes->begin());
    return FileReplace(path, *bytes);
}

}  // namespace

std::array<std::uint8_t, kRuleRecordSize> RuleEncode(const RuleRecord& record) {
    std::array<std::uint8_t, kRuleRecordSize> bytes{};
    PutInt16(bytes, 0, record.DisplayWaitHundredths);
    PutInt16(bytes, 2, record.OneClickPlay);
    PutInt16(bytes, 4, record.ShowBaWindow);
    PutInt16(bytes, 6, record.SortTefuda);
    std::copy(record.Reserved.begin(), record.Reserved.end(), bytes.begin() + 8);
    PutInt16(bytes, 16, record.FirstRun);
    return bytes;
}

std::array<std::uint8_t, kRuleRecordSize + 2> RuleFreshBytes() {
    const auto record = RuleEncode({50, -1, -1, -1, {}, -1});
    std::array<std::uint8_t, kRuleRecordSize + 2> bytes{};
    std::copy(record.begin(), record.end(), bytes.begin());
    bytes[kRuleRecordSize] = '\r';
    bytes[kRuleRecordSize + 1] = '\n';
    return bytes;
}

RuleRecord RuleDecode(std::span<const std::uint8_t, kRuleRecordSize> bytes) {
    RuleRecord record;
    record.DisplayWaitHundredths = GetInt16(bytes, 0);
    record.OneClickPlay = GetInt16(bytes, 2);
    record.ShowBaWindow = GetInt16(bytes, 4);
    record.SortTefuda = GetInt16(bytes, 6);
    std::copy(bytes.begin() + 8, bytes.begin() + 16, record.Reserved.begin());
    record.FirstRun = GetInt16(bytes, 16);
    return record;
}

std::int16_t RuleSpeedNearest(std::int16_t stored) {
    return std::clamp<std::int16_t>(stored, 0, 300);
}

bool RuleFlagNearest(std::int16_t stored) {
    return stored < 0;
}

std::optional<std::string> RuleLastLine(std::span<const std::uint8_t> text, bool wholeText) {
    // A line end at the very end closes the last line rather than opening an empty one.
    if (!text.empty() && text.back() == '\n' && text.size() >= 2 && text[text.size() - 2] == '\r') {
        text = text.first(text.size() - 2);
    } else if (!text.empty() && text.back() == '\r') {
        text = text.first(text.size() - 1);
    }
    const auto cr = std::find(text.rbegin(), text.rend(), std::uint8_t{'\r'});
    std::span<const std::uint8_t> line;
    if (cr == text.rend()) {
        // The line may begin before the bytes given: longer than any name can be.
        if (!wholeText) return std::nullopt;
        line = text;
    } else {
        line = text.subspan(static_cast<std::size_t>(text.rend() - cr));
        // An LF right after the CR belongs to that line end.
        if (!line.empty() && line.front() == '\n') line = line.subspan(1);
    }
    if (line.size() > kRuleNameLineLimit) return std::nullopt;
    return std::string(line.begin(), line.end());
}

std::optional<bool> FirstRunRead(const std::string& appPath) {
    const auto record = RuleRead(appPath);
    if (!record) return std::nullopt;
    return RuleFlagNearest(record->FirstRun);
}

std::optional<std::string> PlayerNameRead(const std::string& appPath) {
    // Enough for the longest name line and the line ends on both sides of it.
    const auto tail = FileReadTail(DataFilePath(appPath, kRuleFile), kRuleNameLineLimit + 4);
    if (!tail || tail->offset + tail->bytes.size() < kRuleRecordSize) return std::nullopt;
    // The record's own bytes may hold a CR (a speed of 13 does), so lines start behind it.
    std::span<const std::uint8_t> text(tail->bytes);
    if (tail->offset < kRuleRecordSize) text = text.subspan(kRuleRecordSize - tail->offset);
    const auto line = RuleLastLine(text, tail->offset <= kRuleRecordSize);
    // A line that is no name in code page 932 comes back empty rather than garbled.
    if (!line) return std::string();
    return Utf8FromCp932(*line).value_or(std::string());
}

bool OptionRead(const std::string& appPath, Game& game) {
    const auto record = RuleRead(appPath);
    if (!record) return false;
    game.OneClickPlay = RuleFlagNearest(record->OneClickPlay);
    game.ShowBaWindow = RuleFlagNearest(record->ShowBaWindow);
    game.SortTefuda = RuleFlagNearest(record->SortTefuda);
    return true;
}

std::optional<double> DisplayWaitRead(const std::string& appPath) {
    const auto record = RuleRead(appPath);
    if (!record) return std::nullopt;
    return RuleSpeedNearest(record->DisplayWaitHundredths) / 100.0;
}

FileResult PlayerNameWrite(const std::string& appPath, const std::string& name) {
    const auto encoded = Cp932FromUtf8(name);
    if (!encoded) return {"この名前は保存できません。"};
    const std::string path = DataFilePath(appPath, kRuleFile);
    auto bytes = RuleBytes(appPath);
    if (!bytes) return {std::string("ファイル「") + kRuleFile + "」を読み込めませんでした。"};
    // A damaged last line without its line end must not swallow the name.
    if (bytes->size() > kRuleRecordSize && bytes->back() != '\r' &&
        !(bytes->back() == '\n' && (*bytes)[bytes->size() - 2] == '\r')) {
        bytes->push_back('\r');
        bytes->push_back('\n');
    }
    bytes->insert(bytes->end(), encoded->begin(), encoded->end());
    bytes->push_back('\r');
    bytes->push_back('\n');
    return FileReplace(path, *bytes);
}

FileResult FirstRunClear(const std::string& appPath) {
    return RuleChange(appPath, [](RuleRecord& record) { record.FirstRun = 0; });
}

FileResult OptionWrite(const std::string& appPath, const Game& game) {
    return RuleChange(appPath, [&game](RuleRecord& record) {
        record.OneClickPlay = FlagValue(game.OneClickPlay);
        record.ShowBaWindow = FlagValue(game.ShowBaWindow);
        record.SortTefuda = FlagValue(game.SortTefuda);
    });
}

FileResult DisplayWaitWrite(const std::string& appPath, const Game& game) {
    return RuleChange(appPath, [&game](RuleRecord& record) {
        // nearbyint rounds halves to even in the default rounding mode.
        const double hundredths = std::nearbyint(game.DisplayWait * 100.0);
        record.DisplayWaitHundredths =
            static_cast<std::int16_t>(std::clamp(hundredths, 0.0, 300.0));
    });
}

}  // namespace hana
