#pragma once

#include <signal.h>
#include <unistd.h>

#include <cstdint>
#include <deque>
#include <string>

#include "com/card_priority.h"
#include "com/easy_decider.h"
#include "core/game.h"
#include "core/new_game.h"
#include "core/ports.h"
#include "core/record_port.h"
#include "core/settings_port.h"
#include "core/silent_table.h"
#include "play/game_month_steps.h"
#include "play/my_fuda_play.h"
#include "play/sage.h"
#include "records/kifu_recorder.h"
#include "records/kifu_resume.h"
#include "support/steady_random.h"

namespace hana::test {

// The human's seat played at random from a seed: every question answered both ways over
// a run of games, sage stops included.
class CoinTable final : public SilentTable {
  public:
    explicit CoinTable(std::uint64_t seed) : coin(seed) {}
    int BafudaChoiceWait(int s1, int s2) override { return R(coin, 2) == 0 ? s1 : s2; }
    int OyaKimeShow() override { return R(coin, 4); }
    bool SageAsk(const std::string&) override { return R(coin, 2) == 0; }
    SteadyRandom coin;
};

// A whole game played with a recorder in `folder`, the computer seats at `level` (easy or
// normal). `stopAfter` > 0 leaves the game after that many human cards, as a kill would.
// Returns the game as it ended.
// With `killed` the process kills itself right after the human's next card is recorded,
// before the rules play it.
// `resumed` goes on with a game brought back from its record instead of a new one.
inline Game PlayRecordedGame(const std::string& folder, std::uint64_t seed,
                             ComLevel level = ComLevel::Normal, int stopAfter = 0,
                             std::string* path = nullptr, bool killed = false,
                             const KifuResumable* resumed = nullptr) {
    Game game;
    game.PlayerNames = {"太郎", "助三郎", "格之進"};
    CardPriorityMake(game);
    game.PrevBaRate = 1;
    CoinTable human(seed * 7 + (resumed ? 2 : 1));
    SteadyRandom chance(seed);
    MemorySettings settings;
    GameMonthSteps steps;
    NoRecords records;
    KifuRecorder recorder(game, folder, human, chance, [level] { return level; });
    SteadyRandom mistakes(seed + 1000);
    EasyDecider easy(recorder.mistakes(mistakes));
    Ports ports{recorder.table(), recorder.chance(), settings, steps, records,
                recorder.com(level == ComLevel::Easy ? &easy : nullptr)};
    steps.ports = &ports;
    int played = 0;
    if (resumed) {
        KifuResumeInto(game, resumed->replay);
        std::deque<HumanChoice> answers(resumed->replay.pending.begin(),
                                        resumed->replay.pending.end());
        const HumanChoice first = answers.front();
        answers.pop_front();
        recorder.ContinueAfterKill(resumed->path, resumed->replay.resumeSteps, answers);
        recorder.HumanPlay(first.value);
        MyFudaPlay(game, ports, first.value);
    } else {
        recorder.BeginGame();
        NewGame(game, ports);
    }
    if (path) *path = recorder.Path();
    while (game.GameState != kStateNoGame) {
        if (killed && played == stopAfter) {
            for (int s = 0; s < kTefudaSlots; ++s) {
                if (game.Players[0].Tefuda[s] == kNoFuda) continue;
                recorder.HumanPlay(s);
                ::kill(::getpid(), SIGKILL);
            }
        }
        if (stopAfter > 0 && played == stopAfter) {
            // A kill writes nothing more: the recorder must not close the record.
            recorder.Abandon();
            return game;
        }
        if (game.SageFlag && game.SagePlayer == 0 && R(human.coin, 4) == 0) {
            recorder.HumanSageStop();
            SageCanButtonClick(game, ports);
            continue;
        }
        int filled[kTefudaSlots];
        int n = 0;
        for (int s = 0; s < kTefudaSlots; ++s)
            if (game.Players[0].Tefuda[s] != kNoFuda) filled[n++] = s;
        const int slot = filled[R(human.coin, n)];
        recorder.HumanPlay(slot);
        MyFudaPlay(game, ports, slot);
        ++played;
    }
    return game;
}

}  // namespace hana::test
