// The saved game check: a record it passes loads into a game that play could have left
// with the human to play, and that game saves back as the very record it came from.
#include <cstdint>
#include <span>

#include "core/game.h"
#include "core/invariants.h"
#include "fuzz_check.h"
#include "store/progress_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    hana::Game game;
    if (!hana::ProgressLoadBytes(bytes, game).ok()) return 0;
    game.GameState = hana::kStatePlaying;
    FUZZ_REQUIRE(hana::WaitingFault(game).empty(), hana::WaitingFault(game));

    // The teyaku window's texts travel beside the game, and the flag is the file's own.
    const hana::ProgressRecord record = *hana::ProgressDecode(bytes);
    hana::ProgressRecord again = hana::ProgressFromGame(game);
    again.SavedFlag = record.SavedFlag;
    again.SanbonMonthText = record.SanbonMonthText;
    FUZZ_REQUIRE(hana::ProgressEncode(again) == hana::ProgressEncode(record),
                 "a loaded game saves back differently");
    return 0;
}
