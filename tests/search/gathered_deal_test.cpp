#include "search/gathered_deal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

#include "core/card_array.h"
#include "core/invariants.h"
#include "core/month_start.h"
#include "core/silent_table.h"
#include "search/search.h"
#include "search/strong_decider.h"
#include "support/fake_table.h"
#include "support/month_game.h"
#include "support/played_month.h"
#include "support/redealt.h"
#include "support/scripted_random.h"
#include "teyaku/teyaku_check.h"

namespace hana {
namespace {

constexpr SeatPolicies kAllRule{SeatPolicy::Rule, SeatPolicy::Rule, SeatPolicy::Rule};

// Month 5 dealt by the rules from the gathered deck `deck`, swapping the positions in
// `ends` pairwise (a light shuffle when there are 5..20 swaps, else a full one) and cutting
// at `cut`; its teyaku shown.
Game DealtSwapping(Deck deck, const std::vector<int>& ends, int cut, bool sorted = false) {
    Game game = test::MonthBeforeDeal(5);
    game.SortTefuda = sorted;
    const int swaps = static_cast<int>(ends.size()) / 2;
    test::ScriptedRandom random;
    random.PushInt(swaps <= 20 ? 0 : 1, 4);
    if (swaps <= 20) random.PushInt(swaps - 5, 16);
    for (int end : ends) random.PushInt(end, 48);
    random.PushInt(cut, 48);
    test::FakeTable fake(game);
    FudaDeal(game, fake, random, deck, false);
    SilentTable table;
    TeyakuCheck(game, table);
    return game;
}

// A month dealt from a gathered deck shuffled with `swaps` random swaps (500: a full
// shuffle), seat 0's hand sorted or not, then played on by the cascade for `turns` turns.
Game DealtFromGathering(unsigned seed, int swaps, int turns, bool sorted = false) {
    Deck deck{};
    std::iota(deck.begin(), deck.end(), FudaCode{0});
    std::mt19937 engine(seed);
    std::shuffle(deck.begin(), deck.end(), engine);
    std::vector<int> ends(2 * swaps);
    for (int& end : ends) end = static_cast<int>(engine() % 48);
    Game game = DealtSwapping(deck, ends, static_cast<int>(engine() % 48), sorted);
    test::PlayOnByRule(game, turns);
    return game;
}

// A lightly shuffled gathering is recognised, and the deals drawn from it put the hidden
// cards where they lie far more often than chance would (about half the places, against one
// in twenty), while always fitting the view and the history, from every seat and with seat
// 0's hand sorted as dealt or not (a sorted hand tells which cards, not where); a fully
// shuffled one is recognised as such.
TEST(GatheredDeal, ReadsALightShuffleAndNotAFullOne) {
    double right = 0;
    double places = 0;
    double chance = 0;
    for (unsigned seed = 60; seed < 72; ++seed) {
        const int seat = static_cast<int>(seed % kPlayers);
        const bool sorted = (seed / kPlayers) % 2 == 0;
        const Game game = DealtFromGathering(seed, 5 + seed % 16, 9, sorted);
        SCOPED_TRACE(::testing::Message() << "seed " << seed << " seat " << seat);
        ASSERT_EQ(CardPlaces(game), "");
        ASSERT_TRUE(game.Log.Gathered().has_value());
        const SeatView view = SeatViewOf(game, seat);
        const HistoryModel model(view, kAllRule);
        ASSERT_TRUE(model.Usable());
        const GatheredDeal gathered(view, model);
        EXPECT_GT(gathered.LightShare(), 0.9);
        std::uint64_t state = seed;
        const int hidden = std::popcount(UnseenCards(view));
        for (int i = 0; i < 50; ++i) {
            Game deal;
            if (!gathered.Deal(state, deal)) continue;
            ASSERT_EQ(CardPlaces(deal), "");
            ASSERT_TRUE(SameView(view, SeatViewOf(deal, seat)));
            for (int p = 0; p < kPlayers; ++p) {
                if (p == seat) continue;
                EXPECT_EQ(model.Misfit(p, deal.Players[p].Tefuda), 0);
                const FudaSet truth = FudaSetOf(game.Players[p].Tefuda);
                for (int s = 0; s < kTefudaSlots; ++s) {
                    if (view.game.Players[p].Tefuda[s] != kHiddenFuda) continue;
                    const FudaCode card = deal.Players[p].Tefuda[s];
                    right += p == 0 && sorted ? (truth & FudaBit(card)) != 0
                                              : card == game.Players[p].Tefuda[s];
                    ++places;
                    chance += 1.0 / hidden;
                }
            }
            for (int y = 0; y < game.YamaCount; ++y) {
                right += deal.YamafudaCode[y] == game.YamafudaCode[y];
                ++places;
                chance += 1.0 / hidden;
            }
        }
    }
    ASSERT_GT(places, 2000);
    EXPECT_GT(right, 5 * chance) << right / places;

    double fullShare = 0;
    for (unsigned seed = 70; seed < 76; ++seed) {
        const Game game = DealtFromGathering(seed, 500, 9);
        const SeatView view = SeatViewOf(game, 2);
        const HistoryModel model(view, kAllRule);
        fullShare += GatheredDeal(view, model).LightShare();
    }
    EXPECT_LT(fullShare / 6, 0.1);
}

// Reading the gathering reads only what the seat saw: the hidden cards dealt again among
// their places give the same choice.
TEST(GatheredDeal, HiddenCardsDealtAnotherWayChangeNothing) {
    for (const auto& [seed, turns, seat] : {std::tuple{90u, 7, 1}, {91u, 10, 2}}) {
        const Game game = DealtFromGathering(seed, 8, turns);
        {
            const SeatView view = SeatViewOf(game, seat);
            const HistoryModel model(view, kAllRule);
            ASSERT_GT(GatheredDeal(view, model).LightShare(), 0.9) << seed;
        }
        SearchParams params;
        params.seed = 5;
        params.maxDeals = 24;
        params.seconds = 0;
        params.policies = kAllRule;
        StrongDecider strong(params);
        Game a = game;
        const int first = strong.TefudaChoice(a, seat);
        ASSERT_GE(first, 0);
        for (unsigned again : {31u, 32u}) {
            const Game other = test::Redealt(game, seat, again);
            ASSERT_TRUE(SameView(SeatViewOf(game, seat), SeatViewOf(other, seat)));
            StrongDecider strongOther(params);
            Game b = other;
            EXPECT_EQ(strongOther.TefudaChoice(b, seat), first) << seed << " re-dealt " << again;
        }
    }
}

// A card seen where the gathering did not put it was swapped there: the card the gathering
// put in its place lies where it came from. One swap (seat 1's second card with the pile's
// 14th) and four that change nothing, no cut; seat 1 reads it from its own hand.
TEST(GatheredDeal, SwappedCardsPartnerGoesWhereItCameFrom) {
    constexpr int kHandAt = 8;  // seat 1, slot 1
    constexpr int kPileAt = 40;
    constexpr int kPileSlot = kPileAt - 27;  // after 21 hand cards and 6 on the field
    Deck gathered{};
    std::iota(gathered.begin(), gathered.end(), FudaCode{0});
    std::mt19937 engine(93);
    std::shuffle(gathered.begin(), gathered.end(), engine);
    const Game game = DealtSwapping(gathered, {kHandAt, kPileAt, 0, 0, 0, 0, 0, 0, 0, 0}, 0);
    ASSERT_EQ(game.Players[1].Tefuda[1], gathered[kPileAt]);
    ASSERT_EQ(game.YamafudaCode[kPileSlot], gathered[kHandAt]);

    const SeatView view = SeatViewOf(game, 1);
    const HistoryModel model(view, kAllRule);
    const GatheredDeal reading(view, model);
    ASSERT_GT(reading.LightShare(), 0.9);
    std::uint64_t state = 7;
    int deals = 0;
    int there = 0;
    for (int i = 0; i < 400; ++i) {
        Game deal;
        if (!reading.Deal(state, deal)) continue;
        ++deals;
        there += deal.YamafudaCode[kPileSlot] == gathered[kHandAt];
    }
    ASSERT_GT(deals, 300);
    // Filled by chance among the few places the gathering leaves open, it would lie there
    // about one time in three.
    EXPECT_GT(there, deals * 3 / 5);
}

// A deck dealt fresh leaves nothing to read.
TEST(GatheredDeal, FreshDeckGivesNothing) {
    Game game = DealtFromGathering(80, 12, 3);
    EXPECT_TRUE(game.Log.Gathered().has_value());
    Deck deck{};
    std::iota(deck.begin(), deck.end(), FudaCode{0});
    test::ScriptedRandom random;
    for (int i = 0; i < 1001; ++i) random.PushInt(i % 48, 48);
    Game fresh = test::AfterMonthReset();
    test::FakeTable fake(fresh);
    FudaDeal(fresh, fake, random, deck, true);
    EXPECT_FALSE(fresh.Log.Gathered().has_value());
    const SeatView view = SeatViewOf(fresh, 1);
    const HistoryModel model(view, kAllRule);
    EXPECT_EQ(GatheredDeal(view, model).LightShare(), 0);
}

}  // namespace
}  // namespace hana
