/*
 * Test doubles for a month's end. Month steps and record writes are logged, and random draws come
 * from a queue. MonthEndPorts ties them to a FakeTable and in-memory settings as one Ports over
 * one Game. Members are built in declaration order, so game must come before table, and ports must
 * come last because it binds to everything above it. The constructor puts the game at month 3,
 * rate 1, in the turn-cycle state. Capture then hands cards to TorifudaStore as one player's
 * catch.
 */
#pragma once

#include <array>
#include <deque>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/card_array.h"
#include "core/game.h"
#include "core/month_start.h"
#include "core/ports.h"
#include "core/random.h"
#include "core/record_port.h"
#include "core/settings_port.h"
#include "support/fake_table.h"
#include "support/month_game.h"

namespace hana::test {

// Month steps of other folders, recorded by name.
class RecordingSteps final : public MonthSteps {
  public:
    void TeyakuStart(Game&) override { calls.push_back("TeyakuStart"); }
    void ComOyaPlay(Game&) override { calls.push_back("ComOyaPlay"); }
    void TeyakuFukikesi(Game&) override { calls.push_back("TeyakuFukikesi"); }
    std::vector<std::string> calls;
};

// Notes the scores the statistics would see.
class RecordingRecords final : public RecordStore {
  public:
    void RecordWrite(const Game& game) override {
        ++writes;
        // Each write overwrites all three scores, so after several writes only the scores at the
        // last write remain.
        for (int p = 0; p < kPlayers; ++p) scores[p] = game.Players[p].Score;
    }
    int writes = 0;
    std::array<std::int16_t, kPlayers> scores{};
};

// Hands out the queued draws first, then a steady 0.5 for deals nobody checks.
class QueuedRandom final : public Random {
  public:
    void Reseed() override {}
    double Next() override {
        ++drawn;
        // An empty queue never fails: it returns 0.5 for as long as asked, and drawn still counts
        // every such draw.
        if (queue.empty()) return 0.5;
        const double draw = queue.front();
        queue.pop_front();
        return draw;
    }
    // Queues the midpoint of slice k of n equal slices, clear of both edges: k=2, n=3 queues 2.5/3
    // ≈ 0.833, inside [2/3, 1).
    void PushInt(int k, int n) { queue.push_back((k + 0.5) / n); }
    std::deque<double> queue;
    int drawn = 0;
};

// A month in progress with every port faked.
struct MonthEndPorts {
    Game game = AfterMonthReset();
    FakeTable table{game};
    QueuedRandom random;
    MemorySettings settings;
    RecordingSteps steps;
    RecordingRecords records;
    Ports ports{table, random, settings, steps, records};

    MonthEndPorts() {
        game.PlayerNames = {"あなた", "助三郎", "格之進"};
        game.TukiNo = 3;
        game.BaRate = 1;
        game.PrevBaRate = 1;
        game.GameState = kStateTurnCycle;
        for (auto& rec : game.Players) rec.NewDekiyaku.fill(-1);
    }

    void Capture(int player, std::initializer_list<FudaCode> cards) {
        // The span views the initializer list's storage, which lives only until this call returns.
        TorifudaStore(game, player, std::span<const FudaCode>(cards.begin(), cards.size()));
    }
};

}  // namespace hana::test
