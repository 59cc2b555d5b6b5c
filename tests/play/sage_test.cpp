/*
 * Exercises SageStep and SageCanButtonClick. SageStep runs after a player's capture and decides
 * whether a newly made dekiyaku stops the month; SageCanButtonClick withdraws the human's standing
 * sage. MonthEndPorts supplies a game, a recording fake table with scripted sage answers, and a
 * random source that counts its draws; Capture adds cards to a player's captures. The human is
 * asked through SageAsk, while a computer decides by a scripted draw out of 3. A stopped month
 * appears as a month result whose row names, scores and next dealer are checked. Within one case,
 * state from an earlier SageStep carries into the next call.
 */
#include "play/sage.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/month_end_ports.h"

namespace hana {
namespace {

using test::MonthEndPorts;

// True when the fake table recorded exactly this call line at any point.
bool Called(const MonthEndPorts& m, const std::string& line) {
    const auto& calls = m.table.calls;
    return std::find(calls.begin(), calls.end(), line) != calls.end();
}

std::vector<std::string> RowNames(const MonthEndPorts& m) {
    std::vector<std::string> names;
    // at(0) throws when no month result was shown, so a missing result fails the test instead of
    // reading past the end.
    for (const MonthResultRow& row : m.table.monthResults.at(0).rows) names.push_back(row.name);
    return names;
}

TEST(SageStep, NothingNewGoesOn) {
    MonthEndPorts m;
    // With nine cards left in the pile play can continue, so a made dekiyaku leads to a question;
    // the empty-pile case below stops without one.
    m.game.YamaCount = 9;
    m.Capture(0, {1, 5});
    // Two red ribbons make no dekiyaku, so nothing is asked, drawn or shown, and false lets play
    // go on.
    EXPECT_FALSE(SageStep(m.game, m.ports, 0));
    EXPECT_TRUE(m.table.calls.empty());
    EXPECT_EQ(m.random.drawn, 0);
}

TEST(SageStep, HumanAnswersNoAndTheMonthStops) {
    MonthEndPorts m;
    m.game.YamaCount = 9;
    m.Capture(0, {1, 5, 9});
    // The scripted answer false declines the sage, so SageStep returns true and the month ends on
    // 赤短.
    m.table.sageAnswers = {false};
    EXPECT_TRUE(SageStep(m.game, m.ports, 0));
    EXPECT_EQ(m.table.calls.at(0), "SageAsk 「赤短」ができました。\n下げますか？");
    EXPECT_EQ(RowNames(m), (std::vector<std::string>{"赤短"}));
    EXPECT_EQ(m.game.Players[0].Score, 168);
    // The player who stopped the month becomes the dealer, as the other stopping cases also
    // expect.
    EXPECT_EQ(m.game.OyaPlayer, 0);
}

TEST(SageStep, HumanSageThenMoreLightsPaysBoth) {
    MonthEndPorts m;
    m.game.YamaCount = 9;
    // BaRate scales every payment, as the expected 528 * 4 and -264 * 4 show.
    m.game.BaRate = 4;
    m.Capture(0, {0, 8, 28, 44});
    m.table.sageAnswers = {true};
    // A yes sets SageFlag and SagePlayer, enables the withdraw button and shows the player's sage
    // state. The false return lets play continue.
    EXPECT_FALSE(SageStep(m.game, m.ports, 0));
    EXPECT_TRUE(m.game.SageFlag);
    EXPECT_EQ(m.game.SagePlayer, 0);
    EXPECT_EQ(m.table.Take(),
              (std::vector<std::string>{"SageAsk 「四光」ができました。\n下げますか？",
                                        "SageCanButton enabled", "SageState(0) 四光 下げ"}));

    // Card 40 last: 五光 and 四光 are both paid, 264 from each other player.
    m.game.YamaCount = 6;
    // Capture adds card 40 to the four lights already held, so player 0 now has five.
    m.Capture(0, {40});
    EXPECT_TRUE(SageStep(m.game, m.ports, 0));
    EXPECT_EQ(RowNames(m), (std::vector<std::string>{"五光", "四光"}));
    // 528 is 264 taken from each of the two other players, then multiplied by the rate of 4.
    EXPECT_EQ(m.game.Players[0].Score, 528 * 4);
    EXPECT_EQ(m.game.Players[1].Score, -264 * 4);
}

TEST(SageStep, HumanSageBeatenByAComputerPlayer) {
    MonthEndPorts m;
    m.game.YamaCount = 9;
    m.Capture(0, {21, 33, 37});
    m.table.sageAnswers = {true};
    ASSERT_FALSE(SageStep(m.game, m.ports, 0));
    m.Capture(2, {1, 5, 9});
    // A second player making a dekiyaku while player 0's sage stands ends the month. The rows list
    // the sage's dekiyaku, the new one, then 下げ叩き.
    EXPECT_TRUE(SageStep(m.game, m.ports, 2));
    EXPECT_EQ(RowNames(m), (std::vector<std::string>{"青短", "赤短", "下げ叩き"}));
    EXPECT_EQ(m.game.Players[2].Score, 126);
    // The player who beat the sage becomes the dealer.
    EXPECT_EQ(m.game.OyaPlayer, 2);
}

TEST(SageStep, ComputerStopsOneTimeInThree) {
    MonthEndPorts m;
    m.game.YamaCount = 9;
    m.Capture(1, {21, 33, 37});
    // A draw of 0 out of 3 is the outcome that stops the month at once, with no SageNotice.
    m.random.PushInt(0, 3);
    EXPECT_TRUE(SageStep(m.game, m.ports, 1));
    EXPECT_FALSE(Called(m, "SageNotice 助三郎が「青短」を下げました"));
    EXPECT_EQ(RowNames(m), (std::vector<std::string>{"青短"}));
    EXPECT_EQ(m.game.OyaPlayer, 1);
}

TEST(SageStep, ComputerSageThenTheHumanBeatsItUnasked) {
    // Draws of 1 and 2 both make the computer sage and announce it.
    for (int draw : {1, 2}) {
        MonthEndPorts m;
        m.game.YamaCount = 9;
        m.Capture(2, {21, 33, 37});
        m.random.PushInt(draw, 3);
        EXPECT_FALSE(SageStep(m.game, m.ports, 2));
        EXPECT_EQ(m.table.Take(),
                  (std::vector<std::string>{"SageNotice 格之進が「青短」を下げました",
                                            "SageState(2) 青短 下げ"}));
        EXPECT_EQ(m.game.SagePlayer, 2);

        m.Capture(0, {1, 5, 9});
        EXPECT_TRUE(SageStep(m.game, m.ports, 0));
        // The human beating a computer's sage ends the month directly, without a SageAsk.
        EXPECT_FALSE(std::any_of(m.table.calls.begin(), m.table.calls.end(),
                                 [](const std::string& c) { return c.starts_with("SageAsk"); }));
        EXPECT_EQ(RowNames(m), (std::vector<std::string>{"青短", "赤短", "下げ叩き"}));
        EXPECT_EQ(m.game.OyaPlayer, 0);
    }
}

TEST(SageStep, DekiyakuWithTheLastCardStopsWithoutAskingOrDrawing) {
    for (int player : {0, 1}) {
        MonthEndPorts m;
        m.game.TukiNo = 12;  // no deal afterwards, so every draw would be the decision's
        m.game.YamaCount = 0;
        m.Capture(player, {1, 5, 9});
        // With the pile empty the dekiyaku ends the month for human and computer alike; no
        // question is asked and no draw is made.
        EXPECT_TRUE(SageStep(m.game, m.ports, player));
        EXPECT_EQ(m.random.drawn, 0);
        EXPECT_FALSE(Called(m, "SageAsk 「赤短」ができました。\n下げますか？"));
        EXPECT_EQ(RowNames(m), (std::vector<std::string>{"赤短"}));
        EXPECT_EQ(m.game.OyaPlayer, player);
    }
}

TEST(SageCanButtonClick, WithdrawsTheHumansSageOnlyWhileWaitingForAHandCard) {
    MonthEndPorts m;
    m.game.YamaCount = 9;
    m.Capture(0, {1, 5, 9});
    m.table.sageAnswers = {true};
    ASSERT_FALSE(SageStep(m.game, m.ports, 0));

    // Outside the playing state the click is ignored and no result is shown.
    m.game.GameState = kStateTurnCycle;
    SageCanButtonClick(m.game, m.ports);
    EXPECT_TRUE(m.table.monthResults.empty());

    m.game.GameState = kStatePlaying;
    SageCanButtonClick(m.game, m.ports);
    // Withdrawing ends the month with the dekiyaku row followed by 下げ取消. Player 0 gains 84 while
    // player 1 loses 42, so each of the two others pays half.
    EXPECT_EQ(RowNames(m), (std::vector<std::string>{"赤短", "下げ取消"}));
    EXPECT_EQ(m.game.Players[0].Score, 84);
    EXPECT_EQ(m.game.Players[1].Score, -42);
    EXPECT_EQ(m.game.OyaPlayer, 0);
}

TEST(SageCanButtonClick, DoesNothingWithoutTheHumansSage) {
    MonthEndPorts m;
    m.game.GameState = kStatePlaying;
    m.game.SageFlag = true;
    m.game.SagePlayer = 1;
    // A sage held by a computer player cannot be withdrawn with the human's button, and no table
    // call is made.
    SageCanButtonClick(m.game, m.ports);
    EXPECT_TRUE(m.table.calls.empty());
}

}  // namespace
}  // namespace hana
