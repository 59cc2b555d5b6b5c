/*
 * Finds recorded games that can go on and puts one back on the table. KifuUnfinished takes the
 * first entry of the folder's record list and accepts it only when it ends neither finished nor
 * closed and replays without fault to a wait for the human's card. KifuOfSavedGame looks for a
 * closed, unfinished record whose replay stops exactly where a loaded saved game stands.
 * KifuResumeInto then swaps the replayed table into the live game, keeping the program's own
 * settings.
 */
#include "records/kifu_resume.h"

#include "records/kifu_folder.h"

namespace hana {

namespace {

// Compares only what the table holds: month, dealer, field, deck, sage state, rate and each
// player's hand, captures and score. Names and options may differ and the tables still match.
bool SameTable(const Game& a, const Game& b) {
    if (a.TukiNo != b.TukiNo || a.OyaPlayer != b.OyaPlayer || a.BafudaCode != b.BafudaCode ||
        a.YamaCount != b.YamaCount || a.YamafudaCode != b.YamafudaCode ||
        a.SageFlag != b.SageFlag || a.SagePlayer != b.SagePlayer || a.BaRate != b.BaRate)
        return false;
    for (int p = 0; p < kPlayers; ++p) {
        const PlayerRecord& x = a.Players[p];
        const PlayerRecord& y = b.Players[p];
        if (x.Tefuda != y.Tefuda || x.ToriSet != y.ToriSet || x.Score != y.Score) return false;
    }
    return true;
}

}  // namespace

std::optional<KifuResumable> KifuUnfinished(const std::string& folder, const Game& setup) {
    std::vector<KifuEntry> list = KifuList(folder);
    // Only the first entry is tried. If it is unreadable, older records are not looked at.
    if (list.empty() || !list.front().kifu) return std::nullopt;
    Kifu& kifu = *list.front().kifu;
    // A record ending in a Closed step was shut down on purpose; KifuOfSavedGame handles those.
    if (kifu.Finished() || kifu.steps.empty() || kifu.steps.back().kind == KifuKind::Closed)
        return std::nullopt;
    KifuReplayResult replay = KifuReplay(kifu, setup, false);
    // A replay that never reached a wait for the human's card has no point to resume from.
    if (replay.fault || !replay.waiting) return std::nullopt;
    return KifuResumable{list.front().path, std::move(kifu), std::move(replay)};
}

std::optional<std::string> KifuOfSavedGame(const std::string& folder, const Game& loaded) {
    // Entries that fail the filter are skipped, but the first closed, unfinished one decides the
    // answer either way.
    for (const KifuEntry& entry : KifuList(folder)) {
        if (!entry.kifu || entry.kifu->Finished() || entry.kifu->steps.empty() ||
            entry.kifu->steps.back().kind != KifuKind::Closed)
            continue;
        const KifuReplayResult replay = KifuReplay(*entry.kifu, loaded, false);
        // `pending` must be empty because a saved game stands at the wait itself, with no
        // cut-short turn cycle to make again.
        if (!replay.fault && replay.waiting && replay.pending.empty() &&
            SameTable(replay.resume, loaded))
            return entry.path;
        // Only the newest closed game can be the one that was saved.
        return std::nullopt;
    }
    return std::nullopt;
}

void KifuResumeInto(Game& game, const KifuReplayResult& replay) {
    // The table comes from the replay; the assignments below bring back the program-side fields so
    // that resuming does not overwrite the user's names, options or data folder.
    Game next = replay.resume;
    next.PlayerNames = game.PlayerNames;
    next.CardPriority = game.CardPriority;
    next.OneClickPlay = game.OneClickPlay;
    next.ShowBaWindow = game.ShowBaWindow;
    next.SortTefuda = game.SortTefuda;
    next.DisplayWait = game.DisplayWait;
    next.AppPath = game.AppPath;
    game = next;
}

}  // namespace hana
