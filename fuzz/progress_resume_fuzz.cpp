// A saved game the check passes, resumed and played on to the end of the game by the
// self-play players, breaks no invariant. Not run by ctest: it stops at once on a known
// gap, a record whose hands do not hold as many cards as the pile (see the README).
#include <cstdint>
#include <span>

#include "core/game.h"
#include "fuzz_check.h"
#include "selfplay/invariants.h"
#include "selfplay/self_play.h"
#include "store/progress_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto record = hana::ProgressDecode(std::span<const std::uint8_t>(data, size));
    if (!record || !hana::ProgressFault(*record).empty()) return 0;
    hana::Game game;
    hana::ProgressApply(*record, game);
    game.GameState = hana::kStatePlaying;
    FUZZ_REQUIRE(hana::selfplay::CardPlaces(game, false).empty(),
                 hana::selfplay::CardPlaces(game, false));
    FUZZ_REQUIRE(hana::selfplay::MonthState(game).empty(), hana::selfplay::MonthState(game));
    hana::selfplay::Stats stats;
    const auto broken = hana::selfplay::PlayResumed(game, size, stats);
    FUZZ_REQUIRE(!broken, broken ? hana::selfplay::Describe(*broken) : std::string());
    return 0;
}
