/*
 * Tests the month-start settling of hand teyaku. Dealt builds a game from three hands and a field
 * rate. TeyakuStart judges the hands, shows the table to the FakeTable, and pays the scores.
 * TeyakuFukikesi takes every payment back, and TeyakuRestore rebuilds the paid state from a
 * resumed game without drawing. Scores and AfterReveals boil the results down to the numbers and
 * call lines each test compares.
 */
#include "teyaku/teyaku_settle.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/kan_text.h"
#include "support/fake_table.h"
#include "support/month_game.h"
#include "teyaku/teyaku_check.h"
#include "teyaku/teyaku_values.h"

namespace hana {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr Rgb kRed{255, 0, 0};

// Hands with no teyaku, one per player, sharing no card with the hands below.
constexpr TefudaCards kPlain0{4, 12, 3, 11, 23, 30, 34};
constexpr TefudaCards kPlain1{7, 16, 15, 31, 39, 43, 36};

Game Dealt(int baRate, TefudaCards h0, TefudaCards h1, TefudaCards h2) {
    Game game = test::AfterMonthReset();
    game.PlayerNames = {"あなた", "助三郎", "格之進"};
    game.BaRate = static_cast<std::int16_t>(baRate);
    game.Players[0].Tefuda = h0;
    game.Players[1].Tefuda = h1;
    game.Players[2].Tefuda = h2;
    return game;
}

std::array<int, kPlayers> Scores(const Game& game) {
    return {game.Players[0].Score, game.Players[1].Score, game.Players[2].Score};
}

// Everything after the reveals: the window, then "O.K." puts the table right again.
std::vector<std::string> AfterReveals(std::vector<std::string> calls) {
    // Dropping every reveal and frame line lets the expected list start at TeyakuKoukaiShow,
    // however many cards each hand revealed.
    std::erase_if(calls, [](const std::string& line) {
        return line.starts_with("TeyakuFudaDraw") || line.starts_with("FudaFrame");
    });
    return calls;
}

TEST(TeyakuStart, NobodyHoldsOne) {
    Game game = Dealt(1, kPlain0, kPlain1, {0, 5, 9, 14, 18, 22, 26});
    game.Players[1].Score = 30;
    game.SanbonMonth = {"04", "12", ""};  // left over from last month
    test::FakeTable table(game);
    TeyakuStart(game, table);
    EXPECT_THAT(table.calls, IsEmpty());
    // Nothing is drawn and no score moves, yet the stale 三本 texts come back empty, so TeyakuStart
    // clears them even when nobody holds a teyaku.
    EXPECT_EQ(Scores(game), (std::array<int, 3>{0, 30, 0}));
    EXPECT_EQ(game.Players[1].GameTeyakuCount, decltype(game.Players[1].GameTeyakuCount){});
    EXPECT_THAT(game.SanbonMonth, ElementsAre("", "", ""));
}

TEST(TeyakuStart, SanbonAtABigField) {
    // Player 1: three January cards and four singles.
    Game game = Dealt(2, kPlain0, {0, 1, 2, 5, 9, 14, 18}, {8, 20, 24, 28, 32, 40, 44});
    game.Players[0].Score = 100;
    test::FakeTable table(game);
    TeyakuStart(game, table);

    ASSERT_EQ(table.teyakuHyous.size(), 1u);
    const TeyakuHyou& hyou = table.teyakuHyous[0];
    EXPECT_THAT(hyou.Label1, ElementsAre("あなた", "助三郎", "格之進"));
    EXPECT_EQ(hyou.Cells[0], (TeyakuCell{"三本", kBlack}));
    // Each player's cell shows a base amount times the rate: 4貫×2 for the holder and −2貫×2 in red
    // for each payer. The totals row below has the rate multiplied in.
    EXPECT_EQ(hyou.Cells[1], (TeyakuCell{"-2貫×2", kRed}));
    EXPECT_EQ(hyou.Cells[2], (TeyakuCell{"4貫×2", kBlack}));
    EXPECT_EQ(hyou.Cells[3], (TeyakuCell{"-2貫×2", kRed}));
    // Cells run four to a row, a name then one per player; the five unused rows hold "-" in black.
    for (int k = 4; k < 24; ++k) EXPECT_EQ(hyou.Cells[k], (TeyakuCell{"-", kBlack})) << k;
    EXPECT_THAT(hyou.TeyakuScore, ElementsAre(TeyakuCell{"-4貫", kRed}, TeyakuCell{"8貫", kBlack},
                                              TeyakuCell{"-4貫", kRed}));

    // One 貫 moves 12 points here: −4貫 takes 100 to 52 and 0 to −48, and +8貫 takes 0 to 96.
    EXPECT_EQ(Scores(game), (std::array<int, 3>{52, 96, -48}));
    EXPECT_EQ(game.Players[1].GameTeyakuCount[kSanbon], 1);
    EXPECT_EQ(game.SanbonMonth[1], "01");

    // After the window, both computer hands are cleared slot by slot, the score line is shown, and
    // only the human's hand is drawn again.
    std::vector<std::string> expected{"TeyakuKoukaiShow"};
    for (const char* box : {"com1Tefudas", "com2Tefudas"}) {
        for (int s = 0; s < kTefudaSlots; ++s) {
            expected.push_back(std::string("BoxClear ") + box + "(" + std::to_string(s) + ")");
        }
    }
    expected.push_back("ProgressResult " + ScoreLine(game));
    expected.push_back("TefudaDraw 4 12 3 11 23 30 34");
    EXPECT_EQ(AfterReveals(table.calls), expected);
}

TEST(TeyakuStart, PikaichiAndShisanAtASmallField) {
    Game game = Dealt(1, {40, 2, 6, 10, 14, 18, 22}, kPlain1, {24, 25, 26, 27, 32, 33, 35});
    test::FakeTable table(game);
    TeyakuStart(game, table);

    ASSERT_EQ(table.teyakuHyous.size(), 1u);
    const auto& cells = table.teyakuHyous[0].Cells;
    EXPECT_THAT(
        std::vector<TeyakuCell>(cells.begin(), cells.begin() + 8),
        ElementsAre(TeyakuCell{"光一", kBlack}, TeyakuCell{"8貫", kBlack}, TeyakuCell{"-4貫", kRed},
                    TeyakuCell{"-4貫", kRed}, TeyakuCell{"四三", kBlack}, TeyakuCell{"-20貫", kRed},
                    TeyakuCell{"-20貫", kRed}, TeyakuCell{"40貫", kBlack}));
    EXPECT_THAT(table.teyakuHyous[0].TeyakuScore,
                ElementsAre(TeyakuCell{"-12貫", kRed}, TeyakuCell{"-24貫", kRed},
                            TeyakuCell{"36貫", kBlack}));
    // Totals net each player's cells. Player 0 gets +8−20 = −12貫, player 1 gets −4−20 = −24貫, and
    // player 2 gets −4+40 = 36貫. Each is then times 12 points at rate 1.
    EXPECT_EQ(Scores(game), (std::array<int, 3>{-144, -288, 432}));
    EXPECT_EQ(game.Players[0].GameTeyakuCount[kPikaichi], 1);
    EXPECT_EQ(game.Players[2].GameTeyakuCount[kShisan], 1);
}

TEST(TeyakuStart, TwoTeyakuOfOnePlayerInIndexOrder) {
    // Player 2: four December cards (手四) that also make 光一; player 0 a 三本 of April.
    Game game = Dealt(4, {12, 13, 14, 0, 5, 9, 18}, kPlain1, {44, 2, 45, 6, 46, 10, 47});
    test::FakeTable table(game);
    TeyakuStart(game, table);
    const auto& cells = table.teyakuHyous.at(0).Cells;
    // Rows follow player order, then teyaku index. Player 0's 立三本 fills row 0, and player 2's 光一
    // and 手四 fill rows 1 and 2. Row 3 starts with "-".
    EXPECT_EQ(cells[0].text, "立三本");
    EXPECT_EQ(cells[4].text, "光一");
    EXPECT_EQ(cells[7].text, "8貫×4");
    EXPECT_EQ(cells[8].text, "手四");
    EXPECT_EQ(cells[9], (TeyakuCell{"-6貫×4", kRed}));
    EXPECT_EQ(cells[12].text, "-");
    // 36 + 48 + 72 ten from each opponent, at four times the rate.
    EXPECT_EQ(Scores(game),
              (std::array<int, 3>{4 * (72 - 48 - 72), 4 * (-36 - 48 - 72), 4 * (-36 + 96 + 144)}));
}

TEST(TeyakuStart, ScoresStopAtTheSixteenBitLimit) {
    Game game = Dealt(4, kPlain0, kPlain1, {24, 25, 26, 27, 32, 33, 35});
    game.Players[2].Score = 32000;
    game.Players[0].Score = -32000;
    test::FakeTable table(game);
    TeyakuStart(game, table);
    // 四三 pays 20貫 from each opponent at rate 4, so player 2 gains 40×4×12 = 1920 and player 0
    // loses 960. Both scores stop at the 16-bit bounds instead of wrapping.
    EXPECT_EQ(game.Players[2].Score, INT16_MAX);
    EXPECT_EQ(game.Players[0].Score, INT16_MIN);
}

TEST(TeyakuFukikesi, TakesEveryPaymentAndCountBack) {
    Game game =
        Dealt(2, {40, 2, 7, 11, 15, 19, 23}, {0, 1, 3, 5, 9, 14, 18}, {24, 25, 26, 27, 32, 33, 35});
    game.Players[0].Score = 150;
    game.Players[1].Score = -70;
    game.Players[2].GameTeyakuCount[kShisan] = 2;
    const Game before = game;
    test::FakeTable table(game);
    TeyakuStart(game, table);
    ASSERT_NE(Scores(game), Scores(before));
    // After Take, the call list checked below holds only the three lines TeyakuFukikesi adds.
    table.Take();

    TeyakuFukikesi(game, table);
    // Every payment is undone, and the teyaku counts return to their earlier values, including
    // player 2's prior 2 for 四三.
    EXPECT_EQ(Scores(game), Scores(before));
    for (int p = 0; p < kPlayers; ++p) {
        EXPECT_EQ(game.Players[p].GameTeyakuCount, before.Players[p].GameTeyakuCount) << p;
    }
    EXPECT_TRUE(game.TeyakuFlags[2][kShisan]);  // the flags stay for the month
    EXPECT_THAT(table.calls,
                ElementsAre("TeyakuFukikesiShow 手役の吹き消し: "
                            "特殊な出来役（総八、二八、素十六）ができたので、"
                            "この月の手役は吹き消されます。",
                            "ProgressResult " + ScoreLine(before), "TeyakuKoukaiUnload"));
    ASSERT_EQ(table.teyakuHyous.size(), 2u);
    // Blowing out shows the table a second time, equal to the one TeyakuStart showed.
    EXPECT_EQ(table.teyakuHyous[1], table.teyakuHyous[0]);
}

TEST(TeyakuFukikesi, NothingWithoutTeyaku) {
    Game game = Dealt(1, kPlain0, kPlain1, {0, 5, 9, 14, 18, 22, 26});
    test::FakeTable table(game);
    TeyakuFukikesi(game, table);
    EXPECT_THAT(table.calls, IsEmpty());
}

// The saved game keeps the flags, the field level, the player records and the texts
// padded to four characters; the rest of the month is dealt again from the file.
Game Resumed(const Game& saved) {
    Game game = test::AfterMonthReset();
    game.PlayerNames = saved.PlayerNames;
    game.BaRate = saved.BaRate;
    game.TeyakuFlags = saved.TeyakuFlags;
    game.Players = saved.Players;
    for (int p = 0; p < kPlayers; ++p) {
        // Pads with spaces and cuts to four characters, so "05" becomes "05  " and "0712" stays as
        // it is. NoTeyakuLeavesNoText below checks that the padding is trimmed again.
        game.SanbonMonth[p] = (saved.SanbonMonth[p] + "    ").substr(0, 4);
    }
    return game;
}

TEST(TeyakuRestore, SameTableNothingPaidAndTheSameBlowOut) {
    Game game =
        Dealt(2, {40, 2, 7, 11, 15, 19, 23}, {0, 1, 3, 5, 9, 14, 18}, {24, 25, 26, 13, 44, 45, 46});
    const auto unpaid = Scores(game);
    test::FakeTable table(game);
    TeyakuStart(game, table);
    // Player 2's cards 24–26 and 44–46 read as the seventh and twelfth months under code/4, which
    // gives the two-month text 0712.
    ASSERT_EQ(game.SanbonMonth[2], "0712");

    Game resumed = Resumed(game);
    test::FakeTable resumedTable(resumed);
    TeyakuRestore(resumed, resumedTable);
    // Restoring draws nothing and pays nothing, because the resumed scores already include the
    // payments saved with Players.
    EXPECT_THAT(resumedTable.calls, IsEmpty());
    EXPECT_EQ(Scores(resumed), Scores(game));
    EXPECT_EQ(resumed.Players[2].GameTeyakuCount, game.Players[2].GameTeyakuCount);
    EXPECT_EQ(resumed.SanbonMonth, game.SanbonMonth);
    EXPECT_EQ(TeyakuHyouBuild(resumed).hyou, table.teyakuHyous.at(0));

    TeyakuFukikesi(resumed, resumedTable);
    // Blowing out after a resume still returns the scores to their values before TeyakuStart paid.
    EXPECT_EQ(Scores(resumed), unpaid);
    EXPECT_EQ(resumedTable.teyakuHyous.at(0), table.teyakuHyous.at(0));
}

TEST(TeyakuRestore, NoTeyakuLeavesNoText) {
    Game game = test::AfterMonthReset();
    game.SanbonMonth = {"    ", "    ", "    "};
    test::FakeTable table(game);
    TeyakuRestore(game, table);
    EXPECT_THAT(game.SanbonMonth, ElementsAre("", "", ""));
}

}  // namespace
}  // namespace hana
