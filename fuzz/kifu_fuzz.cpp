// A game record as the records room reads it: parsed within its bounds and, when it
// parses, written back to the same record and played through the rules, which refuse a
// bad move with its month and move and never crash.
#include <cstdint>
#include <string>

#include "com/card_priority.h"
#include "fuzz_check.h"
#include "records/kifu.h"
#include "records/kifu_replay.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const hana::KifuReadResult read = hana::KifuParse(bytes);
    FUZZ_REQUIRE(read.kifu.has_value() == read.error.empty(), "a result with an error");
    if (!read.kifu) return 0;

    std::string again = hana::KifuHeaderLine(read.kifu->header) + "\n";
    for (const hana::KifuStep& step : read.kifu->steps) again += hana::KifuStepLine(step) + "\n";
    const hana::KifuReadResult reread = hana::KifuParse(again);
    FUZZ_REQUIRE(reread.kifu.has_value(), "its own writing refused: " + reread.error);
    FUZZ_REQUIRE(reread.kifu->header == read.kifu->header, "the header written back");
    FUZZ_REQUIRE(reread.kifu->steps == read.kifu->steps, "the steps written back");

    hana::Game setup;
    hana::CardPriorityMake(setup);
    const hana::KifuReplayResult replay = hana::KifuReplay(*read.kifu, setup, false);
    if (replay.fault) {
        FUZZ_REQUIRE(replay.fault->month >= 0 && replay.fault->month <= 12, "the month named");
        FUZZ_REQUIRE(!replay.finished, "refused yet finished");
    }
    return 0;
}
