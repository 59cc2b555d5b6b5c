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
    const std::string line = hana::RuleLastLine(file);
    FUZZ_REQUIRE(line.size() <= size, "last line longer than the file");
    FUZZ_REQUIRE(line.find('\r') == std::string::npos, "line end inside the last line");
    return 0;
}
