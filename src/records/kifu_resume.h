#pragma once

#include <optional>
#include <string>

#include "core/game.h"
#include "records/kifu.h"
#include "records/kifu_replay.h"

namespace hana {

// A recorded game that can go on, and where.
struct KifuResumable {
    std::string path;
    Kifu kifu;
    KifuReplayResult replay;
};

// The newest record, when it ends neither finished nor closed (the program was killed or
// the power went) and replays cleanly to a time the human was to play.
std::optional<KifuResumable> KifuUnfinished(const std::string& folder, const Game& setup);

// The record of a game just resumed from the saved game: the newest record that was
// closed unfinished and stands where the loaded game stands.
std::optional<std::string> KifuOfSavedGame(const std::string& folder, const Game& loaded);

// Puts a resumable record's game into `game`, keeping what belongs to the program (names,
// options, the computer's card ranking, the data folder).
void KifuResumeInto(Game& game, const KifuReplayResult& replay);

}  // namespace hana
