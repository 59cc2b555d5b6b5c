// The settings file's record and the text behind it, as start-up reads them.
#include <algorithm>
#include <cstdint>
#include <span>

#include "fuzz_check.h"
#include "store/rule_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> file(data, size);
    if (size >= hana::kRuleRecordSize) {
        const auto record = hana::RuleDecode(file.first<hana::kRuleRecordSize>());
        // Every write gives the record back byte for byte, the spare bytes included.
        const auto again = hana::RuleEncode(record);
        FUZZ_REQUIRE(std::equal(again.begin(), again.end(), data), "record round trip");
        const int speed = hana::RuleSpeedNearest(record.DisplayWaitHundredths);
        FUZZ_REQUIRE(speed >= 0 && speed <= 300, "speed out of range: " + std::to_string(speed));
        hana::RuleFlagNearest(record.OneClickPlay);
    }
    const auto text = file.subspan(std::min(size, hana::kRuleRecordSize));
    const auto line = hana::RuleLastLine(text, true);
    if (line) {
        FUZZ_REQUIRE(line->size() <= hana::kRuleNameLineLimit, "last line over the limit");
        FUZZ_REQUIRE(line->find('\r') == std::string::npos, "line end inside the last line");
    }
    // Start-up reads only the end of the file: it must find the same line as the whole.
    const std::size_t window = std::min(text.size(), hana::kRuleNameLineLimit + 4);
    const auto fromTail = hana::RuleLastLine(text.last(window), window == text.size());
    FUZZ_REQUIRE(fromTail == line, "the tail read another last line than the whole text");
    return 0;
}
