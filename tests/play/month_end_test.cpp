/*
 * Tests MonthEnd, which scores a finished month, fills a MonthResultSheet for the table, adds the
 * amounts to each player's Score and moves on to the next month or, after the twelfth, to the
 * game's end. Each test builds a MonthEndPorts fixture, captures cards or sets dekiyaku flags
 * directly, calls MonthEnd with an end kind and two player indices, and reads the one sheet shown.
 * Amounts are points at 12 to a kan, so 84 points show as 7貫, and a negative cell is red. Row,
 * Black and Red build expected cells so that sheets compare field by field.
 */
#include "play/month_end.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/kan_text.h"
#include "play/special_yaku.h"
#include "support/month_end_ports.h"
#include "support/pseudo_english.h"

namespace hana {

// Failures print a cell as its text and colour.
void PrintTo(const ResultCell& cell, std::ostream* os) {
    *os << '"' << cell.text << '"' << (cell.red ? " red" : "");
}
// Prints a row as its name followed by each cell, so a failed row comparison shows readable texts.
void PrintTo(const MonthResultRow& row, std::ostream* os) {
    *os << row.name << ":";
    for (const ResultCell& cell : row.amounts) {
        *os << ' ';
        PrintTo(cell, os);
    }
}

namespace {

using test::MonthEndPorts;

using Cells = std::array<ResultCell, kPlayers>;

// Builds the expected row in the sheet's field order, amounts first and then the name.
MonthResultRow Row(const char* name, Cells amounts) {
    return {amounts, name};
}
ResultCell Black(const char* text) {
    return {text, false};
}
ResultCell Red(const char* text) {
    return {text, true};
}

// Every card captured: 100, 90 and 74 points, no special yaku.
void CaptureWholeMonth(MonthEndPorts& m) {
    m.Capture(0, {0, 8, 28, 4, 12, 13, 17, 2, 3, 6, 7, 10, 11, 14, 15, 18, 19});
    m.Capture(1, {40, 44, 16, 20, 24, 21, 25, 22, 23, 26, 27, 30, 31, 34, 35, 38, 39});
    m.Capture(2, {29, 32, 36, 41, 1, 5, 9, 33, 37, 42, 43, 45, 46, 47});
}

// Every card captured and all three players at 88: the dealer's 総八.
void CaptureAllEightyEight(MonthEndPorts& m) {
    m.Capture(0, {0, 8, 28, 40, 10, 11, 15, 18, 19, 22, 23, 43});
    m.Capture(1, {44, 4, 12, 16, 20, 24, 13, 2, 3, 6, 7, 14, 26, 27, 30, 31, 34, 35, 38, 39});
    m.Capture(2, {29, 32, 36, 41, 1, 5, 9, 17, 21, 25, 33, 37, 42, 45, 46, 47});
}

// Player 0 declared sage on Aotan; player 2 beat it with Akatan.
void SageBeatenByAkatan(MonthEndPorts& m) {
    m.Capture(0, {21, 33, 37});
    m.game.Players[0].DekiyakuFlag[3] = true;
    m.game.Players[0].NewDekiyaku = {3, -1, -1, -1};
    m.Capture(2, {1, 5, 9});
    m.game.Players[2].DekiyakuFlag[4] = true;
    m.game.SageFlag = true;
    m.game.SagePlayer = 0;
}

// Player 2: 170 points; player 0: 17 chaff counting November's three.
void CaptureEightyOverAndSixteenChaff(MonthEndPorts& m) {
    m.Capture(2, {0, 8, 28, 44, 4, 12, 16, 20, 24, 29, 32, 1, 5, 9, 13});
    m.Capture(0, {40, 41, 42, 2, 3, 6, 7, 10, 11, 14, 15, 18, 19, 22, 23, 26, 27});
    m.Capture(1, {36, 17, 21, 25, 33, 37, 30, 31, 34, 35, 38, 39, 43, 45, 46, 47});
}

// Each MonthEnd call here shows exactly one sheet; this checks that and returns it.
const MonthResultSheet& Shown(const MonthEndPorts& m) {
    EXPECT_EQ(m.table.monthResults.size(), 1u);
    return m.table.monthResults.back();
}

TEST(MonthEnd, StopAtABigFieldWithRedRibbons) {
    MonthEndPorts m;
    m.game.BaRate = 2;
    m.Capture(1, {1, 5, 9});
    m.game.Players[1].DekiyakuFlag[4] = true;
    // Kind 3 with player 1 as maker: 赤短 is worth 84, doubled by BaRate 2 to 168 from each other
    // player, so player 1 gains 336 (28貫 0点) and each other player loses 168.
    MonthEnd(m.game, m.ports, 3, 1, -1);

    const MonthResultSheet& sheet = Shown(m);
    EXPECT_EQ(sheet.caption, "3月の結果");
    ASSERT_EQ(sheet.rows.size(), 1u);
    EXPECT_EQ(sheet.rows[0], Row("赤短", {Red("-7貫×2"), Black("14貫×2"), Red("-7貫×2")}));
    // A dekiyaku end counts no card points, so every card-point cell is a dash.
    EXPECT_EQ(sheet.torifudaScore, (Cells{Black("-"), Black("-"), Black("-")}));
    EXPECT_EQ(sheet.score, (Cells{Red("-14貫 0点"), Black("28貫 0点"), Red("-14貫 0点")}));
    // All players started at 0, so the running score equals this month's score.
    EXPECT_EQ(sheet.progressScore, sheet.score);
    EXPECT_EQ(sheet.endFlag, MonthEndFlag::DekiyakuEnd);
    EXPECT_FALSE(sheet.lastMonth);
    EXPECT_EQ(m.game.Players[1].Score, 336);
    EXPECT_EQ(m.game.Players[1].GameDekiyakuCount[4], 1);
    // The next month is dealt by player 1.
    EXPECT_EQ(m.game.OyaPlayer, 1);
    EXPECT_EQ(m.game.TukiNo, 4);
    EXPECT_EQ(m.game.GameState, kStatePlaying);
}

TEST(MonthEnd, MonthPlayedOutAtASmallField) {
    MonthEndPorts m;
    m.game.OyaPlayer = 2;
    CaptureWholeMonth(m);
    m.game.Players[0].Score = -20;
    // Kind 1 with no maker and no second player (-1, -1): the month was played out.
    MonthEnd(m.game, m.ports, 1, -1, -1);

    const MonthResultSheet& sheet = Shown(m);
    EXPECT_TRUE(sheet.rows.empty());
    // Card points are counted against 88: 100 - 88 = 12, 90 - 88 = 2 and 74 - 88 = -14, with a
    // leading space on values that are not negative.
    EXPECT_EQ(sheet.torifudaScore, (Cells{Black(" 12点"), Black(" 2点"), Red("-14点")}));
    EXPECT_EQ(sheet.score, (Cells{Black("1貫 0点"), Black("0貫 2点"), Red("-1貫 -2点")}));
    // Player 0 started at -20, so the running score is -20 + 12 = -8, shown as 0貫 -8点.
    EXPECT_EQ(sheet.progressScore, (Cells{Red("0貫 -8点"), Black("0貫 2点"), Red("-1貫 -2点")}));
    EXPECT_EQ(sheet.endFlag, MonthEndFlag::NoDekiyakuEnd);
    // The most card points (100) make player 0 the next dealer.
    EXPECT_EQ(m.game.OyaPlayer, 0);
    // Only TeyakuStart is called on the steps, which begins the next month.
    EXPECT_EQ(m.steps.calls, (std::vector<std::string>{"TeyakuStart"}));
}

TEST(MonthEnd, SageBeatenByAnotherPlayersDekiyaku) {
    MonthEndPorts m;
    SageBeatenByAkatan(m);
    MonthEnd(m.game, m.ports, 6, 0, 2);

    const MonthResultSheet& sheet = Shown(m);
    ASSERT_EQ(sheet.rows.size(), 3u);
    // Player 0's 青短 takes 84 from each other player, while player 2's 赤短 is paid in full by the
    // sage player: 168 from player 0 and nothing from player 1.
    EXPECT_EQ(sheet.rows[0], Row("青短", {Black("14貫"), Red("-7貫"), Red("-7貫")}));
    EXPECT_EQ(sheet.rows[1], Row("赤短", {Red("-14貫"), Black("0"), Black("14貫")}));
    // The penalty takes 84 from player 0 and splits it, 42 (3貫 6点) to each other player; the
    // totals -84, -42 and 126 sum to zero.
    EXPECT_EQ(sheet.rows[2],
              Row("下げ叩き", {Red("-7貫 0点"), Black("3貫 6点"), Black("3貫 6点")}));
    EXPECT_EQ(sheet.score, (Cells{Red("-7貫 0点"), Red("-3貫 -6点"), Black("10貫 6点")}));
    // The player who beat the sage deals next.
    EXPECT_EQ(m.game.OyaPlayer, 2);
    EXPECT_EQ(m.game.Players[0].GameDekiyakuCount[3], 1);
    EXPECT_EQ(m.game.Players[2].GameDekiyakuCount[4], 1);
}

TEST(MonthEnd, AllEightyEightIsASpecialEnd) {
    MonthEndPorts m;
    m.game.OyaPlayer = 1;
    m.game.BaRate = 2;
    CaptureAllEightyEight(m);
    m.game.SanbonMonth[1] = "04";  // 12, 13, 14 captured: a jump-in the special end drops
    MonthEnd(m.game, m.ports, 1, -1, -1);

    const MonthResultSheet& sheet = Shown(m);
    ASSERT_EQ(sheet.rows.size(), 1u);
    // The dealer, player 1, takes 120 from each other player, doubled to 240 by BaRate 2 (20貫×2).
    EXPECT_EQ(sheet.rows[0], Row("総八", {Red("-10貫×2"), Black("20貫×2"), Red("-10貫×2")}));
    // Every player holds 88, so every card-point cell is 0.
    EXPECT_EQ(sheet.torifudaScore, (Cells{Black("0"), Black("0"), Black("0")}));
    EXPECT_EQ(sheet.score, (Cells{Red("-20貫 0点"), Black("40貫 0点"), Red("-20貫 0点")}));
    EXPECT_EQ(sheet.endFlag, MonthEndFlag::NoDekiyakuEnd);
    EXPECT_EQ(m.game.OyaPlayer, 1);
    // Index 1 of GameSpecialCount counts 総八 for the dealer.
    EXPECT_EQ(m.game.Players[1].GameSpecialCount, (std::array<std::int16_t, 5>{0, 1, 0, 0, 0}));
    // The first call made on the steps is TeyakuFukikesi.
    EXPECT_EQ(m.steps.calls.front(), "TeyakuFukikesi");
}

TEST(MonthEnd, EightyOverAndSixteenChaffArePaidAsTheirRowsShow) {
    MonthEndPorts m;
    CaptureEightyOverAndSixteenChaff(m);
    // These ASSERTs confirm that the capture sets give the two special counts before MonthEnd
    // runs.
    ASSERT_EQ(TorifudaPoint(m.game, 2), 170);
    ASSERT_EQ(SuCount(m.game, 0), 17);
    MonthEnd(m.game, m.ports, 1, -1, -1);

    // 素十六 168 from each other player, 二八 144.
    const MonthResultSheet& sheet = Shown(m);
    ASSERT_EQ(sheet.rows.size(), 2u);
    EXPECT_EQ(sheet.rows[0], Row("素十六", {Black("28貫"), Red("-14貫"), Red("-14貫")}));
    EXPECT_EQ(sheet.rows[1], Row("二八", {Red("-12貫"), Red("-12貫"), Black("24貫")}));
    // Card points below 80 show a full-width dash; player 2's 170 shows as 170 - 88 = 82点 and is
    // not added to the score.
    EXPECT_EQ(sheet.torifudaScore, (Cells{Black("－"), Black("－"), Black("82点")}));
    // The score is the rows alone: 28 - 12 = 16貫, -14 - 12 = -26貫 and 24 - 14 = 10貫.
    EXPECT_EQ(sheet.score, (Cells{Black("16貫 0点"), Red("-26貫 0点"), Black("10貫 0点")}));
    // The last special row names the dealer.
    EXPECT_EQ(m.game.OyaPlayer, 2);
}

std::vector<std::string> RowNames(const MonthResultSheet& sheet) {
    std::vector<std::string> names;
    for (const MonthResultRow& row : sheet.rows) names.push_back(row.name);
    return names;
}

// In another language every text of the sheet is translated: the played-out month's
// points, a sage beaten, and a special end's card points, which show a dash below 80.
TEST(MonthEnd, EveryTextOfTheSheetIsTranslated) {
    // Installs the pseudo-English translator for this scope, so every text that MonthEnd builds
    // goes through translation.
    const test::PseudoEnglishScope english;
    const std::pair<const char*, void (*)(MonthEndPorts&)> cases[] = {
        {"played out", CaptureWholeMonth},
        {"sage beaten", SageBeatenByAkatan},
        {"special end", CaptureEightyOverAndSixteenChaff},
    };
    for (const auto& [name, deal] : cases) {
        MonthEndPorts m;
        m.game.PlayerNames = {"Hanako", "Sukesaburo", "Kakunoshin"};
        deal(m);
        const bool sage = m.game.SageFlag;
        // The sage case ends as kind 6 with player 0 as sage maker and player 2 as beater; the
        // other cases end as played-out months.
        MonthEnd(m.game, m.ports, sage ? 6 : 1, sage ? 0 : -1, sage ? 2 : -1);
        const MonthResultSheet& sheet = Shown(m);
        std::vector<std::string> texts{sheet.caption};
        for (int p = 0; p < kPlayers; ++p) {
            texts.insert(texts.end(), {sheet.torifudaScore[p].text, sheet.score[p].text,
                                       sheet.progressScore[p].text});
        }
        for (const MonthResultRow& row : sheet.rows) {
            texts.push_back(row.name);
            for (const ResultCell& cell : row.amounts) texts.push_back(cell.text);
        }
        // Any Japanese character left in a caption, cell or row name fails the case.
        for (const std::string& text : texts)
            EXPECT_FALSE(test::HasJapanese(text)) << name << ": " << text;
    }
}

TEST(MonthEnd, PlayedOutMonthShowsEscapeBeforeJumpIn) {
    MonthEndPorts m;
    CaptureWholeMonth(m);
    m.game.SanbonMonth[0] = "04";  // 12, 13, 14
    m.game.TeyakuFlags[0][6] = true;
    MonthEnd(m.game, m.ports, 1, -1, -1);

    const MonthResultSheet& sheet = Shown(m);
    EXPECT_EQ(RowNames(sheet), (std::vector<std::string>{"抜け役", "飛込み"}));
    EXPECT_EQ(sheet.rows[0].amounts, (Cells{Black("2貫"), Red("-1貫"), Red("-1貫")}));
    // Jump-in and escape each take 12 (1貫) from each other player. Player 0 gets 12 + 24 + 24 = 60
    // (5貫 0点), player 1 gets 2 - 24 = -22 (-1貫 -10点) and player 2 gets -14 - 24 = -38 (-3貫 -2点).
    EXPECT_EQ(sheet.score, (Cells{Black("5貫 0点"), Red("-1貫 -10点"), Red("-3貫 -2点")}));
}

TEST(MonthEnd, DekiyakuEndShowsTheDekiyakuThenEachJumpInThenEscape) {
    MonthEndPorts m;
    m.game.SanbonMonth[0] = "0103";
    m.game.TeyakuFlags[0][7] = true;
    m.Capture(0, {0, 1, 2, 8, 9, 10, 28, 40, 44, 21, 33, 37});
    m.game.Players[0].DekiyakuFlag[3] = true;
    MonthEnd(m.game, m.ports, 3, 0, -1);

    const MonthResultSheet& sheet = Shown(m);
    // On a dekiyaku end the order turns round: the dekiyaku first, then one jump-in per month
    // listed in SanbonMonth, then escape.
    EXPECT_EQ(RowNames(sheet), (std::vector<std::string>{"青短", "飛込み", "飛込み", "抜け役"}));
    EXPECT_EQ(sheet.rows[1].amounts, (Cells{Black("2貫"), Red("-1貫"), Red("-1貫")}));
    // 84 for 青短 and 36 for the three small ones from each other player.
    EXPECT_EQ(sheet.score, (Cells{Black("20貫 0点"), Red("-10貫 0点"), Red("-10貫 0点")}));
    // GameSpecialCount holds the two jump-ins at index 3 and the escape at index 4, and
    // GameDekiyakuCount holds the 青短 at index 3.
    EXPECT_EQ(m.game.Players[0].GameSpecialCount, (std::array<std::int16_t, 5>{0, 0, 0, 2, 1}));
    EXPECT_EQ(m.game.Players[0].GameDekiyakuCount, (std::array<std::int16_t, 5>{0, 0, 0, 1, 0}));
}

// kind is MonthEnd's end kind, and q and r are its two player arguments; r is -1 except in the
// sage-beaten case.
struct KindCase {
    const char* what;
    int kind, q, r;
    std::vector<int> flagsOfQ, flagsOfR;  // flags of q make up its NewDekiyaku too
    std::array<int, kPlayers> totals;
    int nextOya;
    const char* lastRow;
};

// Worked totals: stop takes 84 + 84 = 168 from each other player, and a withdrawn sage pays half,
// 42 each. In the sage-beaten case player 1 gets 240 for 七短, pays 168 to player 0 for 青短 and pays
// a 120 penalty split 60 each: 72 - 120 = -48, -120 + 168 + 60 = 108 and -120 + 60 = -60.
TEST(MonthEnd, EachDekiyakuEndKind) {
    const std::vector<KindCase> cases = {
        {"stop", 3, 2, -1, {3, 4}, {}, {-168, -168, 336}, 2, "赤短"},
        {"withdrawn sage", 4, 0, -1, {4}, {}, {84, -42, -42}, 0, "下げ取消"},
        {"sage player makes more", 5, 1, -1, {0, 1}, {}, {-264, 528, -264}, 1, "四光"},
        {"sage beaten", 6, 1, 0, {2}, {3}, {108, -48, -60}, 0, "下げ叩き"},
        {"pile exhausted under a sage", 7, 2, -1, {2}, {}, {-120, -120, 240}, 2, "七短"},
    };
    for (const KindCase& c : cases) {
        MonthEndPorts m;
        int n = 0;
        for (int v : c.flagsOfQ) {
            m.game.Players[c.q].DekiyakuFlag[v] = true;
            m.game.Players[c.q].NewDekiyaku[n++] = static_cast<std::int16_t>(v);
        }
        for (int v : c.flagsOfR) m.game.Players[c.r].DekiyakuFlag[v] = true;
        MonthEnd(m.game, m.ports, c.kind, c.q, c.r);

        const MonthResultSheet& sheet = Shown(m);
        for (int p = 0; p < kPlayers; ++p) {
            // Every player starts at 0, so the sheet's score text and the raw Score must both
            // equal the month's total.
            EXPECT_EQ(sheet.score[p].text, KanText(c.totals[p], true)) << c.what;
            EXPECT_EQ(m.game.Players[p].Score, c.totals[p]) << c.what;
        }
        EXPECT_EQ(m.game.OyaPlayer, c.nextOya) << c.what;
        ASSERT_FALSE(sheet.rows.empty()) << c.what;
        EXPECT_EQ(sheet.rows.back().name, c.lastRow) << c.what;
        EXPECT_EQ(sheet.endFlag, MonthEndFlag::DekiyakuEnd) << c.what;
    }
}

TEST(MonthEnd, AMonthOfManyRowsShowsThemAll) {
    MonthEndPorts m;
    for (int v : {1, 2, 3, 4}) m.game.Players[0].DekiyakuFlag[v] = true;
    m.game.Players[0].NewDekiyaku = {1, 2, 3, 4};
    for (int v : {0, 2, 3}) m.game.Players[1].DekiyakuFlag[v] = true;
    // Each hand was dealt three cards of two months whose first three it then took.
    m.Capture(0, {0, 1, 2, 4, 5, 6});
    m.Capture(1, {8, 9, 10, 12, 13, 14});
    m.Capture(2, {16, 17, 18, 20, 21, 22});
    m.game.SanbonMonth = {"0102", "0304", "0506"};
    // Kind 6 with player 0 as the sage maker and player 1 as the beater.
    MonthEnd(m.game, m.ports, 6, 0, 1);

    const MonthResultSheet& sheet = Shown(m);
    // Two jump-ins for each player, then 0's four, 1's three and the penalty.
    EXPECT_EQ(sheet.rows.size(), 14u);
    EXPECT_EQ(sheet.rows.back().name, "下げ叩き");
    // Player 1's flags 0, 2 and 3 are each counted once in GameDekiyakuCount.
    EXPECT_EQ(m.game.Players[1].GameDekiyakuCount, (std::array<std::int16_t, 5>{1, 0, 1, 1, 0}));
}

TEST(MonthEnd, ScoresStopAtTheSixteenBitLimit) {
    MonthEndPorts m;
    m.game.BaRate = 4;
    m.game.Players[0].Score = 32700;
    m.game.Players[1].Score = -32700;
    m.game.Players[0].DekiyakuFlag[0] = true;
    MonthEnd(m.game, m.ports, 3, 0, -1);
    // Flag 0 is worth 144, which BaRate 4 makes 576 from each of two players; 32700 + 1152 stops
    // at 32767 and -32700 - 576 at -32768.
    EXPECT_EQ(m.game.Players[0].Score, 32767);
    EXPECT_EQ(m.game.Players[1].Score, -32768);
    // The running score shows the value after it was stopped at the limit.
    EXPECT_EQ(Shown(m).progressScore[0].text, KanText(32767, true));
}

TEST(MonthEnd, TwelfthMonthWritesTheRecordAndEndsTheGame) {
    MonthEndPorts m;
    m.game.TukiNo = 12;
    m.game.Players[2].DekiyakuFlag[4] = true;
    m.table.recordRoomAnswers = {true};
    // The twelfth month ends the game; the record holds the final scores, 168 for player 2's 赤短
    // and -84 for each other player.
    MonthEnd(m.game, m.ports, 3, 2, -1);

    const MonthResultSheet& sheet = Shown(m);
    EXPECT_EQ(sheet.caption, "12月の結果");
    EXPECT_TRUE(sheet.lastMonth);
    EXPECT_EQ(m.records.writes, 1);
    EXPECT_EQ(m.records.scores, (std::array<std::int16_t, 3>{-84, -84, 168}));
    EXPECT_EQ(m.game.TukiNo, 13);
    EXPECT_EQ(m.game.GameState, kStateNoGame);
    ASSERT_EQ(m.table.gameResults.size(), 1u);
    EXPECT_EQ(m.table.gameResults[0].name[0], "格之進");
    // No deal after the last month; the table is cleared and the records room opens.
    EXPECT_TRUE(m.steps.calls.empty());
    const auto& calls = m.table.calls;
    const auto shown = std::find(calls.begin(), calls.end(), "GameResultShow");
    ASSERT_NE(shown, calls.end());
    // The month display is set to 0 after the game result has been shown.
    EXPECT_NE(std::find(shown, calls.end(), "TukiHyouzi 0月"), calls.end());
    EXPECT_EQ(calls.back(), "RecordRoomShow");
}

TEST(MonthEnd, EarlierMonthsWriteNoRecord) {
    MonthEndPorts m;
    m.game.TukiNo = 11;
    m.game.Players[2].DekiyakuFlag[4] = true;
    // Before the twelfth month no record is written and TukiNo simply moves on.
    MonthEnd(m.game, m.ports, 3, 2, -1);
    EXPECT_EQ(m.records.writes, 0);
    EXPECT_FALSE(Shown(m).lastMonth);
    EXPECT_EQ(m.game.TukiNo, 12);
    EXPECT_TRUE(m.table.gameResults.empty());
}

TEST(NextOya, MostPointsThenTheLightsBreakATie) {
    MonthEndPorts m;
    m.Capture(0, {8, 2});
    m.Capture(1, {0, 3});
    m.Capture(2, {6});
    EXPECT_EQ(NextOya(m.game), 1);  // 21 each: player 1 holds January's light
    m.Capture(2, {44, 7});
    EXPECT_EQ(NextOya(m.game), 2);
    EXPECT_EQ(OyaTieBreak(m.game, 2, 0), 0);  // March's light comes before December's
    MonthEndPorts none;
    none.Capture(1, {2});
    none.Capture(2, {3});
    EXPECT_EQ(NextOya(none.game), 0);  // neither holds a light
}

}  // namespace
}  // namespace hana
