#include <gtest/gtest.h>

#include "records/kifu_folder.h"
#include "records/kifu_replay.h"
#include "review/month_best.h"
#include "review_support.h"

namespace hana {
namespace {

using test::RecordAndReplay;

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

// A line shown on the table plays the month as its value says: the played line ends where
// the record's month ended, the best line at the best; the choices are made in order and
// each question frame stands where the human was asked.
TEST(MonthBestTest, LineFramesEndWhereTheLineEnds) {
    const KifuReplayResult replay = RecordAndReplay(23, false, true);
    ASSERT_FALSE(replay.fault);
    int questions = 0;
    for (const KifuMonth& m : replay.months) {
        if (m.month % 4 != 2) continue;
        SCOPED_TRACE(testing::Message() << "month " << m.month);
        const MonthModel model = MonthModelOf(m);
        const std::vector<KifuFrame> played = MonthLineFrames(m.start, model, m.human);
        ASSERT_FALSE(played.empty());
        EXPECT_EQ(played.front().caption, "start");
        EXPECT_EQ(played.back().caption, "month end");
        const Game& recorded = replay.frames[m.lastFrame].game;
        for (int p = 0; p < kPlayers; ++p)
            EXPECT_EQ(played.back().game.Players[p].Score, recorded.Players[p].Score);
        int made = 0;
        for (const KifuFrame& f : played) {
            EXPECT_GE(f.human, made);
            made = f.human;
            if (f.caption != "choice") continue;
            ++questions;
            // Asked before answering: the choice of that index is the question's answer.
            ASSERT_LT(f.human, static_cast<int>(m.human.size()));
            const HumanChoice& c = m.human[f.human];
            EXPECT_TRUE(c.kind == HumanChoice::Take || c.kind == HumanChoice::Sage);
            EXPECT_EQ(c.kind == HumanChoice::Take, f.game.GameState == kStateChooseField);
        }
        EXPECT_EQ(made, static_cast<int>(m.human.size()));

        const MonthBest best = MonthBestSearch(m.start, model);
        const std::vector<KifuFrame> line = MonthLineFrames(m.start, model, best.line);
        ASSERT_FALSE(line.empty());
        EXPECT_EQ(line.back().game.Players[0].Score - m.start.Players[0].Score, best.best);
    }
    EXPECT_GT(questions, 0);
}

// Each of the human's choices is found at the moment it was asked: the card with the
// table waiting, the field card with the two offered, the sage answer at its question.
TEST(MonthBestTest, EveryChoiceIsAskedAtItsMoment) {
    int kinds[4] = {};
    for (const auto& [seed, easy] : {std::pair{22ull, false}, std::pair{35ull, true}}) {
        const KifuReplayResult replay = RecordAndReplay(seed, easy);
        ASSERT_FALSE(replay.fault);
        for (const KifuMonth& m : replay.months) {
            const MonthModel model = MonthModelOf(m);
            for (std::size_t i = 0; i < m.human.size(); ++i) {
                SCOPED_TRACE(testing::Message() << "seed " << seed << " month " << m.month << " choice " << i);
                const HumanChoice& c = m.human[i];
                const auto at = MonthAskedAt(m.start, model, m.human, i);
                ASSERT_TRUE(at);
                ++kinds[c.kind];
                switch (c.kind) {
                    case HumanChoice::Play:
                        EXPECT_EQ(at->game.GameState, kStatePlaying);
                        EXPECT_EQ(at->game.Players[0].Tefuda[c.value], c.card);
                        break;
                    case HumanChoice::Take:
                        EXPECT_EQ(at->game.GameState, kStateChooseField);
                        EXPECT_TRUE(c.value == at->s1 || c.value == at->s2);
                        EXPECT_EQ(at->game.BafudaCode[c.value], c.card);
                        break;
                    case HumanChoice::Sage:
                        EXPECT_EQ(at->s1, -1);
                        EXPECT_NE(at->game.GameState, kStateChooseField);
                        break;
                    case HumanChoice::Stop:
                        EXPECT_TRUE(at->game.SageFlag && at->game.SagePlayer == 0);
                        break;
                }
            }
            EXPECT_FALSE(MonthAskedAt(m.start, model, m.human, m.human.size()));
        }
    }
    EXPECT_GT(kinds[HumanChoice::Take], 0);
    EXPECT_GT(kinds[HumanChoice::Sage], 0);
    EXPECT_GT(kinds[HumanChoice::Stop], 0);
}

}  // namespace
}  // namespace hana
