/*
 * Exercises the consistency checks over a game, each of which returns an empty string when the
 * state is sound and a message naming the fault otherwise. Dealt builds a real deal through
 * MonthReset and FudaDeal with a fake table and a seeded random source. MidMonth plays one whole
 * turn for player 0 by hand on top of it. Each failure case starts from one of these, breaks a
 * single rule and looks for a fragment of the message, so the fragments must keep up with the
 * checkers' wording.
 */
#include "core/invariants.h"

#include <gtest/gtest.h>

#include <functional>
#include <numeric>

#include "core/card_array.h"
#include "core/month_start.h"
#include "support/fake_table.h"
#include "support/month_game.h"
#include "support/steady_random.h"

namespace hana {
namespace {

// A month just dealt by the human, who is to play, as in month 5 of a game.
Game Dealt() {
    Game game;
    test::FakeTable table(game);
    test::SteadyRandom random(3);
    Deck deck{};
    // The deck holds the codes from 0 upward in order, and the seed is fixed at 3, so the deal
    // comes out the same on every run.
    std::iota(deck.begin(), deck.end(), FudaCode{0});
    MonthReset(game, table);
    FudaDeal(game, table, random, deck, true);
    // Field level 1, month 5, the human as dealer and no sage are the values WaitingFault accepts,
    // as the first check of the waiting test shows.
    game.BaRate = game.PrevBaRate = 1;
    game.TukiNo = 5;
    game.OyaPlayer = 0;
    game.SagePlayer = -1;
    return game;
}

// The same month in the middle of play: player 0's turn took a field card of its hand
// card's month and laid the turned pile card on the field, as a whole turn leaves them.
Game MidMonth() {
    Game game = Dealt();
    // The first hand card with any match takes only the first matching slot; both cards go through
    // TorifudaStore, so the kept set stays current with the arrays.
    for (FudaCode& card : game.Players[0].Tefuda) {
        const BafudaMatch match = MatchBafuda(game, card);
        if (match.count == 0) continue;
        const FudaCode pair[] = {card, game.BafudaCode[match.slot[0]]};
        TorifudaStore(game, 0, pair);
        card = kNoFuda;
        game.BafudaCode[match.slot[0]] = kNoFuda;
        break;
    }
    // If no hand card matched, every case built on MidMonth would test an untouched month, so the
    // deal is flagged here instead.
    EXPECT_NE(game.Players[0].ToriSet, FudaSet{0}) << "no hand card of player 0 matches the field";
    // The pile's top is at YamaCount - 1; lowering the count before emptying that slot leaves no
    // card above the count, which CardPlaces checks.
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
    // Each case starts from a fresh MidMonth, so exactly one fault is present when CardPlaces is
    // read.
    const Case cases[] = {
        {"a card in two places", [](Game& g) { g.BafudaCode[15] = g.Players[1].Tefuda[2]; },
         "and in BafudaCode(15)"},
        {"a card lost", [](Game& g) { g.Players[2].Tefuda[6] = kNoFuda; }, "is nowhere"},
        {"a card stored with the wrong kind",
         [](Game& g) {
             // A light goes to the chaff array and any other card to the lights array, so the card
             // lands in the wrong kind whatever its points.
             const FudaCode card = g.Players[1].Tefuda[0];
             g.Players[1].Tefuda[0] = kNoFuda;
             if (FudaPoint(card) == 20)
                 g.Players[2].ToriKasu[0] = card;
             else
                 g.Players[2].ToriHikari[0] = card;
         },
         "not its kind's array"},
        {"the pile turned without lowering YamaCount",
         [](Game& g) { g.YamafudaCode[g.YamaCount - 1] = kNoFuda; }, "is empty below YamaCount"},
        {"a gap before a captured card",
         [](Game& g) {
             // The last captured card moved one slot on.
             auto& kasu = g.Players[0].ToriKasu;
             // n is the number of filled chaff slots; swapping slot n - 1 with the empty slot n
             // moves the last card one place on and leaves a gap before it.
             const int n = TorifudaFilled(g.Players[0])[3];
             std::swap(kasu[n - 1], kasu[n]);
         },
         "behind an empty slot"},
        {"one card of a month captured",
         [](Game& g) {
             const FudaCode card = g.Players[1].Tefuda[0];
             g.Players[1].Tefuda[0] = kNoFuda;
             // The card goes straight into player 1's captured arrays with no other card of its
             // month, and the check reports it by that count.
             TorifudaStore(g, 1, std::array<FudaCode, 1>{card});
         },
         "player 1 has captured 1 cards of month"},
        {"a card left above the pile's top",
         [](Game& g) { g.YamafudaCode[g.YamaCount] = g.YamafudaCode[0]; }, "above YamaCount"},
        {"a captured card missing from the kept set", [](Game& g) { g.Players[0].ToriSet = 0; },
         "player 0's captured set lacks"},
        {"the kept set holding a card not captured",
         [](Game& g) { g.Players[2].ToriSet |= FudaBit(g.BafudaCode[0]); },
         "player 2's captured set holds"},
    };
    for (const Case& c : cases) {
        Game game = MidMonth();
        c.make(game);
        EXPECT_NE(CardPlaces(game).find(c.says), std::string::npos)
            << c.fault << ": " << CardPlaces(game);
    }
}

TEST(InvariantsTest, HandsMustMatchThePile) {
    Game game = MidMonth();
    // The message puts 19 cards in the hands, so 20 remained after player 0's turn; dropping one
    // without taking a pile card breaks the balance the check keeps.
    game.Players[1].Tefuda[0] = kNoFuda;  // a hand card gone without a pile card
    EXPECT_NE(TurnBalance(game).find("the hands hold 19 cards"), std::string::npos)
        << TurnBalance(game);
}

TEST(InvariantsTest, StateAndScores) {
    Game game = MidMonth();
    game.BaRate = 3;
    // Each MonthState check restarts from MidMonth, so an earlier change cannot hide or cause the
    // next message.
    EXPECT_EQ(MonthState(game), "BaRate is 3");
    game = MidMonth();
    game.TukiNo = 13;
    EXPECT_EQ(MonthState(game), "TukiNo is 13");
    game = MidMonth();
    game.SageFlag = true;
    EXPECT_EQ(MonthState(game), "a sage stands but SagePlayer is -1");
    game.Players[0].Score = 24;
    game.Players[1].Score = -12;
    // The check wants the three scores to sum to zero; here 24 - 12 + 0 = 12.
    EXPECT_EQ(ScoresBalance(game), "scores 24, -12, 0 sum to 12");
}

// What a saved game must also satisfy: the states play leaves while the human is to play.
TEST(InvariantsTest, WaitingStateRefusesWhatPlayNeverLeaves) {
    // Dealt is the baseline for every case below, so it must pass alone or each case would fail
    // for a reason other than its own.
    EXPECT_EQ(WaitingFault(Dealt()), "");
    struct Case {
        const char* fault;
        std::function<void(Game&)> make;
        const char* says;
    };
    const Case cases[] = {
        {"a sage without its player", [](Game& g) { g.SageFlag = true; },
         "a sage stands but SagePlayer is -1"},
        {"a sage player without a sage", [](Game& g) { g.SagePlayer = 0; },
         "no sage stands but SagePlayer is 0"},
        {"a sage declared on nothing",
         [](Game& g) {
             g.SageFlag = true;
             g.SagePlayer = 1;
             // With every NewDekiyaku slot -1 the sage rests on nothing, even though flag and
             // player agree.
             g.Players[1].NewDekiyaku = {-1, -1, -1, -1};
         },
         "the sage of player 1 stands on no dekiyaku made"},
        {"a dekiyaku flagged without its cards",
         [](Game& g) { g.Players[2].DekiyakuFlag[3] = true; },
         "player 2's dekiyaku 3 flag is set but the cards do not make it"},
        {"a computer to play", [](Game& g) { g.OyaPlayer = 1; }, "player 1 is to play"},
        {"a special yaku counted before the month's end",
         [](Game& g) { g.Players[0].DekiyakuCount[3] = 1; }, "DekiyakuCount(3) is 1"},
        {"a dekiyaku in more months than were played",
         [](Game& g) { g.Players[1].GameDekiyakuCount[0] = 5; }, "GameDekiyakuCount(0) is 5"},
        {"a negative count", [](Game& g) { g.Players[1].GameTeyakuCount[2] = -1; },
         "GameTeyakuCount(2) is -1"},
        {"a binding above the field level", [](Game& g) { g.PrevBaRate = 2; },
         "PrevBaRate 2 above BaRate 1"},
    };
    for (const Case& c : cases) {
        Game game = Dealt();
        c.make(game);
        EXPECT_NE(WaitingFault(game).find(c.says), std::string::npos)
            << c.fault << ": " << WaitingFault(game);
    }
    // Four 飛込み in four months played is possible; five in four is not.
    Game game = Dealt();
    // 8 sits exactly at the limit and 9 just over it, so both sides of the bound are pinned.
    game.Players[0].GameSpecialCount[3] = 8;
    EXPECT_EQ(WaitingFault(game), "");
    game.Players[0].GameSpecialCount[3] = 9;
    EXPECT_NE(WaitingFault(game), "");
}

TEST(InvariantsTest, PlayedOutCountsEveryCardAndPoint) {
    // In the middle of a month most cards are still in hands, field and pile, so the count cannot
    // pass.
    EXPECT_NE(PlayedOut(MidMonth()), "");
    Game game = test::AfterMonthReset();
    for (int card = 0; card < kDeckSize; ++card) {
        const FudaCode one[] = {static_cast<FudaCode>(card)};
        // Card c goes to player c % 3, so all 48 cards are captured exactly once, worth 264 points
        // in all.
        TorifudaStore(game, card % kPlayers, one);
    }
    EXPECT_EQ(PlayedOut(game), "");
    // Player 2's first chaff is card 2, a January chaff worth 1, since 2 % 3 is 2; losing it
    // leaves 47 cards and 263 points.
    game.Players[2].ToriKasu[0] = kNoFuda;
    EXPECT_NE(PlayedOut(game).find("47 cards captured and 263 points"), std::string::npos)
        << PlayedOut(game);
}

}  // namespace
}  // namespace hana
