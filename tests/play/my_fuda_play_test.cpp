/*
 * Drives MyFudaPlay, the handler for the human clicking a hand card, through a whole dealt month.
 * It uses a fake table that records each display call as a string. MonthFixture bundles the game,
 * a steady random source, memory settings, GameMonthSteps and a record store into Ports. It then
 * deals month 3 with MonthStart from an ordered deck and sets the state to playing. Each case
 * clicks the first filled hand slot and inspects the recorded call lines, game state and pile
 * count. TurnTable answers any field choice with the first offered slot, so no case stalls on a
 * question.
 */
#include "play/my_fuda_play.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <numeric>
#include <string>
#include <vector>

#include "com/card_priority.h"
#include "core/month_start.h"
#include "core/ports.h"
#include "play/game_month_steps.h"
#include "support/fake_table.h"
#include "support/steady_random.h"
#include "support/month_game.h"
#include "support/scripted_random.h"

namespace hana {
namespace {

using ::testing::ElementsAre;

// The human takes the lower of two field cards whenever asked.
class TurnTable : public test::FakeTable {
  public:
    using FakeTable::FakeTable;
    // Records the question in the same line format as other calls, so sequence checks can see it,
    // then picks s1.
    int BafudaChoiceWait(int s1, int s2) override {
        FakeTable::calls.push_back("BafudaChoiceWait " + std::to_string(s1) + " " +
                                   std::to_string(s2));
        return s1;
    }
};

// Returns the lowest hand slot of player 0 that holds a card, or -1 when the hand is empty.
int FirstCard(const Game& game) {
    for (int s = 0; s < kTefudaSlots; ++s) {
        if (game.Players[0].Tefuda[s] != kNoFuda) return s;
    }
    return -1;
}

struct MonthFixture {
    Game game;
    // Members are constructed in declaration order, so game exists before table is built from it.
    TurnTable table{game};
    test::SteadyRandom random{7};
    MemorySettings settings;
    GameMonthSteps steps;
    NoRecords records;
    Ports ports{table, random, settings, steps, records};

    // Deals month 3 with the given dealer, opening turns included.
    explicit MonthFixture(int oya) {
        // steps needs the bundle that contains it, and that bundle only exists once ports is
        // constructed, so the link is made in the constructor body.
        steps.ports = &ports;
        game.PlayerNames = {"あなた", "助三郎", "格之進"};
        CardPriorityMake(game);
        game.TukiNo = 3;
        game.OyaPlayer = static_cast<std::int16_t>(oya);
        game.GameState = kStateNoGame;
        Deck deck{};
        // std::iota fills the deck 0, 1, 2, ... in order, so the deal is the same on every run.
        std::iota(deck.begin(), deck.end(), FudaCode{0});
        // MonthStart runs with the state at kStateNoGame. The state is switched to kStatePlaying
        // afterwards, the state the clicks below rely on.
        MonthStart(game, table, random, settings, steps, deck, true);
        game.GameState = kStatePlaying;
    }
    // No dekiyaku can be newly made, so no sage step stops the month.
    void NoNewDekiyaku() {
        // Marking every dekiyaku flag as already made means no capture can make a new one, so no
        // sage step pauses the month.
        for (PlayerRecord& rec : game.Players) rec.DekiyakuFlag.fill(true);
    }
};

TEST(MyFudaPlay, IgnoresAnEmptySlotAndAnyStateButWaitingForTheHuman) {
    MonthFixture month(0);
    // Take drains the calls recorded during the deal, so the final check sees only what the clicks
    // produced.
    month.table.Take();
    const int slot = FirstCard(month.game);
    // A click on an emptied slot while playing must do nothing. The slot is then refilled with
    // card 3 so the state loop tests the state condition alone.
    month.game.Players[0].Tefuda[slot] = kNoFuda;
    MyFudaPlay(month.game, month.ports, slot);
    month.game.Players[0].Tefuda[slot] = 3;
    for (std::int16_t state : {kStateTurnCycle, kStateChooseField, kStateNoGame}) {
        month.game.GameState = state;
        MyFudaPlay(month.game, month.ports, slot);
        EXPECT_EQ(month.game.GameState, state);
    }
    // No recorded call, and a pile still at 21, show that none of the four clicks played a turn.
    EXPECT_THAT(month.table.Take(), ElementsAre());
    EXPECT_EQ(month.game.YamaCount, 21);
}

TEST(MyFudaPlay, ACycleDisablesMenusThenTheWindowAfterTheHumansTurn) {
    MonthFixture month(0);
    month.NoNewDekiyaku();
    // With DisplayWait at 1 each pause is recorded as TimeWait 1.5, so pauses can be picked out by
    // exact text.
    month.game.DisplayWait = 1;
    month.table.Take();
    MyFudaPlay(month.game, month.ports, FirstCard(month.game));

    std::vector<std::string> seen;
    for (const std::string& line : month.table.Take()) {
        if (line.starts_with("Menus") || line.starts_with("MainWindow") || line == "TimeWait 1.5" ||
            line.starts_with("YamafudaShow")) {
            // YamafudaShow lines carry card and colour after their first 12 characters; cutting
            // them keeps the order check independent of which card was turned.
            seen.push_back(line.substr(0, line.starts_with("YamafudaShow") ? 12 : line.size()));
        }
    }
    // One click plays the human's turn and both computer turns, each turning a pile card followed
    // by a pause. Menus are disabled first and enabled last, and the main window is disabled after
    // the first pile card.
    EXPECT_THAT(seen, ElementsAre("Menus disabled", "YamafudaShow", "MainWindow disabled",
                                  "TimeWait 1.5", "YamafudaShow", "TimeWait 1.5", "YamafudaShow",
                                  "TimeWait 1.5", "Menus enabled", "MainWindow enabled"));
    EXPECT_EQ(month.game.GameState, kStatePlaying);
    // Three pile cards were turned, one per player, taking the count from 21 to 18.
    EXPECT_EQ(month.game.YamaCount, 18);
}

// Each player plays seven turns; the last falls to the player before the
// dealer, after which the pile box is emptied and the month ends without
// another click.
TEST(MyFudaPlay, MonthEndsAfterThePlayerBeforeTheDealerPlaysTheSeventhTurn) {
    for (int oya : {0, 1, 2}) {
        SCOPED_TRACE(oya);
        MonthFixture month(oya);
        month.NoNewDekiyaku();
        std::vector<std::string> calls = month.table.Take();
        int clicks = 0;
        // The cap of ten clicks ends a loop that never leaves month 3; TukiNo changing means the
        // month ended.
        while (month.game.TukiNo == 3 && clicks < 10) {
            MyFudaPlay(month.game, month.ports, FirstCard(month.game));
            ++clicks;
            const std::vector<std::string> more = month.table.Take();
            calls.insert(calls.end(), more.begin(), more.end());
        }
        EXPECT_EQ(clicks, 7);
        // The pile box is filled with the table colour once the pile runs out; turns are counted
        // only before that call.
        const auto pileEmptied = std::find(calls.begin(), calls.end(),
                                           "BoxFill Yamafuda " + test::ColourText(TableColor));
        ASSERT_NE(pileEmptied, calls.end());

        std::map<int, int> turns;
        int last = -1;
        for (auto it = calls.begin(); it != pileEmptied; ++it) {
            if (!it->starts_with("YamafudaShow ")) continue;
            const std::string colour = it->substr(it->rfind(' ') + 1);
            for (int p = 0; p < kPlayers; ++p) {
                // A pile card's owner is identified by the colour text at the end of its
                // YamafudaShow line.
                if (colour != test::ColourText(PlayerColor(p))) continue;
                ++turns[p];
                last = p;
            }
        }
        EXPECT_EQ(turns[0], 7);
        EXPECT_EQ(turns[1], 7);
        EXPECT_EQ(turns[2], 7);
        // The player before the dealer is (oya + 2) % 3; for dealer 1 that gives player 0 as the
        // last to play.
        EXPECT_EQ(last, (oya + 2) % 3);
        // Straight into the month result; nobody played after the last turn.
        const auto result = std::find_if(pileEmptied, calls.end(), [](const std::string& l) {
            return l.starts_with("MonthResultShow");
        });
        EXPECT_NE(result, calls.end());
        // Between the emptied pile and the month result, no pile card is shown and no hand is
        // redrawn.
        EXPECT_TRUE(std::none_of(pileEmptied, result, [](const std::string& l) {
            return l.starts_with("YamafudaShow") || l.starts_with("TefudaDraw");
        }));
    }
}

}  // namespace
}  // namespace hana
