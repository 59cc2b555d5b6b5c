#include <gtest/gtest.h>

#include <atomic>

#include "review/costly.h"
#include "review/month_best.h"
#include "review/review_text.h"
#include "review_support.h"

namespace hana {
namespace {

// Every hand card, field card and sage answer of the human is weighed (sage stops have no
// rival), each against the options the rules offered at that moment, the better option
// one of them; a mark's grade follows its cost.
TEST(CostlyTest, WeighsHandCardsFieldCardsAndSageAnswers) {
    int kinds[4] = {};
    for (const auto& [seed, easy] : {std::pair{22ull, false}, std::pair{35ull, true}}) {
        const KifuReplayResult replay = test::RecordAndReplay(seed, easy);
        ASSERT_FALSE(replay.fault);
        CostlyParams params;
        params.deals = 16;
        int progressed = 0;
        params.progress = [&](int done, int total) {
            EXPECT_LE(done, total);
            progressed = done;
        };
        const std::vector<CostlyDecision> decisions = CostlyDecisions(replay, params);
        std::size_t weighed = 0;
        for (const KifuMonth& m : replay.months)
            for (const HumanChoice& c : m.human) weighed += c.kind != HumanChoice::Stop;
        EXPECT_EQ(decisions.size(), weighed);
        EXPECT_EQ(progressed, static_cast<int>(weighed));
        for (const CostlyDecision& d : decisions) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << " month " << d.month << " choice " << d.index);
            const KifuMonth& m = replay.months[d.month - 1];
            ASSERT_LT(d.index, static_cast<int>(m.human.size()));
            EXPECT_EQ(d.played, m.human[d.index]);
            EXPECT_EQ(d.best.kind, d.played.kind);
            ++kinds[d.played.kind];
            const auto at = MonthAskedAt(m.start, MonthModelOf(m), m.human, d.index);
            ASSERT_TRUE(at);
            if (d.played.kind == HumanChoice::Play) {
                EXPECT_EQ(at->game.Players[0].Tefuda[d.best.value], d.best.card);
            }
            if (d.played.kind == HumanChoice::Take) {
                EXPECT_TRUE(d.best.value == at->s1 || d.best.value == at->s2);
                EXPECT_EQ(at->game.BafudaCode[d.best.value], d.best.card);
            }
            if (d.played.kind == HumanChoice::Sage) {
                EXPECT_TRUE(d.best.value == 0 || d.best.value == 1);
            }
            EXPECT_GE(d.cost, 0);
            if (d.best == d.played) {
                EXPECT_EQ(d.cost, 0);
            }
            const Grade grade = d.cost >= kBadCost ? Grade::Bad : d.cost >= kDoubtfulCost ? Grade::Doubtful : Grade::Fine;
            EXPECT_EQ(d.grade, grade);
        }
        // Worst: the marked ones only, the costliest first.
        const std::vector<CostlyDecision> worst = Worst(decisions);
        for (std::size_t i = 0; i < worst.size(); ++i) {
            EXPECT_NE(worst[i].grade, Grade::Fine);
            if (i > 0) {
                EXPECT_GE(worst[i - 1].cost, worst[i].cost);
            }
        }
    }
    EXPECT_GT(kinds[HumanChoice::Take], 0);
    EXPECT_GT(kinds[HumanChoice::Sage], 0);
}

// A cancel stops the work at once with what it has; the same parameters give the same
// answers on a second look, which is what lets them be kept.
TEST(CostlyTest, CancelsAndRepeats) {
    const KifuReplayResult replay = test::RecordAndReplay(26, false);
    std::atomic<bool> cancel{false};
    CostlyParams params;
    params.deals = 8;
    params.cancel = &cancel;
    params.progress = [&](int done, int) { cancel = done >= 3; };
    EXPECT_EQ(CostlyDecisions(replay, params).size(), 3u);

    CostlyParams plain;
    plain.deals = 8;
    EXPECT_EQ(CostlyDecisions(replay, plain), CostlyDecisions(replay, plain));
}

// Every kind of choice reads as words, a sage answer (which names no card) too.
TEST(ReviewTextTest, NamesEveryKindOfChoice) {
    const std::pair<HumanChoice, const char*> cases[] = {
        {{HumanChoice::Play, 0, 0}, "松に鶴を出す"},
        {{HumanChoice::Take, 3, 2}, "松のカスを取る"},
        {{HumanChoice::Sage, 1, kNoFuda}, "下げる"},
        {{HumanChoice::Sage, 0, kNoFuda}, "止める"},
        {{HumanChoice::Stop, 1, kNoFuda}, "下げを取り消す"},
    };
    for (const auto& [choice, text] : cases) EXPECT_EQ(ChoiceText(choice), text);
    EXPECT_EQ(LineText({cases[0].first, cases[2].first}), "松に鶴を出す、下げる");
}

}  // namespace
}  // namespace hana
