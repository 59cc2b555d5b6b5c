/*
 * Builds one sound mid-month position and checks that the selfplay checks pass on it, then breaks
 * it one way at a time and checks that the matching check names the fault. MidMonth deals an
 * ordered deck with a seeded random, then plays one capture and one pile turn by hand. Every case
 * starts again from a fresh MidMonth, so faults never add up. An empty string from a check means
 * it found nothing wrong.
 */
#include "selfplay/invariants.h"

#include <gtest/gtest.h>

#include <functional>
#include <numeric>

#include "core/card_array.h"
#include "core/month_start.h"
#include "selfplay/seeded_random.h"
#include "support/fake_table.h"
#include "support/month_game.h"

namespace hana::selfplay {
namespace {

// A dealt month in the middle of play: the deal, then one capture by player 0 and one card
// turned from the pile onto the field, as a whole turn leaves them.
Game MidMonth() {
    Game game;
    test::FakeTable table(game);
    SeededRandom random(3);
    Deck deck{};
    std::iota(deck.begin(), deck.end(), FudaCode{0});
    MonthReset(game, table);
    FudaDeal(game, table, random, deck, true);
    // StateAndScores shows that a BaRate of 3 and a TukiNo of 13 get named, so these sound values
    // let MonthState pass.
    game.BaRate = game.PrevBaRate = 1;
    game.TukiNo = 5;
    // Seat 0's first card is stored as its own capture, with no field card paired with it.
    const FudaCode played = game.Players[0].Tefuda[0];
    game.Players[0].Tefuda[0] = kNoFuda;
    const FudaCode pair[] = {played};
    TorifudaStore(game, 0, pair);
    // The top card sits at YamaCount-1, so YamaCount is lowered first and that slot is then read
    // and cleared; a card left at or above YamaCount is itself reported as a fault.
    --game.YamaCount;
    AppendFuda(game.BafudaCode, game.YamafudaCode[game.YamaCount]);
    game.YamafudaCode[game.YamaCount] = kNoFuda;
    return game;
}

TEST(InvariantsTest, ASoundMonthPasses) {
    const Game game = MidMonth();
    EXPECT_EQ(CardPlaces(game), "");
    EXPECT_EQ(TurnBalance(game), "");
    EXPECT_EQ(MonthState(game), "");
    EXPECT_EQ(ScoresBalance(game), "");
}

// Each fault the rules could make with the cards, and the words that name it.
TEST(InvariantsTest, CardFaultsAreNamed) {
    struct Case {
        const char* fault;
        std::function<void(Game&)> make;
        const char* says;
    };
    const Case cases[] = {
        {"a card in two places", [](Game& g) { g.BafudaCode[15] = g.Players[1].Tefuda[2]; },
         "and in BafudaCode(15)"},
        {"a card lost", [](Game& g) { g.Players[2].Tefuda[6] = kNoFuda; }, "is nowhere"},
        {"a card stored with the wrong kind",
         [](Game& g) {
             const FudaCode card = g.Players[1].Tefuda[0];
             g.Players[1].Tefuda[0] = kNoFuda;
             // A 20-point card goes into the chaff array and any other card into the lights array,
             // so the card always lands outside its own kind's array.
             if (FudaPoint(card) == 20)
                 g.Players[2].ToriKasu[0] = card;
             else
                 g.Players[2].ToriHikari[0] = card;
         },
         "not its kind's array"},
        {"the pile turned without lowering YamaCount",
         [](Game& g) { g.YamafudaCode[g.YamaCount - 1] = kNoFuda; }, "is empty below YamaCount"},
        {"a card left above the pile's top",
         [](Game& g) { g.YamafudaCode[g.YamaCount] = g.YamafudaCode[0]; }, "above YamaCount"},
        {"a captured card missing from the kept set", [](Game& g) { g.Players[0].ToriSet = 0; },
         "player 0's captured set lacks"},
        {"the kept set holding a card not captured",
         [](Game& g) { g.Players[2].ToriSet |= FudaBit(g.BafudaCode[0]); },
         "player 2's captured set holds"},
    };
    // CardPlaces is called again in the failure message so that the whole report is shown.
    for (const Case& c : cases) {
        Game game = MidMonth();
        c.make(game);
        EXPECT_NE(CardPlaces(game).find(c.says), std::string::npos)
            << c.fault << ": " << CardPlaces(game);
    }
}

TEST(InvariantsTest, LooseCheckIgnoresOnlyUnusedSlots) {
    Game game = MidMonth();
    // A stale card above the top fails only the strict check; the loose one (false) still catches
    // a card that lies in two places.
    game.YamafudaCode[game.YamaCount] = 47;  // stale, above the top
    EXPECT_NE(CardPlaces(game), "");
    EXPECT_EQ(CardPlaces(game, false), "");
    game.BafudaCode[15] = game.Players[1].Tefuda[0];
    EXPECT_NE(CardPlaces(game, false), "");
}

TEST(InvariantsTest, HandsMustMatchThePile) {
    Game game = MidMonth();
    // After the deal and MidMonth's one play and one turn, the hands hold 20 cards against the
    // pile; removing one more card without turning a pile card leaves 19.
    game.Players[1].Tefuda[0] = kNoFuda;  // a hand card gone without a pile card
    EXPECT_NE(TurnBalance(game).find("the hands hold 19 cards"), std::string::npos)
        << TurnBalance(game);
}

TEST(InvariantsTest, StateAndScores) {
    Game game = MidMonth();
    game.BaRate = 3;
    EXPECT_EQ(MonthState(game), "BaRate is 3");
    game = MidMonth();
    game.TukiNo = 13;
    EXPECT_EQ(MonthState(game), "TukiNo is 13");
    game = MidMonth();
    game.SageFlag = true;
    EXPECT_EQ(MonthState(game), "a sage stands but SagePlayer is -1");
    game.Players[0].Score = 24;
    game.Players[1].Score = -12;
    // 24 + -12 + 0 = 12, not zero.
    EXPECT_EQ(ScoresBalance(game), "scores 24, -12, 0 sum to 12");
}

TEST(InvariantsTest, PlayedOutCountsEveryCardAndPoint) {
    // Cards are still in the hands and the pile, so the month is not played out.
    EXPECT_NE(PlayedOut(MidMonth()), "");
    Game game = test::AfterMonthReset();
    // card % kPlayers spreads all 48 cards over the three capture sets, leaving nothing anywhere
    // else.
    for (int card = 0; card < kDeckSize; ++card) {
        const FudaCode one[] = {static_cast<FudaCode>(card)};
        TorifudaStore(game, card % kPlayers, one);
    }
    EXPECT_EQ(PlayedOut(game), "");
    // Dropping one captured card leaves 47 cards, and the report gives the card and point counts
    // that remain.
    game.Players[2].ToriKasu[0] = kNoFuda;
    EXPECT_NE(PlayedOut(game).find("47 cards captured and 263 points"), std::string::npos)
        << PlayedOut(game);
}

}  // namespace
}  // namespace hana::selfplay
