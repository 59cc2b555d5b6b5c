// A saved game the check passes, resumed and played on to the end of the game by the
// self-play players, breaks no invariant.
#include <cstdint>
#include <span>

#include "core/game.h"
#include "fuzz_check.h"
#include "selfplay/invariants.h"
#include "selfplay/self_play.h"
#include "store/progress_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    hana::Game game;
    if (!hana::ProgressLoadBytes(std::span<const std::uint8_t>(data, size), game).ok()) return 0;
    game.GameState = hana::kStatePlaying;
    // A file may carry any scores; what the rules keep is that every payment is zero-sum.
    // So start from balanced scores far enough from the 16-bit limits that no payment of
    // the rest of the game is stopped there.
    if (!hana::selfplay::ScoresBalance(game).empty()) return 0;
    for (const auto& player : game.Players) {
        if (player.Score > 16000 || player.Score < -16000) return 0;
    }
    FUZZ_REQUIRE(hana::selfplay::CardPlaces(game, false).empty(),
                 hana::selfplay::CardPlaces(game, false));
    FUZZ_REQUIRE(hana::selfplay::MonthState(game).empty(), hana::selfplay::MonthState(game));
    hana::selfplay::Stats stats;
    const auto broken = hana::selfplay::PlayResumed(game, size, stats);
    FUZZ_REQUIRE(!broken, broken ? hana::selfplay::Describe(*broken) : std::string());
    return 0;
}
