#include <gtest/gtest.h>

#include <bit>
#include <random>
#include <vector>

#include "core/card_array.h"
#include "core/invariants.h"
#include "core/silent_table.h"
#include "search/inference.h"
#include "search/search.h"
#include "search/strong_decider.h"
#include "support/month_game.h"
#include "support/played_month.h"
#include "support/redealt.h"
#include "teyaku/teyaku_check.h"

namespace hana {
namespace {

// A month dealt from a shuffled deck, its teyaku shown as at the table, then played on for
// `turns` turns by the cascade in every seat: the log holds all of it.
Game PlayedWithHistory(unsigned seed, int turns) {
    Game game = test::MonthBeforeDeal(4);
    test::DealShuffled(game, seed);
    SilentTable table;
    TeyakuCheck(game, table);
    test::PlayOnByRule(game, turns);
    return game;
}

constexpr SeatPolicies kAllRule{SeatPolicy::Rule, SeatPolicy::Rule, SeatPolicy::Rule};

// The decision depends on the view and the history alone, with every part of the search at
// work: the hidden cards dealt again give the same choice.
TEST(Inference, HiddenCardsDealtAnotherWayChangeNothingWithHistory) {
    for (const auto& [seed, turns, seat] : {std::tuple{21u, 7, 1}, {22u, 9, 0}, {23u, 11, 2}}) {
        const Game game = PlayedWithHistory(seed, turns);
        SearchParams params;
        params.seed = 5;
        params.maxDeals = 24;
        params.seconds = 0;
        params.policies = kAllRule;
        params.inference = true;
        params.lookahead = {2, 1};
        StrongDecider strong(params);
        strong.SetPolicies(kAllRule);
        Game a = game;
        const int first = strong.TefudaChoice(a, seat);
        ASSERT_GE(first, 0);
        for (unsigned again : {31u, 32u}) {
            const Game other = test::Redealt(game, seat, again);
            ASSERT_EQ(CardPlaces(other), "");
            ASSERT_TRUE(SameView(SeatViewOf(game, seat), SeatViewOf(other, seat)));
            StrongDecider strongOther(params);
            strongOther.SetPolicies(kAllRule);
            Game b = other;
            // The same count of decisions so far gives the same seed.
            EXPECT_EQ(strongOther.TefudaChoice(b, seat), first) << seed << " re-dealt " << again;
        }
    }
}

// The true hands always fit the history; sampled ones never show a teyaku the seat did not
// show; and the cascade's plays say something: the sampled hands hold more of the true cards
// than uniform draws do.
TEST(Inference, SamplesFitTheHistoryAndCarryItsInformation) {
    double withModel = 0;
    double uniform = 0;
    for (unsigned seed = 40; seed < 46; ++seed) {
        const Game game = PlayedWithHistory(seed, 12);
        const SeatView view = SeatViewOf(game, 0);
        const HistoryModel model(view, kAllRule);
        ASSERT_TRUE(model.Usable()) << seed;
        std::uint64_t state = seed;
        for (int p : {1, 2}) {
            std::array<FudaCode, kTefudaSlots> truth{};
            for (int s = 0; s < kTefudaSlots; ++s) truth[s] = game.Players[p].Tefuda[s];
            EXPECT_EQ(model.Misfit(p, truth), 0) << seed << " seat " << p;
        }
        const HandSampler sampler(view, model, seed);
        for (int i = 0; i < 100; ++i) {
            const Game given = sampler.Deal(state);
            const Game plain = SampleDeal(view, state);
            ASSERT_EQ(CardPlaces(given), "");
            for (int p : {1, 2}) {
                const FudaSet real = FudaSetOf(game.Players[p].Tefuda);
                withModel += std::popcount(FudaSetOf(given.Players[p].Tefuda) & real);
                uniform += std::popcount(FudaSetOf(plain.Players[p].Tefuda) & real);
                // Dealt as sampled: the hand now plus what the seat has played.
                Game dealt = test::AfterMonthReset();
                for (int s = 0; s < kTefudaSlots; ++s) {
                    FudaCode card = given.Players[p].Tefuda[s];
                    for (const MonthLogEntry& e : game.Log.Entries())
                        if (e.kind == MonthLogKind::TefudaPlay && e.seat == p && e.detail == s)
                            card = e.card;
                    dealt.Players[p].Tefuda[s] = card;
                }
                SilentTable table;
                TeyakuCheck(dealt, table);
                EXPECT_EQ(dealt.TeyakuFlags[p], game.TeyakuFlags[p]) << seed << " seat " << p;
                // Every play the cascade made it would make again from the sampled hand.
                std::array<FudaCode, kTefudaSlots> hand{};
                for (int s = 0; s < kTefudaSlots; ++s) hand[s] = given.Players[p].Tefuda[s];
                EXPECT_EQ(model.Misfit(p, hand), 0) << seed << " seat " << p;
            }
        }
    }
    EXPECT_GT(withModel, uniform * 1.1);
}

// A resumed month has no history to hold the samples to.
TEST(Inference, ResumedMonthFallsBackToTheView) {
    Game game = PlayedWithHistory(50, 6);
    game.Log.Clear();
    game.Log.MarkIncomplete();
    const SeatView view = SeatViewOf(game, 0);
    const HistoryModel model(view, kAllRule);
    EXPECT_FALSE(model.Usable());
    std::uint64_t state = 9;
    const Game given = HandSampler(view, model, 9).Deal(state);
    EXPECT_EQ(CardPlaces(given), "");
}

}  // namespace
}  // namespace hana
