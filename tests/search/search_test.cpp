#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <numeric>
#include <random>
#include <vector>

#include "com/card_priority.h"
#include "com/com_choice.h"
#include "com/easy_decider.h"
#include "core/card_array.h"
#include "search/search.h"
#include "search/search_random.h"
#include "search/strong_decider.h"
#include "core/invariants.h"
#include "support/played_month.h"
#include "support/redealt.h"

namespace hana {
namespace {

// A month dealt from a shuffled deck and played on for `turns` turns by the rule-based
// player.
Game DealtMonth(unsigned seed, int turns) {
    return test::RulePlayedMonth(seed, turns, 3);
}

SearchParams Budget(int deals) {
    SearchParams params;
    params.seed = 7;
    params.maxDeals = deals;
    params.seconds = 0;
    return params;
}

// The search's decision depends on what its seat can see and on nothing else: the hidden
// cards dealt again in several ways give the same view and, with one seed, the same choice.
TEST(Search, HiddenCardsDealtAnotherWayChangeNothing) {
    for (const auto& [seed, turns, seat] :
         {std::tuple{1u, 0, 0}, {2u, 4, 1}, {3u, 8, 2}, {4u, 11, 0}, {5u, 13, 1}}) {
        Game game = DealtMonth(seed, turns);
        // One of the opponents showed two cards for a teyaku: those stay where they are.
        const int shower = (seat + 1) % kPlayers;
        for (int s : {0, 1}) {
            const FudaCode card = game.Players[shower].Tefuda[s];
            if (card != kNoFuda) game.Players[shower].TeyakuShown |= FudaBit(card);
        }
        const SeatView view = SeatViewOf(game, seat);
        const int first = Search(view, SeatDecision{}, Budget(60)).choice;
        ASSERT_GE(first, 0);
        for (unsigned again = 10; again < 15; ++again) {
            const Game other = test::Redealt(game, seat, again);
            ASSERT_TRUE(CardPlaces(other).empty());
            const SeatView otherView = SeatViewOf(other, seat);
            EXPECT_TRUE(SameView(view, otherView)) << "seed " << seed;
            EXPECT_EQ(Search(otherView, SeatDecision{}, Budget(60)).choice, first)
                << "seed " << seed << " re-dealt " << again;
            // Through the player itself, which is handed the whole game.
            StrongDecider strong(Budget(60));
            StrongDecider strongOther(Budget(60));
            Game a = game;
            Game b = other;
            EXPECT_EQ(strong.TefudaChoice(a, seat), strongOther.TefudaChoice(b, seat));
        }
    }
}

// A sampled deal is a whole, consistent game that keeps every card the seat can see.
TEST(Search, SampledDealsAreConsistentAndVary) {
    Game game = DealtMonth(9, 5);
    game.Players[2].TeyakuShown = FudaBit(game.Players[2].Tefuda[3]);
    const SeatView view = SeatViewOf(game, 1);
    std::uint64_t state = 3;
    std::array<int, kDeckSize> inPile{};
    for (int i = 0; i < 400; ++i) {
        const Game deal = SampleDeal(view, state);
        ASSERT_EQ(CardPlaces(deal), "");
        EXPECT_EQ(deal.Players[1].Tefuda, game.Players[1].Tefuda);
        EXPECT_EQ(deal.BafudaCode, game.BafudaCode);
        EXPECT_EQ(deal.Players[2].Tefuda[3], game.Players[2].Tefuda[3]);
        for (int p = 0; p < kPlayers; ++p)
            for (int s = 0; s < kTefudaSlots; ++s)
                EXPECT_EQ(deal.Players[p].Tefuda[s] == kNoFuda,
                          game.Players[p].Tefuda[s] == kNoFuda);
        ++inPile[deal.YamafudaCode[0]];
    }
    // Every unseen card reaches the pile's bottom now and then.
    for (FudaSet rest = UnseenCards(view); rest; rest &= rest - 1)
        EXPECT_GT(inPile[std::countr_zero(rest)], 0) << std::countr_zero(rest);
}

// A view shows the hidden slots as hidden and the turned pile card as in play.
TEST(Search, ViewHidesTheOpponentsAndThePile) {
    Game game = DealtMonth(4, 3);
    const FudaCode turned = game.YamafudaCode[game.YamaCount - 1];
    game.YamafudaCode[--game.YamaCount] = kNoFuda;
    const SeatView view = SeatViewOf(game, 2);
    EXPECT_EQ(view.inPlay, turned);
    EXPECT_EQ(view.game.Players[2].Tefuda, game.Players[2].Tefuda);
    for (int p : {0, 1})
        for (FudaCode card : view.game.Players[p].Tefuda)
            EXPECT_TRUE(card == kNoFuda || card == kHiddenFuda);
    for (int i = 0; i < kYamaSlots; ++i)
        EXPECT_EQ(view.game.YamafudaCode[i], i < game.YamaCount ? kHiddenFuda : kNoFuda);
}

// With one seed and a deal budget the answer repeats; and a card that takes a light is
// preferred to one that throws a chaff card away for nothing.
TEST(Search, TakesTheLightWhenItCan) {
    Game game = test::AfterMonthReset();
    CardPriorityMake(game);
    game.TukiNo = 3;
    game.BaRate = 1;
    game.PrevBaRate = 1;
    // Seat 1 holds the crane's month chaff (2) and a November chaff (43), the field the
    // crane (0); everything else follows a fixed deal.
    std::vector<FudaCode> deck(kDeckSize);
    std::iota(deck.begin(), deck.end(), FudaCode{0});
    std::mt19937 shuffle(5);
    std::shuffle(deck.begin(), deck.end(), shuffle);
    std::erase_if(deck, [](FudaCode c) { return c == 0 || c == 2 || c == 43; });
    int next = 0;
    game.Players[1].Tefuda = {2, 43, deck[next], deck[next + 1], deck[next + 2], deck[next + 3],
                              deck[next + 4]};
    next += 5;
    for (int p : {0, 2})
        for (int s = 0; s < kTefudaSlots; ++s) game.Players[p].Tefuda[s] = deck[next++];
    game.BafudaCode[0] = 0;
    for (int s = 1; s < 6; ++s) game.BafudaCode[s] = deck[next++];
    for (int i = 0; i < kYamaSlots; ++i) game.YamafudaCode[i] = deck[next++];
    game.YamaCount = kYamaSlots;
    ASSERT_TRUE(CardPlaces(game).empty()) << CardPlaces(game);

    const SeatView view = SeatViewOf(game, 1);
    const SearchResult result = Search(view, SeatDecision{}, Budget(200));
    EXPECT_EQ(Search(view, SeatDecision{}, Budget(200)).choice, result.choice);
    ASSERT_EQ(result.candidates.size(), 7u);
    EXPECT_GT(result.means[0], result.means[1]);  // the light beats the chaff for nothing
}

// The weak player plays legal cards, strays from the rule-based choice now and then, and
// never declares a sage.
TEST(EasyDecider, StraysSometimesAndNeverDares) {
    SearchRandom random(3);
    EasyDecider easy(random);
    int strays = 0;
    for (unsigned seed = 1; seed <= 60; ++seed) {
        Game game = DealtMonth(seed, 4);
        Game copy = game;
        const int rule = ComTefudaChoice(copy, 1);
        const int slot = easy.TefudaChoice(game, 1);
        ASSERT_NE(game.Players[1].Tefuda[slot], kNoFuda);
        strays += slot != rule;
        EXPECT_FALSE(easy.SageChoice(game, 1, random));
    }
    EXPECT_GT(strays, 5);
    EXPECT_LT(strays, 40);
}

}  // namespace
}  // namespace hana
