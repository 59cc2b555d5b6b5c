#include <gtest/gtest.h>

#include "records/kifu_folder.h"
#include "records/kifu_replay.h"
#include "records/recorded_game.h"
#include "review/month_best.h"
#include "support/temp_folder.h"

namespace hana {
namespace {

KifuReplayResult RecordAndReplay(std::uint64_t seed, bool easy) {
    test::TempFolder folder;
    std::string path;
    test::PlayRecordedGame(folder.path(), seed, easy ? ComLevel::Easy : ComLevel::Normal, 0,
                           &path);
    const KifuReadResult read = KifuReadFile(path);
    EXPECT_TRUE(read.kifu) << read.error;
    Game setup;
    CardPriorityMake(setup);
    return KifuReplay(*read.kifu, setup, false);
}

// The model plays the recorded month exactly as it went, so the best it finds is a best
// against the very players and chance of the game; and the best line it reports reaches
// the value it reports.
TEST(MonthBestTest, TheModelPlaysTheRecordedMonthAndTheBestLineReachesTheBest) {
    for (const auto& [seed, easy] : {std::pair{21ull, false}, std::pair{22ull, true}}) {
        const KifuReplayResult replay = RecordAndReplay(seed, easy);
        ASSERT_FALSE(replay.fault) << KifuFaultText(*replay.fault);
        for (const KifuMonth& m : replay.months) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << " month " << m.month);
            ASSERT_TRUE(m.started);
            const MonthModel model = MonthModelOf(m);
            EXPECT_EQ(MonthLineValue(m.start, model, m.human), m.Played());
            // Four months a game are enough to meet sages, stops and field choices.
            if (m.month % 3 != 1) continue;
            const MonthBest best = MonthBestSearch(m.start, model);
            EXPECT_TRUE(best.exact);
            EXPECT_GE(best.best, m.Played());
            EXPECT_EQ(MonthLineValue(m.start, model, best.line), best.best);
        }
    }
}

// Remembering positions met twice finds the same best as playing out every line, on
// months made small by starting them after the recorded first cards.
TEST(MonthBestTest, MatchesEveryLinePlayedOutOnSmallMonths) {
    int compared = 0;
    for (const auto& [seed, easy] : {std::pair{31ull, false}, std::pair{32ull, true}}) {
        const KifuReplayResult replay = RecordAndReplay(seed, easy);
        ASSERT_FALSE(replay.fault);
        for (const KifuMonth& m : replay.months) {
            for (int cycles : {3, 4}) {
                const auto position = MonthPlayedTo(m.start, MonthModelOf(m), m.human, cycles);
                if (!position) continue;
                SCOPED_TRACE(testing::Message()
                             << "seed " << seed << " month " << m.month << " after " << cycles);
                const MonthBest fast = MonthBestSearch(position->game, position->model, true);
                const MonthBest brute = MonthBestSearch(position->game, position->model, false);
                EXPECT_EQ(fast.best, brute.best);
                EXPECT_EQ(MonthLineValue(position->game, position->model, fast.line), fast.best);
                ++compared;
            }
        }
    }
    EXPECT_GT(compared, 20);
}

// A line that does not fit the month is told apart from any result.
TEST(MonthBestTest, ALineThatDoesNotFitHasNoValue) {
    const KifuReplayResult replay = RecordAndReplay(41, false);
    const KifuMonth& m = replay.months.front();
    std::vector<HumanChoice> line = m.human;
    line.front().value = (line.front().value + 1) % kTefudaSlots;
    std::vector<HumanChoice> empty;
    std::vector<HumanChoice> stop{{HumanChoice::Stop, 1, kNoFuda}};
    const MonthModel model = MonthModelOf(m);
    EXPECT_EQ(MonthLineValue(m.start, model, empty), -32768);
    EXPECT_EQ(MonthLineValue(m.start, model, stop), -32768);
    std::vector<HumanChoice> cut(m.human.begin(), m.human.end() - 1);
    EXPECT_EQ(MonthLineValue(m.start, model, cut), -32768);
}

}  // namespace
}  // namespace hana
