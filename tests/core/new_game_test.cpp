/*
 * Tests for starting a new game. OyaKimeStart picks the dealer by shuffling four face-down cards,
 * then takes the human's click and scripted draws for the two computer players. NewGame clears the
 * table, picks the dealer, resets the game totals and deals the first month through the steps
 * interface. Each test queues exactly the random draws the code makes and checks that the queue
 * ends empty.
 */
#include "core/new_game.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/fake_table.h"
#include "support/scripted_random.h"

namespace hana {
namespace {

using ::testing::ElementsAre;

struct OyaKimeCase {
    std::vector<std::pair<int, int>> swaps;  // the ten exchanges, (0, 0) for the rest
    int pick;
    std::vector<int> draws;  // the computer players' draws, repeats included
    int dealer;
};

// Each exchange takes two draws out of 4. Exchanges missing from swaps are padded with (0, 0),
// which swaps a card with itself.
void ScriptOyaKime(test::ScriptedRandom& random, const OyaKimeCase& c) {
    for (int i = 0; i < 10; ++i) {
        const auto [x, y] = i < static_cast<int>(c.swaps.size()) ? c.swaps[i] : std::pair{0, 0};
        random.PushInt(x, 4);
        random.PushInt(y, 4);
    }
    // A computer draw that hits a card already taken is drawn again, so the repeats stay in the
    // queue.
    for (int d : c.draws) random.PushInt(d, 4);
}

TEST(OyaKime, LowestDrawnValueDealsAndDrawnCardsAreNeverDrawnAgain) {
    // Starting from values 0 1 2 3, the swaps (0, 1), (0, 2) and (2, 3) give 2 0 3 1. In the last
    // case, the values stay in order: the human takes value 3 and player 1 draws value 0 at card
    // 0.
    const OyaKimeCase cases[] = {
        // Values 2 0 3 1: the light lies under card 1, which nobody draws; the human's
        // value 1 wins. Player 1 redraws the human's card, player 2 both drawn ones.
        {{{0, 1}, {0, 2}, {2, 3}}, 3, {3, 0, 3, 0, 2}, 0},
        {{}, 2, {1, 0}, 2},  // values in order: player 2 draws the light
        {{}, 3, {0, 1}, 1},
    };
    for (const OyaKimeCase& c : cases) {
        SCOPED_TRACE(c.pick);
        Game game;
        game.PlayerNames = {"あなた", "助三郎", "格之進"};
        test::FakeTable table(game);
        test::ScriptedRandom random;
        ScriptOyaKime(random, c);
        table.oyaKimeClicks = {c.pick};
        OyaKimeStart(game, table, random);
        EXPECT_EQ(game.OyaPlayer, c.dealer);
        EXPECT_TRUE(random.Empty());
        // OyaKimeStart reseeds the source twice.
        EXPECT_EQ(random.reseeds, 2);
    }
}

TEST(OyaKime, CardsTurnedWithPausesThenTheMessage) {
    Game game;
    game.PlayerNames = {"あなた", "助三郎", "格之進"};
    game.DisplayWait = 0.5;
    test::FakeTable table(game);
    test::ScriptedRandom random;
    ScriptOyaKime(random, {{{0, 1}, {0, 2}, {2, 3}}, 3, {3, 0, 3, 0, 2}, 0});
    table.oyaKimeClicks = {3};
    OyaKimeStart(game, table, random);

    EXPECT_EQ(game.OyaKimeFuda, (std::array<std::int16_t, 4>{2, 0, 3, 1}));
    // Each OyaKimeFudaShow gives the card position and then its value. The pause after the human's
    // card is 1, and after player 1's card it is the DisplayWait of 0.5.
    EXPECT_THAT(table.Take(),
                ElementsAre("OyaKimeShow", "OyaKimeFudaShow 3 1", "OyaKimePlayer(3) あなた",
                            "TimeWait 1", "OyaKimeFudaShow 0 2", "OyaKimePlayer(0) 助三郎",
                            "TimeWait 0.5", "OyaKimeFudaShow 2 3", "OyaKimePlayer(2) 格之進",
                            "OyaKimeMessage あなたが親です", "OyaKimeClose"));
}

class RecordingSteps final : public MonthSteps {
  public:
    explicit RecordingSteps(test::FakeTable& table) : table_(table) {}
    // The "step" prefix keeps these entries apart from the display calls in the same record.
    void TeyakuStart(Game&) override { table_.calls.push_back("step TeyakuStart"); }
    void ComOyaPlay(Game& game) override {
        table_.calls.push_back("step ComOyaPlay " + std::to_string(game.OyaPlayer));
    }
    void TeyakuFukikesi(Game&) override { table_.calls.push_back("step TeyakuFukikesi"); }

  private:
    test::FakeTable& table_;
};

TEST(NewGame, ClearsDrawsTheDealerResetsTheGameAndDealsTheFirstMonth) {
    Game game;
    game.PlayerNames = {"あなた", "助三郎", "格之進"};
    game.GameState = kStateNoGame;
    game.TukiNo = 13;
    game.PrevBaRate = 4;
    // Totals left over from a finished game, all of which must come back as zero.
    for (PlayerRecord& rec : game.Players) {
        rec.Score = 55;
        rec.GameDekiyakuCount.fill(1);
        rec.GameSpecialCount.fill(2);
        rec.GameTeyakuCount.fill(3);
    }
    test::FakeTable table(game);
    test::ScriptedRandom random;
    // The human's pick 3 has value 3 and player 1 draws card 0, value 0, so player 1 deals; player
    // 2 takes card 1.
    ScriptOyaKime(random, {{}, 3, {0, 1}, 1});                    // player 1 deals
    // No one-in-four draw is queued, so the first month gets the full shuffle. With 500 self-swaps
    // and cut 0, the deck stays in code order and the human's first card is 0.
    for (int i = 0; i < 1001; ++i) random.PushInt(0, kDeckSize);  // deck in order, cut 0
    table.oyaKimeClicks = {3};
    RecordingSteps steps(table);
    MemorySettings settings;
    NoRecords records;
    Ports ports{table, random, settings, steps, records};

    NewGame(game, ports);

    const std::vector<std::string> calls = table.Take();
    ASSERT_GE(calls.size(), 4u);
    EXPECT_EQ(calls.front(), "MainWindow disabled");
    EXPECT_EQ(calls.back(), "MainWindow enabled");
    // Index of the first matching call, or calls.size() when there is none.
    const auto at = [&calls](const std::string& line) {
        return std::find(calls.begin(), calls.end(), line) - calls.begin();
    };
    // Cleared (zero score line) before the dealer is drawn, marked and the month named
    // before the deal, the month's steps after it.
    EXPECT_LT(at("TukiHyouzi 0月"), at("OyaKimeShow"));
    EXPECT_LT(at("OyaKimeClose"), at("OyaMark(1) shown"));
    EXPECT_LT(at("OyaMark(1) shown"), at("TukiHyouzi １月"));
    EXPECT_LT(at("TukiHyouzi １月"), at("YamafudaBack"));
    // The field holds cards 21 to 26, none of them a light, so the carried binding of 4 alone
    // makes it 絶場.
    EXPECT_LT(at("Oddslabel(0) 絶場"), at("step TeyakuStart"));  // binding carried in
    EXPECT_EQ(at("step ComOyaPlay 1"), at("step TeyakuStart") + 1);
    // Only the closing "MainWindow enabled" follows the dealer's play.
    EXPECT_EQ(at("step ComOyaPlay 1") + 2, static_cast<long>(calls.size()));

    EXPECT_EQ(game.GameState, kStatePlaying);
    EXPECT_EQ(game.TukiNo, 1);
    EXPECT_EQ(game.OyaPlayer, 1);
    // 48 cards less 21 in hands and 6 on the field.
    EXPECT_EQ(game.YamaCount, 21);
    EXPECT_EQ(game.Players[0].Tefuda[0], 0);
    for (const PlayerRecord& rec : game.Players) {
        EXPECT_EQ(rec.Score, 0);
        EXPECT_THAT(rec.GameDekiyakuCount, ::testing::Each(0));
        EXPECT_THAT(rec.GameSpecialCount, ::testing::Each(0));
        EXPECT_THAT(rec.GameTeyakuCount, ::testing::Each(0));
    }
    EXPECT_TRUE(random.Empty());
}

}  // namespace
}  // namespace hana
