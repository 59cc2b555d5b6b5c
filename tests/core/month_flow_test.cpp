/*
 * Tests for the month-end flow. TorifudaNarabiGet gathers the three players' captured cards into
 * one 48-card deck. NextMonth either deals that gathered deck after a light shuffle or starts
 * again from a freshly shuffled deck. GameResultCompute ranks the final scores, and GameEnd shows
 * the result and clears the table. Each test queues exactly the random draws the code makes and
 * checks that the queue ends empty.
 */
#include "core/month_flow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <vector>

#include "support/month_end_ports.h"
#include "support/scripted_random.h"

namespace hana {
namespace {

using test::MonthEndPorts;

// Players 0, 1 and 2 hold months 1-4, 5-8 and 9-12.
void CaptureByThirds(MonthEndPorts& m) {
    for (int p = 0; p < kPlayers; ++p) {
        std::vector<FudaCode> cards(16);
        // Player p gets codes 16p to 16p+15, so every card is captured exactly once.
        std::iota(cards.begin(), cards.end(), static_cast<FudaCode>(16 * p));
        TorifudaStore(m.game, p, cards);
    }
}

TEST(TorifudaNarabiGet, PlayerByPlayerLightsAnimalsRibbonsChaffInCaptureOrder) {
    MonthEndPorts m;
    CaptureByThirds(m);
    Deck deck{};
    ASSERT_EQ(TorifudaNarabiGet(m.game, deck), 48);
    const std::vector<FudaCode> first(deck.begin(), deck.begin() + 16);
    // Player 0's cards come out in this order: lights 0 and 8, animals 4 and 12, ribbons 1, 5, 9
    // and 13, then the chaff, with each group in code order.
    EXPECT_EQ(first, (std::vector<FudaCode>{0, 8, 4, 12, 1, 5, 9, 13, 2, 3, 6, 7, 10, 11, 14, 15}));
    EXPECT_EQ(deck[16], 28);  // player 1's light
    // Sorting must give 0 to 47, so no card is lost or repeated.
    Deck sorted = deck;
    std::sort(sorted.begin(), sorted.end());
    for (int c = 0; c < kDeckSize; ++c) EXPECT_EQ(sorted[c], c);
}

struct NextMonthPorts : MonthEndPorts {
    test::ScriptedRandom scripted;
    // scripted is declared before this member, so it exists when the Ports is built. NextMonth
    // then draws from the queue while sharing the base's other fakes.
    Ports scriptedPorts{table, scripted, settings, steps, records};
};

TEST(NextMonth, PlayedOutMonthPassesItsCardsOnLightlyShuffled) {
    NextMonthPorts m;
    CaptureByThirds(m);
    m.game.TukiNo = 4;
    m.game.OyaPlayer = 0;
    m.scripted.PushInt(0, 4);   // the one-in-four light shuffle
    // A draw of 0 out of 16 gives the fewest swaps, five. The ten position draws of 0 each swap
    // slot 0 with itself.
    m.scripted.PushInt(0, 16);  // five swaps
    for (int i = 0; i < 10; ++i) m.scripted.PushInt(0, 48);
    m.scripted.PushInt(0, 48);  // no cut
    NextMonth(m.game, m.scriptedPorts, MonthEndFlag::NoDekiyakuEnd);

    EXPECT_TRUE(m.scripted.Empty());
    // The shuffle changed nothing, so the human gets the first seven gathered cards, in the order
    // checked above.
    EXPECT_EQ(m.game.Players[0].Tefuda, (std::array<FudaCode, 7>{0, 8, 4, 12, 1, 5, 9}));
    EXPECT_EQ(m.game.GameState, kStatePlaying);
    const auto calls = m.table.Take();
    EXPECT_EQ(
        std::vector<std::string>(calls.begin(), calls.begin() + 7),
        (std::vector<std::string>{"MainWindow disabled", "OyaMark(0) hidden", "OyaMark(1) hidden",
                                  "OyaMark(2) hidden", "OyaMark(0) shown", "TukiHyouzi 4月",
                                  "ProgressResult あなた： 0貫 0点    助三郎： 0貫 0点    "
                                  "格之進： 0貫 0点"}));
    EXPECT_EQ(calls.back(), "MainWindow enabled");
    // With the human as dealer 0, no computer dealer play follows.
    EXPECT_EQ(m.steps.calls, (std::vector<std::string>{"TeyakuStart"}));
}

TEST(NextMonth, OtherEndsAndShortGatheringsStartFromAFreshDeck) {
    for (bool dekiyakuEnd : {true, false}) {
        NextMonthPorts m;
        CaptureByThirds(m);
        // A 47-card gathering is not reused, just as a month ended with MonthEndFlag::DekiyakuEnd
        // is not.
        if (!dekiyakuEnd) m.game.Players[2].ToriKasu[0] = kNoFuda;  // one card short
        // No one-in-four draw is queued for the fresh deck's full shuffle. With cut 0 the deck
        // stays in code order.
        for (int i = 0; i < 1000; ++i) m.scripted.PushInt(0, 48);   // 500 swaps in place
        m.scripted.PushInt(0, 48);
        NextMonth(m.game, m.scriptedPorts,
                  dekiyakuEnd ? MonthEndFlag::DekiyakuEnd : MonthEndFlag::NoDekiyakuEnd);
        EXPECT_TRUE(m.scripted.Empty());
        EXPECT_EQ(m.game.Players[0].Tefuda, (std::array<FudaCode, 7>{0, 1, 2, 3, 4, 5, 6}));
    }
}

struct RankCase {
    std::array<std::int16_t, 3> scores;
    GameResultSheet sheet;
};

TEST(GameResultCompute, RanksNamesAndScores) {
    // Scores convert at 12 points per 貫, with the sign kept on both parts: 30 is "2貫 6点", 100 is
    // "8貫 4点" and -40 is "-3貫 -4点". Tied players share a rank and the next rank is skipped. Names
    // run from the best score down, with ties in player order. When all scores are equal, only the
    // draw entry is filled.
    const std::vector<RankCase> cases = {
        {{30, 30, 10},
         {{"１着：", "１着：", "３着："},
          {"あなた", "助三郎", "格之進"},
          {"2貫 6点", "2貫 6点", "0貫 10点"}}},
        {{10, 30, 30},
         {{"１着：", "１着：", "３着："},
          {"助三郎", "格之進", "あなた"},
          {"2貫 6点", "2貫 6点", "0貫 10点"}}},
        {{5, 40, 5},
         {{"１着：", "２着：", "２着："},
          {"助三郎", "あなた", "格之進"},
          {"3貫 4点", "0貫 5点", "0貫 5点"}}},
        {{-40, -5, -5},
         {{"１着：", "１着：", "３着："},
          {"助三郎", "格之進", "あなた"},
          {"0貫 -5点", "0貫 -5点", "-3貫 -4点"}}},
        {{-14, 100, 7},
         {{"１着：", "２着：", "３着："},
          {"助三郎", "格之進", "あなた"},
          {"8貫 4点", "0貫 7点", "-1貫 -2点"}}},
        {{7, 7, 7}, {{"", "", ""}, {"引き分け", "", ""}, {"", "", ""}}},
    };
    for (const RankCase& c : cases) {
        MonthEndPorts m;
        for (int p = 0; p < kPlayers; ++p) m.game.Players[p].Score = c.scores[p];
        const GameResultSheet sheet = GameResultCompute(m.game);
        EXPECT_EQ(sheet.rank, c.sheet.rank) << c.scores[0] << " " << c.scores[1];
        EXPECT_EQ(sheet.name, c.sheet.name) << c.scores[0] << " " << c.scores[1];
        EXPECT_EQ(sheet.score, c.sheet.score) << c.scores[0] << " " << c.scores[1];
    }
}

TEST(GameEnd, ShowsTheResultThenLeavesAnIdleTable) {
    for (bool recordRoom : {false, true}) {
        MonthEndPorts m;
        m.game.TukiNo = 13;
        m.game.Players[1].Score = 30;
        m.table.recordRoomAnswers = {recordRoom};
        GameEnd(m.game, m.ports);

        // The game goes idle but keeps its month number and scores; only the display shows 0月 and
        // zero scores.
        EXPECT_EQ(m.game.GameState, kStateNoGame);
        EXPECT_EQ(m.game.TukiNo, 13);
        EXPECT_EQ(m.game.Players[1].Score, 30);
        const auto& calls = m.table.calls;
        ASSERT_GE(calls.size(), 4u);
        EXPECT_EQ(calls[0], "TukiHyouzi 終了");
        EXPECT_EQ(calls[1],
                  "ProgressResult あなた： 0貫 0点    助三郎： 2貫 6点    格之進： 0貫 0点");
        EXPECT_EQ(calls[2], "GameResultShow");
        EXPECT_NE(std::find(calls.begin(), calls.end(), "TukiHyouzi 0月"), calls.end());
        EXPECT_EQ(calls.back() == "RecordRoomShow", recordRoom);
    }
}

}  // namespace
}  // namespace hana
