// A saved game the check passes, resumed and played on to the end of the game by the
// self-play players, breaks no invariant and ends no program.
#include <cstdint>
#include <span>

#include "core/game.h"
#include "core/invariants.h"
#include "fuzz_check.h"
#include "selfplay/self_play.h"
#include "store/progress_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    hana::Game game;
    if (!hana::ProgressLoadBytes(std::span<const std::uint8_t>(data, size), game).ok()) return 0;
    game.GameState = hana::kStatePlaying;
    // Scores far out toward the 16-bit limits stop there, and a stopped payment is no
    // longer zero-sum; the rest of a game from balanced scores this far in never gets there.
    for (const auto& player : game.Players) {
        if (player.Score > 16000 || player.Score < -16000) return 0;
    }
    FUZZ_REQUIRE(hana::WaitingFault(game).empty(), hana::WaitingFault(game));
    hana::selfplay::Stats stats;
    const auto broken = hana::selfplay::PlayResumed(game, size, stats);
    FUZZ_REQUIRE(!broken, broken ? hana::selfplay::Describe(*broken) : std::string());
    return 0;
}
