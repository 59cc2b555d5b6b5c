// Game records on the command line, for looking at many at once:
//   kifu [--no-marks] [--deals N] FILE_OR_FOLDER...   each record's months with their best
//                                                     and the marked decisions
//   kifu --record FOLDER --seed N [--level easy|normal]
//                                                     plays a recorded game by itself
// Exits 1 when a record is unreadable or breaks the rules.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "com/card_priority.h"
#include "com/easy_decider.h"
#include "core/new_game.h"
#include "core/ports.h"
#include "core/record_port.h"
#include "core/settings_port.h"
#include "core/silent_table.h"
#include "play/game_month_steps.h"
#include "play/my_fuda_play.h"
#include "play/sage.h"
#include "records/kifu_folder.h"
#include "records/kifu_recorder.h"
#include "records/kifu_replay.h"
#include "review/costly.h"
#include "review/review_cache.h"
#include "review/review_text.h"
#include "selfplay/seeded_random.h"

namespace {

using namespace hana;
using Clock = std::chrono::steady_clock;

// Seconds elapsed since t on the steady clock, as a double, so sub-millisecond writes still show.
double Since(Clock::time_point t) {
    return std::chrono::duration<double>(Clock::now() - t).count();
}

// The human's seat played at random from the seed.
class CoinTable final : public SilentTable {
  public:
    // The coin is a stream of its own; Record seeds it with seed * 31 + 7, apart from the streams
    // seeded with seed and seed + 1.
    explicit CoinTable(std::uint64_t seed) : coin(seed) {}
    // Picks either offered slot with even odds.
    int BafudaChoiceWait(int s1, int s2) override { return R(coin, 2) == 0 ? s1 : s2; }
    // Returns 0..3 from the coin.
    int OyaKimeShow() override { return R(coin, 4); }
    bool SageAsk(const std::string&) override { return R(coin, 2) == 0; }
    selfplay::SeededRandom coin;
};

// Plays one whole game in which CoinTable drives the human seat, and writes it through
// KifuRecorder into folder; the same seed and level give the same random draws. Prints the
// record's path, size, human move count and slowest human-move write, then returns 0.
int Record(const std::string& folder, std::uint64_t seed, ComLevel level) {
    Game game;
    game.PlayerNames = {"あなた", "助三郎", "格之進"};
    game.PrevBaRate = 1;
    game.GameState = kStateNoGame;
    CardPriorityMake(game);
    CoinTable human(seed * 31 + 7);
    selfplay::SeededRandom chance(seed);
    selfplay::SeededRandom mistakes(seed + 1);
    MemorySettings settings;
    GameMonthSteps steps;
    NoRecords records;
    // The recorder wraps the human table and the chance stream so that what passes through them
    // can be written; the level callback captures level by value.
    KifuRecorder recorder(game, folder, human, chance, [level] { return level; });
    // The easy decider's mistakes are drawn through the recorder's wrapper over the mistakes
    // stream.
    EasyDecider easy(recorder.mistakes(mistakes));
    // Only the Easy level hands a decider to recorder.com; Normal passes nullptr.
    Ports ports{recorder.table(), recorder.chance(), settings, steps, records,
                recorder.com(level == ComLevel::Easy ? &easy : nullptr)};
    // steps keeps a pointer back to ports, so it must be set before NewGame runs the month steps.
    steps.ports = &ports;
    recorder.BeginGame();
    // The path is read after BeginGame has started this game's record.
    const std::string path = recorder.Path();
    NewGame(game, ports);
    double slowest = 0;
    long moves = 0;
    // Each pass is one human move, until the rules set kStateNoGame. The slot searches skip empty
    // slots, so the loop relies on the human holding at least one card whenever it runs.
    while (game.GameState != kStateNoGame) {
        int slot = 0;
        while (game.Players[0].Tefuda[slot] == kNoFuda) ++slot;
        // n is 0..kTefudaSlots-1, and the loop below steps over n more held cards, wrapping
        // around. Example: with slots 1, 4 and 6 held and n = 4, the path is 1 → 4 → 6 → 1 → 4,
        // ending on slot 4.
        const int n = R(human.coin, kTefudaSlots);
        for (int i = 0; i < n; ++i) {
            do slot = (slot + 1) % kTefudaSlots;
            while (game.Players[0].Tefuda[slot] == kNoFuda);
        }
        // Writing the human's move is what the player could notice.
        const auto t = Clock::now();
        recorder.HumanPlay(slot);
        // Only HumanPlay is timed; the computer turns inside MyFudaPlay are not counted.
        slowest = std::max(slowest, Since(t));
        ++moves;
        // The slot is written to the record before MyFudaPlay plays it.
        MyFudaPlay(game, ports, slot);
    }
    std::cout << path << "  " << std::filesystem::file_size(path) << " bytes, " << moves
              << " human moves, slowest write " << slowest * 1000 << " ms\n";
    return 0;
}

// Reads and replays one record, reviews each month's best, and unless marks is false searches for
// costly decisions using deals. Review text goes to stdout and timings to stderr, so stdout can be
// piped on its own. Returns 1 for an unreadable record or a replay fault, otherwise 0.
int Look(const std::string& path, bool marks, int deals) {
    const KifuReadResult read = KifuReadFile(path);
    if (!read.kifu) {
        std::cout << path << ": unreadable: " << read.error << "\n";
        return 1;
    }
    Game setup;
    CardPriorityMake(setup);
    auto t = Clock::now();
    const KifuReplayResult replay = KifuReplay(*read.kifu, setup, true);
    const double replaySeconds = Since(t);
    t = Clock::now();
    const std::string fingerprint = KifuFingerprint(*read.kifu);
    const double fingerprintSeconds = Since(t);
    t = Clock::now();
    std::vector<double> monthSeconds;
    const std::vector<MonthReview> months = ReviewMonths(replay, &monthSeconds);
    const double bestSeconds = Since(t);
    std::vector<CostlyDecision> decisions;
    t = Clock::now();
    // With --no-marks the decisions stay empty and the marks time is near zero.
    if (marks) {
        CostlyParams params;
        params.deals = deals;
        decisions = CostlyDecisions(replay, params);
    }
    const double markSeconds = Since(t);
    std::cout << path << "\n" << ReviewText(*read.kifu, replay, months, decisions);
    std::fprintf(stderr, "times: replay %.3f s, fingerprint %.3f s, best of %zu months %.3f s, marks %.1f s"
                 " (%zu decisions)\n",
                 replaySeconds, fingerprintSeconds, months.size(), bestSeconds, markSeconds,
                 decisions.size());
    std::fprintf(stderr, "month best seconds:");
    for (double s : monthSeconds) std::fprintf(stderr, " %.4f", s);
    std::fprintf(stderr, "\n");
    // A record that reads but faults on replay still prints its review before returning 1.
    return replay.fault ? 1 : 0;
}

}  // namespace

// Options may come in any order, and a repeated option overrides its earlier value.
int main(int argc, char** argv) {
    std::vector<std::string> paths;
    std::string recordFolder;
    std::uint64_t seed = 1;
    ComLevel level = ComLevel::Normal;
    bool marks = true;
    int deals = 600;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Each option that takes a value needs a following argument; given last without one, it
        // falls through to the dash branch and prints usage.
        if (a == "--record" && i + 1 < argc) {
            recordFolder = argv[++i];
        } else if (a == "--seed" && i + 1 < argc) {
            seed = std::stoull(argv[++i]);
        } else if (a == "--level" && i + 1 < argc) {
            // Any level other than "easy" means Normal.
            level = std::strcmp(argv[++i], "easy") == 0 ? ComLevel::Easy : ComLevel::Normal;
        } else if (a == "--no-marks") {
            marks = false;
        } else if (a == "--deals" && i + 1 < argc) {
            deals = std::stoi(argv[++i]);
        } else if (!a.empty() && a[0] == '-') {
            std::cerr << "usage: kifu [--no-marks] [--deals N] FILE_OR_FOLDER...\n"
                         "       kifu --record FOLDER --seed N [--level easy|normal]\n";
            return 2;
        } else {
            paths.push_back(a);
        }
    }
    // --record takes precedence, and any paths given alongside it are ignored.
    if (!recordFolder.empty()) return Record(recordFolder, seed, level);
    // Statuses are ORed, so one unreadable or faulty record among many makes the exit status 1
    // while the others are still shown.
    int status = 0;
    for (const std::string& p : paths) {
        // A folder is expanded by KifuList, and each entry is looked at in turn.
        if (std::filesystem::is_directory(p)) {
            for (const KifuEntry& e : KifuList(p)) status |= Look(e.path, marks, deals);
        } else {
            status |= Look(p, marks, deals);
        }
    }
    return status;
}
