/*
 * Checks the card-point tally and the special endings. TorifudaPoint and SuCount count over the
 * captured cards, and SpecialCheck credits entries of each player's DekiyakuCount for jump-ins,
 * escapes, eighty-over, sixteen chaff and all-eighty-eight. SpecialTotal, TobikomiNukeyakuTotal,
 * SpecialEndCheck and TobikomiNukeyakuClear then read or reset those counts. Each case starts from
 * a fresh month reset, stores captures with TorifudaStore and compares player 0's five counts.
 */
#include "play/special_yaku.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/card_array.h"
#include "support/month_game.h"

namespace hana {
namespace {

// Repeated calls add to what the player already holds, which the sixteen-chaff case relies on.
void Capture(Game& game, int player, const std::vector<FudaCode>& cards) {
    TorifudaStore(game, player, cards);
}

TEST(TorifudaPoint, CountsEachKindAndNovemberCardsCountAsChaff) {
    Game game = test::AfterMonthReset();
    Capture(game, 0, {0, 4, 1, 2, 3});  // 20 + 10 + 5 + 1 + 1
    Capture(game, 1, {40, 41, 42, 43, 45, 46, 47});
    EXPECT_EQ(TorifudaPoint(game, 0), 37);
    // Seven cards from 40 to 47 total 39, so the November cards here count as chaff.
    EXPECT_EQ(TorifudaPoint(game, 1), 39);
    EXPECT_EQ(SuCount(game, 0), 2);
    // SuCount is 7 for player 1's seven cards but only 2 for player 0's five, so it counts just
    // part of the captures.
    EXPECT_EQ(SuCount(game, 1), 7);
    EXPECT_EQ(TorifudaPoint(game, 2), 0);
}

// The player's points reach `points` with lights, animals, ribbons and chaff.
void CaptureWorth(Game& game, int player, int points) {
    std::vector<FudaCode> cards;
    // Greedy pass: each pool card is kept only if the sum stays at or below points, then chaff
    // adds one point at a time until the target is met.
    const std::vector<FudaCode> pool = {8, 28, 44, 12, 16, 20, 24, 32, 36, 13, 17, 25, 33, 37};
    int sum = 0;
    for (FudaCode c : pool) {
        if (sum + FudaPoint(c) > points) continue;
        cards.push_back(c);
        sum += FudaPoint(c);
    }
    for (FudaCode c : {14, 15, 18, 19, 22, 23, 26, 27, 30, 31}) {
        if (sum == points) break;
        cards.push_back(c);
        ++sum;
    }
    // Ten chaff cards add at most ten points, so a target the pool and chaff cannot reach fails
    // here instead of giving a wrong hand.
    ASSERT_EQ(sum, points);
    Capture(game, player, cards);
}

struct SpecialCase {
    const char* what;
    void (*setUp)(Game&);
    // Player 0's five DekiyakuCount entries expected after SpecialCheck; an empty brace list means
    // all zero.
    std::array<std::int16_t, 5> countsOf0;
};

TEST(SpecialCheck, EdgeCases) {
    const std::vector<SpecialCase> cases = {
        {"jump-in for each of two three-card months",
         [](Game& g) {
             // Two months are named for player 0, and three cards of each are captured, so the
             // jump-in count reaches 2.
             g.SanbonMonth[0] = "0312";
             Capture(g, 0, {8, 9, 10, 44, 45, 46});
         },
         {0, 0, 0, 2, 0}},
        {"three of the month without its first card are no jump-in",
         [](Game& g) {
             g.SanbonMonth[0] = "03";
             // Without card 8, the first card of its month, the other three captured cards do not
             // count.
             Capture(g, 0, {9, 10, 11});
         },
         {}},
        {"the first card captured as well makes it",
         [](Game& g) {
             g.SanbonMonth[0] = "03";
             Capture(g, 0, {9, 10, 11, 8});
         },
         {0, 0, 0, 1, 0}},
        {"another player's month does not count",
         [](Game& g) {
             g.SanbonMonth[1] = "03";
             Capture(g, 0, {8, 9, 10});
         },
         {}},
        {"からす with 88 points is no escape",
         [](Game& g) {
             // From these cases, teyaku slots 4 to 7 allow an escape and the threshold is 89
             // points: 88 fails and 89 succeeds.
             g.TeyakuFlags[0][7] = true;
             CaptureWorth(g, 0, 88);
         },
         {}},
        {"からす with 89 points escapes",
         [](Game& g) {
             g.TeyakuFlags[0][7] = true;
             CaptureWorth(g, 0, 89);
         },
         {0, 0, 0, 0, 1}},
        {"a teyaku outside 4..7 gives no escape",
         [](Game& g) {
             g.TeyakuFlags[0][3] = true;
             g.TeyakuFlags[0][8] = true;
             CaptureWorth(g, 0, 120);
         },
         {}},
        {"167 points are not eighty over",
         [](Game& g) {
             // These fourteen cards sum to 167, one short of eighty-over. The next case adds card
             // 18 and reaches 168.
             Capture(g, 0, {0, 8, 28, 40, 44, 4, 12, 16, 20, 24, 29, 1, 14, 15});
         },
         {}},
        {"168 points are eighty over",
         [](Game& g) {
             Capture(g, 0, {0, 8, 28, 40, 44, 4, 12, 16, 20, 24, 29, 1, 14, 15, 18});
         },
         {0, 0, 1, 0, 0}},
        {"sixteen chaff counting November's cards",
         [](Game& g) {
             Capture(g, 0, {2, 3, 6, 7, 10, 11, 14, 15, 18, 19, 22, 23, 43});
             // The two calls accumulate: thirteen chaff plus three November cards make sixteen.
             Capture(g, 0, {40, 41, 42});
         },
         {1, 0, 0, 0, 0}},
    };
    for (const SpecialCase& c : cases) {
        Game game = test::AfterMonthReset();
        c.setUp(game);
        SpecialCheck(game);
        EXPECT_EQ(game.Players[0].DekiyakuCount, c.countsOf0) << c.what;
    }
}

TEST(SpecialCheck, AllEightyEightIsCreditedToTheDealerAlone) {
    Game game = test::AfterMonthReset();
    // Players 0 and 1 both reach 88 points, yet the count goes only to the dealer, player 2, who
    // captured nothing.
    game.OyaPlayer = 2;
    CaptureWorth(game, 0, 88);
    Capture(game, 1, {0, 40, 41, 29, 42, 1, 5, 9, 2, 3, 6, 7, 43, 10, 11, 46});
    ASSERT_EQ(TorifudaPoint(game, 1), 88);
    SpecialCheck(game);
    EXPECT_EQ(game.Players[2].DekiyakuCount[kSouhachi], 1);
    EXPECT_EQ(game.Players[0].DekiyakuCount[kSouhachi], 0);
    EXPECT_EQ(game.Players[1].DekiyakuCount[kSouhachi], 0);
    // Once all-eighty-eight is credited, SpecialEndCheck reports the month's end and the dealer's
    // special total is 120.
    EXPECT_TRUE(SpecialEndCheck(game));
    EXPECT_EQ(SpecialTotal(game, 2), 120);
}

TEST(SpecialTotals, JumpInAndEscapeAndTheirClearing) {
    Game game = test::AfterMonthReset();
    game.Players[1].DekiyakuCount = {0, 0, 0, 2, 1};
    // The two totals give a jump-in and an escape 12 each: 2 × 12 + 12 = 36 here, and 12 + 12 = 24
    // later. These counts alone do not end the month.
    EXPECT_EQ(SpecialTotal(game, 1), 36);
    EXPECT_EQ(TobikomiNukeyakuTotal(game, 1), 36);
    EXPECT_FALSE(SpecialEndCheck(game));
    game.Players[0].DekiyakuCount = {1, 0, 0, 1, 1};
    // The sixteen-chaff count adds 144 on top of the 24 from one jump-in and one escape.
    EXPECT_EQ(SpecialTotal(game, 0), 144 + 24);
    // Clearing zeroes only the jump-in and escape counts; the sixteen-chaff count of 1 stays.
    TobikomiNukeyakuClear(game);
    EXPECT_EQ(game.Players[0].DekiyakuCount, (std::array<std::int16_t, 5>{1, 0, 0, 0, 0}));
    EXPECT_EQ(game.Players[1].DekiyakuCount, (std::array<std::int16_t, 5>{}));
}

}  // namespace
}  // namespace hana
