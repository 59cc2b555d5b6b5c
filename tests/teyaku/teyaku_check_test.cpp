/*
 * Tests the hand-teyaku judge against a table of seven-card hands held by player 1. Each case
 * lists the expected teyaku indices, the 三本 month text, and the hand slots the FakeTable must see
 * drawn face up. Further tests check that every player is judged on their own hand, how month
 * counts become a pattern, and how a revealed card is drawn for the human and for a computer. A
 * last test covers what teyaku indices outside the table give.
 */
#include "teyaku/teyaku_check.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "support/fake_table.h"
#include "support/month_game.h"
#include "teyaku/teyaku_show.h"
#include "teyaku/teyaku_values.h"

namespace hana {
namespace {

using ::testing::ElementsAre;

// flags must equal the ascending indices set in TeyakuFlags[1], sanbon must equal SanbonMonth[1],
// and an empty flags list also means TeyakuExist must be false.
struct HandCase {
    const char* what;
    TefudaCards hand;
    std::vector<int> flags;  // teyaku indices, ascending
    std::string sanbon;
    std::set<int> revealed;  // hand slots shown face up
};

// Player 1 holds the hand; the others hold nothing, so every reveal is player 1's.
const HandCase kHands[] = {
    {"四三 (34)", {0, 1, 2, 3, 4, 5, 6}, {kShisan}, "", {0, 1, 2, 3, 4, 5, 6}},
    {"一二四 (124), not 手四", {8, 9, 10, 11, 12, 13, 16}, {kIchiniShi}, "", {0, 1, 2, 3, 4, 5, 6}},
    {"はねけん (223), no three-card month text",
     {0, 1, 4, 5, 8, 9, 10},
     {kHaneken},
     "",
     {0, 1, 2, 3, 4, 5, 6}},
    {"手四 (1114) with 光一, not 立三本",
     {2, 44, 6, 45, 46, 10, 47},
     {kPikaichi, kTeshi},
     "",
     {0, 1, 2, 3, 4, 5, 6}},
    {"喰付 (1222)", {12, 13, 16, 17, 20, 21, 24}, {kKuttsuki}, "", {0, 1, 2, 3, 4, 5}},
    {"立三本 from December's chaff (11113)",
     {0, 45, 4, 46, 9, 47, 14},
     {kTatesanbon},
     "12",
     {1, 3, 5}},
    {"三本 with December's light", {44, 4, 45, 9, 46, 14, 18}, {kSanbon}, "12", {0, 2, 4}},
    {"立三本 in May (1123)", {2, 16, 3, 17, 6, 18, 10}, {kTatesanbon}, "05", {1, 3, 5}},
    {"二立三本, April and July",
     {24, 12, 25, 13, 26, 14, 2},
     {kNitatesanbon},
     "0407",
     {0, 1, 2, 3, 4, 5}},
    {"二三本, January and March", {8, 9, 10, 0, 1, 2, 14}, {kNisanbon}, "0103", {0, 1, 2, 3, 4, 5}},
    {"二立三本 with December's chaff, February first in the text",
     {45, 46, 47, 4, 5, 6, 10},
     {kNitatesanbon},
     "0212",
     {0, 1, 2, 3, 4, 5}},
    {"光一 before からす", {2, 6, 40, 10, 14, 18, 22}, {kPikaichi}, "", {0, 1, 3, 4, 5, 6}},
    {"光一 (a) with card 41", {40, 41, 2, 6, 10, 14, 18}, {kPikaichi}, "", {1, 2, 3, 4, 5, 6}},
    {"光一 (b): card 40 and another light",
     {0, 40, 6, 10, 14, 18, 22},
     {kPikaichi},
     "",
     {1, 2, 3, 4, 5, 6}},
    {"からす before 十一", {41, 2, 6, 10, 14, 18, 22}, {kKarasu}, "", {0, 1, 2, 3, 4, 5, 6}},
    {"からす before 短一", {2, 42, 6, 10, 14, 18, 22}, {kKarasu}, "", {0, 1, 2, 3, 4, 5, 6}},
    {"十一 (a)", {2, 4, 10, 14, 18, 22, 26}, {kToichi}, "", {0, 2, 3, 4, 5, 6}},
    {"十一 (b): card 29 and card 41",
     {29, 2, 6, 41, 10, 14, 18},
     {kToichi},
     "",
     {1, 2, 3, 4, 5, 6}},
    {"赤 with card 42", {42, 1, 6, 10, 14, 18, 22}, {kAka}, "", {2, 3, 4, 5, 6}},
    {"短一", {1, 6, 10, 14, 18, 22, 26}, {kTanichi}, "", {1, 2, 3, 4, 5, 6}},
    {"two lights without card 40", {0, 8, 6, 14, 18, 22, 26}, {}, "", {}},
    {"no teyaku, two animals other than 41", {4, 12, 2, 10, 22, 30, 34}, {}, "", {}},
    {"no teyaku, two pairs (11122)", {0, 1, 4, 5, 8, 12, 16}, {}, "", {}},
};

TEST(TeyakuCheck, FindsEachHandsTeyakuTextAndCards) {
    for (const HandCase& c : kHands) {
        SCOPED_TRACE(c.what);
        Game game = test::AfterMonthReset();
        game.Players[1].Tefuda = c.hand;
        test::FakeTable table(game);
        TeyakuCheck(game, table);

        std::vector<int> flags;
        for (int t = 0; t < kTeyakuKinds; ++t) {
            if (game.TeyakuFlags[1][t]) flags.push_back(t);
        }
        EXPECT_EQ(flags, c.flags);
        EXPECT_EQ(game.SanbonMonth[1], c.sanbon);
        EXPECT_EQ(TeyakuExist(game), !c.flags.empty());

        std::set<int> revealed;
        // Every recorded call must parse as a face-up draw of a com1 hand slot; any other line
        // fails the assert. The drawn card must match the hand at that slot.
        for (const std::string& line : table.calls) {
            int slot = -1, card = -1;
            ASSERT_EQ(std::sscanf(line.c_str(), "TeyakuFudaDraw com1Tefudas(%d) %d", &slot, &card),
                      2)
                << line;
            EXPECT_EQ(card, c.hand[slot]);
            revealed.insert(slot);
        }
        EXPECT_EQ(revealed, c.revealed);
    }
}

TEST(TeyakuCheck, JudgesEveryPlayerOnItsOwn) {
    Game game = test::AfterMonthReset();
    game.Players[0].Tefuda = {40, 2, 6, 10, 14, 18, 22};    // 光一
    game.Players[1].Tefuda = {4, 12, 3, 11, 23, 30, 34};    // nothing
    game.Players[2].Tefuda = {24, 25, 26, 27, 32, 33, 35};  // 四三
    test::FakeTable table(game);
    TeyakuCheck(game, table);
    EXPECT_TRUE(game.TeyakuFlags[0][kPikaichi]);
    // Player 1's hand is judged as empty in the same call that flags the other two players, so one
    // player's teyaku never leak into another's flags.
    EXPECT_EQ(std::count(game.TeyakuFlags[1].begin(), game.TeyakuFlags[1].end(), true), 0);
    EXPECT_TRUE(game.TeyakuFlags[2][kShisan]);
    EXPECT_EQ(std::count(game.TeyakuFlags[2].begin(), game.TeyakuFlags[2].end(), true), 1);
}

TEST(TukiPattern, SortsTheMonthCounts) {
    // Reading four cards a month as code/4, {0,1,2,4,8,9,12} gives counts 3,1,2,1, sorted to 1123.
    // Months with no card are left out, so {44..47,0,1,2} gives only 34.
    EXPECT_EQ(TukiPattern({0, 1, 2, 4, 8, 9, 12}), "1123");
    EXPECT_EQ(TukiPattern({0, 4, 8, 12, 16, 20, 24}), "1111111");
    EXPECT_EQ(TukiPattern({44, 45, 46, 47, 0, 1, 2}), "34");
}

TEST(TeyakuFudaShow, FramesTheHumansCardAndTurnsTheComputersUp) {
    Game game = test::AfterMonthReset();
    game.Players[0].Tefuda[3] = 17;
    game.Players[2].Tefuda[6] = 45;
    test::FakeTable table(game);
    // Seat 0's card is drawn and then framed in green, and seat 2's is only drawn. Seat 3 is
    // outside the players and adds no call, so exactly three lines appear.
    TeyakuFudaShow(game, table, 0, 3);
    TeyakuFudaShow(game, table, 2, 6);
    TeyakuFudaShow(game, table, 3, 0);
    EXPECT_THAT(table.calls,
                ElementsAre("TeyakuFudaDraw myTefudas(3) 17", "FudaFrame myTefudas(3) 0,255,0 3",
                            "TeyakuFudaDraw com2Tefudas(6) 45"));
}

TEST(TeyakuValues, NamesAndValuesOutsideTheTable) {
    // Indices outside the table score 0 either side, while asking the name of one exits the
    // process with code 1 and the error text.
    EXPECT_EQ(TeyakuValue(-1), 0);
    EXPECT_EQ(TeyakuValue(kTeyakuKinds), 0);
    EXPECT_EXIT(TeyakuNameReturn(kTeyakuKinds), ::testing::ExitedWithCode(1), "エラー発生");
}

}  // namespace
}  // namespace hana
