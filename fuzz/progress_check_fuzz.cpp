// The saved game check: a record it passes puts every card in exactly one place and every
// value in its range.
#include <cstdint>
#include <span>

#include "core/game.h"
#include "fuzz_check.h"
#include "selfplay/invariants.h"
#include "store/progress_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    hana::Game game;
    if (!hana::ProgressLoadBytes(std::span<const std::uint8_t>(data, size), game).ok()) return 0;
    game.GameState = hana::kStatePlaying;
    FUZZ_REQUIRE(hana::selfplay::CardPlaces(game, false).empty(),
                 hana::selfplay::CardPlaces(game, false));
    FUZZ_REQUIRE(hana::selfplay::MonthState(game).empty(), hana::selfplay::MonthState(game));
    return 0;
}
