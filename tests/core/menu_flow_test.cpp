/*
 * Drives the menu flow against scripted dialogs, an in-memory progress file and a recording fake
 * table. Resuming must load the saved fields, clear the table, redraw each part in a fixed order,
 * clear the saved flag and disable the resume item, while a load error leaves table and game
 * untouched. Ending the program asks to save only in the playing state, and a Cancel or a failed
 * save keeps the program running. Several expected call lists are built by running FakeTable
 * itself, so they follow its wording rather than copying it.
 */
#include "core/menu_flow.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "core/kan_text.h"
#include "core/table_clear.h"
#include "support/fake_table.h"
#include "support/month_game.h"

namespace hana {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// The questions answered from a script; every question and message is recorded in `log`,
// alongside the file operations.
class ScriptedMenu : public MenuDialogs, public ProgressFile {
  public:
    // Both interfaces write to this one log, so a test sees dialogs and file operations in their
    // true order.
    std::vector<std::string> log;
    // Each question takes the front answer, so a case must queue exactly one answer per question
    // it expects.
    std::deque<SaveAnswer> saveAnswers;
    std::optional<Game> saved;  // the saved game the file holds
    // What ProgressCheck reports: set by a successful save and cleared by a successful clear, as a
    // file's flag would be.
    bool savedFlag = false;
    // An empty string means success; a non-empty one is returned as the failure text and the
    // operation then changes nothing.
    std::string loadError, saveError, clearError;

    // The comma operator logs first, then returns the scripted answer.
    bool SavedDataWarning() override { return Log("SavedDataWarning"), okAnswer; }
    bool RunningGameWarning() override { return Log("RunningGameWarning"), okAnswer; }
    SaveAnswer SaveQuestion() override {
        Log("SaveQuestion");
        const SaveAnswer answer = saveAnswers.front();
        saveAnswers.pop_front();
        return answer;
    }
    void SetResumeItemEnabled(bool enabled) override {
        Log(enabled ? "ResumeItem enabled" : "ResumeItem disabled");
    }
    void FileError(const std::string& text) override { Log("FileError " + text); }

    bool ProgressCheck() override { return savedFlag; }
    std::string ProgressSave(const Game& game) override {
        Log("ProgressSave");
        if (saveError.empty()) {
            saved = game;
            savedFlag = true;
        }
        return saveError;
    }
    std::string ProgressLoad(Game& game) override {
        Log("ProgressLoad");
        if (loadError.empty()) {
            // Only the saved fields come back; the rest stays as the program holds it.
            const Game& s = *saved;
            game.Players = s.Players;
            game.BafudaCode = s.BafudaCode;
            game.YamafudaCode = s.YamafudaCode;
            game.YamaCount = s.YamaCount;
            game.OyaPlayer = s.OyaPlayer;
            game.TukiNo = s.TukiNo;
            game.BaRate = s.BaRate;
            game.PrevBaRate = s.PrevBaRate;
            game.SageFlag = s.SageFlag;
            game.SagePlayer = s.SagePlayer;
            game.TeyakuFlags = s.TeyakuFlags;
            game.SanbonMonth = s.SanbonMonth;
        }
        return loadError;
    }
    std::string ProgressClear() override {
        Log("ProgressClear");
        if (clearError.empty()) savedFlag = false;
        return clearError;
    }

    // The answer both warning dialogs give.
    bool okAnswer = true;

  private:
    void Log(std::string line) { log.push_back(std::move(line)); }
};

// The sage label comes from the dekiyaku names; the teyaku table is rebuilt last but one.
class RecordingSteps : public ResumeSteps {
  public:
    explicit RecordingSteps(test::FakeTable& table) : table_(table) {}
    // Joins the entries other than -1 with '､', naming 3 and 4 as 青短 and 赤短, so SavedMonth's {3,
    // 4} yields 青短､赤短.
    std::string NewDekiyakuNames(const Game& game, int player) override {
        std::string names;
        for (std::int16_t k : game.Players[player].NewDekiyaku) {
            if (k == -1) continue;
            if (!names.empty()) names += "､";
            names += k == 3 ? "青短" : k == 4 ? "赤短" : "役" + std::to_string(k);
        }
        return names;
    }
    void TeyakuRestore(Game& game, Table&) override {
        // Writes into the table's call list, not a list of its own, so its place among the drawing
        // calls can be checked; player 0's SanbonMonth shows it saw the loaded game.
        table_.calls.push_back("TeyakuRestore " + game.SanbonMonth[0]);
    }

  private:
    test::FakeTable& table_;
};

// A month in play as it might be saved: player 1 deals month 7 at a doubled field level.
Game SavedMonth(int sagePlayer) {
    Game game = test::AfterMonthReset();
    game.PlayerNames = {"花子", "助三郎", "格之進"};
    game.OyaPlayer = 1;
    game.TukiNo = 7;
    game.BaRate = 2;
    game.PrevBaRate = 2;
    // The scores sum to zero and show as -2貫 -6点, 1貫 6点 and 1貫 0点, since 18 = 12 + 6 and 12 = 12 +
    // 0.
    game.Players[0].Score = -30;
    game.Players[1].Score = 18;
    game.Players[2].Score = 12;
    game.Players[0].Tefuda = {4, -1, 9, -1, 30, 31, -1};
    game.BafudaCode[13] = 44;  // a card beyond the twelve first slots
    game.YamaCount = 12;
    game.SagePlayer = static_cast<std::int16_t>(sagePlayer);
    game.SageFlag = sagePlayer != -1;
    // Only the sage player's NewDekiyaku is set, so the sage label names 青短､赤短.
    if (sagePlayer != -1) game.Players[sagePlayer].NewDekiyaku = {3, 4, -1, -1};
    game.SanbonMonth = {"0507", "    ", "    "};
    return game;
}

struct MenuFlowTest : ::testing::Test {
    Game game;
    test::FakeTable table{game};
    ScriptedMenu menu;
    RecordingSteps steps{table};

    void SetUp() override {
        game.PlayerNames = {"花子", "助三郎", "格之進"};
        game.GameState = kStateNoGame;
        // Every plan starts active so the resume test can see each one switched off.
        for (ComPlanRecord& plan : game.ComPlan) plan.Active = true;
    }
};

TEST_F(MenuFlowTest, ResumeRebuildsTheWholeTableThenClearsTheSavedGame) {
    menu.saved = SavedMonth(0);
    menu.savedFlag = true;

    ASSERT_TRUE(SavedGameResume(game, table, menu, menu, steps));

    // The expected prefix is whatever TableClear sends to a fresh FakeTable, so this test follows
    // TableClear instead of repeating its calls.
    test::FakeTable expectedClear(game);
    TableClear(game, expectedClear);
    std::vector<std::string> expected = expectedClear.calls;
    // For each player the sage label is cleared first, then that player's captured cards are
    // drawn; only the first call of a lone TorifudaDraw is kept.
    for (int p = 0; p < kPlayers; ++p) {
        test::FakeTable one(game);
        one.TorifudaDraw(p);
        expected.push_back("SageState(" + std::to_string(p) + ") ");
        expected.push_back(one.calls[0]);
    }
    // Field and hand are drawn from the loaded game on a separate table, so their exact lines are
    // taken from FakeTable too.
    test::FakeTable draws(game);
    draws.BafudaDraw();
    draws.TefudaDraw();
    const std::vector<std::string> tail = {
        "SageCanButton disabled",
        "OyaMark(1) shown",
        "TukiHyouzi 7月",
        "ProgressResult 花子： -2貫 -6点    助三郎： 1貫 6点    格之進： 1貫 0点",
        draws.calls[0],
        draws.calls[1],
        "ComTefudaBlank",
        "YamafudaBack",
        "Oddslabel(0) 大場二代しばり",
        "Oddslabel(1) ×2",
        "SageState(0) 青短､赤短 下げ",
        "SageCanButton enabled",
        "TeyakuRestore 0507",
    };
    expected.insert(expected.end(), tail.begin(), tail.end());
    EXPECT_THAT(table.calls, ElementsAreArray(expected));
    // Card 44 sits in field slot 13, so it appearing shows that slots past the first twelve are
    // drawn.
    EXPECT_THAT(draws.calls[0], ::testing::HasSubstr(" 44 "));

    EXPECT_EQ(game.GameState, kStatePlaying);
    for (const ComPlanRecord& plan : game.ComPlan) EXPECT_FALSE(plan.Active);
    // The load comes before the clear, so a failed load never wipes the saved game.
    EXPECT_THAT(menu.log, ElementsAre("ProgressLoad", "ProgressClear", "ResumeItem disabled"));
    EXPECT_FALSE(menu.savedFlag);
}

TEST_F(MenuFlowTest, SageLabelAndButtonFollowTheSagePlayer) {
    struct Case {
        int sagePlayer;
        std::vector<std::string> sageLines;  // every line after the field level
    };
    const Case cases[] = {
        {-1, {}},
        {0, {"SageState(0) 青短､赤短 下げ", "SageCanButton enabled"}},
        {2, {"SageState(2) 青短､赤短 下げ"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sagePlayer);
        table.calls.clear();
        game.GameState = kStateNoGame;
        menu.saved = SavedMonth(c.sagePlayer);
        ASSERT_TRUE(SavedGameResume(game, table, menu, menu, steps));
        auto level = std::find(table.calls.begin(), table.calls.end(), "Oddslabel(1) ×2");
        ASSERT_NE(level, table.calls.end());
        // The last call, TeyakuRestore, is cut off: a sage of any player gets the label, but the
        // button is enabled only when the sage is player 0.
        std::vector<std::string> after(level + 1, table.calls.end() - 1);
        EXPECT_EQ(after, c.sageLines);
    }
}

TEST_F(MenuFlowTest, SmallFieldShowsNoRate) {
    Game month = SavedMonth(-1);
    month.BaRate = 1;
    month.PrevBaRate = 1;
    menu.saved = month;
    ASSERT_TRUE(SavedGameResume(game, table, menu, menu, steps));
    std::vector<std::string> odds;
    for (const std::string& line : table.calls) {
        if (line.rfind("Oddslabel", 0) == 0) odds.push_back(line);
    }
    // The two empty ones come from clearing what an earlier game left.
    EXPECT_THAT(odds, ElementsAre("Oddslabel(0) ", "Oddslabel(1) ", "Oddslabel(0) 小場"));
}

TEST_F(MenuFlowTest, DamagedSavedGameLeavesTableIdleAndFileAsItIs) {
    menu.saved = SavedMonth(0);
    menu.savedFlag = true;
    menu.loadError = "保存されたゲームのデータが壊れています。";
    // The copy lets the test show that a failed load changed nothing in the game.
    const Game before = game;

    EXPECT_FALSE(SavedGameResume(game, table, menu, menu, steps));

    // No table call at all: the load is tried before the table is cleared.
    EXPECT_THAT(table.calls, IsEmpty());
    EXPECT_EQ(game.GameState, kStateNoGame);
    EXPECT_EQ(game.TukiNo, before.TukiNo);
    EXPECT_TRUE(game.ComPlan[0].Active);
    EXPECT_THAT(menu.log, ElementsAre("ProgressLoad", "FileError " + menu.loadError));
    EXPECT_TRUE(menu.savedFlag);
}

TEST_F(MenuFlowTest, UnwritableFlagStillEndsTheResumeOnceWithAMessage) {
    menu.saved = SavedMonth(-1);
    menu.savedFlag = true;
    menu.clearError = "ファイルに書き込めません。";
    // A failed clear still counts as a resume: the state is playing, and the error comes only
    // after the resume item is disabled, while the file's flag stays set.
    ASSERT_TRUE(SavedGameResume(game, table, menu, menu, steps));
    EXPECT_EQ(game.GameState, kStatePlaying);
    EXPECT_THAT(menu.log, ElementsAre("ProgressLoad", "ProgressClear", "ResumeItem disabled",
                                      "FileError " + menu.clearError));
}

TEST_F(MenuFlowTest, ProgramEndInEachState) {
    struct Case {
        std::int16_t state;
        std::optional<SaveAnswer> answer;
        bool saveFails;
        bool ends;
        std::vector<std::string> log;
    };
    const std::string failure = "保存できませんでした。";
    const Case cases[] = {
        {kStateNoGame, {}, false, true, {}},
        {kStatePlaying, SaveAnswer::Yes, false, true, {"SaveQuestion", "ProgressSave"}},
        {kStatePlaying, SaveAnswer::No, false, true, {"SaveQuestion"}},
        {kStatePlaying, SaveAnswer::Cancel, false, false, {"SaveQuestion"}},
        {kStatePlaying,
         SaveAnswer::Yes,
         true,
         false,
         {"SaveQuestion", "ProgressSave", "FileError " + failure}},
        {kStateTurnCycle, {}, false, false, {}},
        {kStateChooseField, {}, false, false, {}},
    };
    for (const Case& c : cases) {
        // The row index is found from the pointer difference into the case array.
        SCOPED_TRACE(::testing::Message() << "state " << c.state << " row " << (&c - cases));
        ScriptedMenu fresh;
        // Rows without an answer queue nothing, so any question asked in them would read an empty
        // queue.
        if (c.answer) fresh.saveAnswers.push_back(*c.answer);
        if (c.saveFails) fresh.saveError = failure;
        game.GameState = c.state;
        EXPECT_EQ(ProgramEndConfirm(game, fresh, fresh), c.ends);
        EXPECT_EQ(fresh.log, c.log);
        // Only the Yes row whose save works logs two lines, so the saved flag must be set in that
        // row and no other.
        EXPECT_EQ(fresh.savedFlag, c.log.size() == 2);
    }
}

}  // namespace
}  // namespace hana
