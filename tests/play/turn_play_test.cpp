/*
 * Plays single turns through TefudaPlay (a hand card) and YamafudaPlay (the top pile card) on a
 * FakeTable that records each drawing call. Each test then checks where the cards ended up and the
 * order of calls. TurnTest starts from an empty month in the turn-cycle state with an empty pile
 * and one-second pauses; Field and PileTop place cards before a play. A played card goes to a free
 * field slot when it matches nothing, takes its single match, or takes all three. With two matches
 * it takes one, chosen by the human or by a fixed rule. BafudaClick is checked separately: it
 * stores a clicked field slot only while a choice is being asked.
 */
#include "play/turn_play.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/fake_table.h"
#include "support/month_game.h"

namespace hana {
namespace {

using ::testing::ElementsAre;

// The whole-group drawings record every card; the sequences below need only which
// drawing ran, the boxes, frames, moves and pauses in full.
std::vector<std::string> Heads(const std::vector<std::string>& calls) {
    // Trims hand and field drawing lines to their name and TorifudaDraw to its player number,
    // keeping other lines whole. Boxes, frames, moves and pauses are therefore compared exactly.
    std::vector<std::string> heads;
    for (const std::string& line : calls) {
        if (line.starts_with("BafudaDraw") || line.starts_with("TefudaDraw")) {
            heads.push_back(line.substr(0, line.find(' ')));
        } else if (line.starts_with("TorifudaDraw")) {
            // "TorifudaDraw 0" is fourteen characters, so a single-digit player number stays while
            // the card list is dropped.
            heads.push_back(line.substr(0, std::string("TorifudaDraw 0").size()));
        } else {
            heads.push_back(line);
        }
    }
    return heads;
}

// A month in play: the given field slots filled, everything else empty; pauses of one
// second so that each shows in the record with its factor.
class TurnTest : public ::testing::Test {
  protected:
    // game is declared before table, so it is constructed first and table can be built from it.
    TurnTest() : game(test::AfterMonthReset()), table(game) {
        game.DisplayWait = 1;
        game.GameState = kStateTurnCycle;
        // The pile starts empty, and PileTop pushes upward, so the last card pushed is the one
        // turned.
        game.YamaCount = 0;
        game.YamafudaCode.fill(kNoFuda);
    }
    void Field(std::initializer_list<std::pair<int, FudaCode>> cards) {
        for (auto [slot, card] : cards) game.BafudaCode[slot] = card;
    }
    // YamaCount is the next free index; after two pushes it is 2 and YamafudaCode[1] is the top
    // card.
    void PileTop(FudaCode card) { game.YamafudaCode[game.YamaCount++] = card; }

    Game game;
    test::FakeTable table;
};

TEST_F(TurnTest, UnmatchedHandCardTakesLowestEmptySlotBetweenOccupiedOnes) {
    // Slots 0, 1 and 3 are occupied, so the unmatched card 21 goes into slot 2, the lowest empty
    // one, rather than after slot 3.
    Field({{0, 0}, {1, 4}, {3, 12}});
    game.Players[0].Tefuda[2] = 21;
    TefudaPlay(game, table, 0, 2, PlayerColor(0));

    EXPECT_EQ(game.BafudaCode[2], 21);
    EXPECT_EQ(game.Players[0].Tefuda[2], kNoFuda);
    // The placed card is framed in the player's colour for one pause, and its box is cleared
    // before the field is redrawn.
    EXPECT_THAT(Heads(table.Take()),
                ElementsAre("TefudaDraw", "BafudaDraw", "FudaFrame Bafuda(2) 0,255,0 2",
                            "TimeWait 1", "BoxClear Bafuda(2)", "BafudaDraw", "TorifudaDraw 0"));
}

TEST_F(TurnTest, ComputerCardWithOneMatchIsPutOnItAndBothAreTaken) {
    Field({{0, 0}, {4, 18}});
    game.Players[1].Tefuda[5] = 17;
    TefudaPlay(game, table, 1, 5, PlayerColor(1));

    EXPECT_EQ(game.BafudaCode[4], kNoFuda);
    EXPECT_EQ(game.Players[1].Tefuda[5], kNoFuda);
    // Card 17 lands in ToriTan and its match 18 in ToriKasu.
    EXPECT_EQ(game.Players[1].ToriTan[0], 17);
    EXPECT_EQ(game.Players[1].ToriKasu[0], 18);
    // A computer's hand slot box is filled first. The card then moves onto the field card with
    // BafudaPut in player 1's colour, 255,0,0.
    EXPECT_THAT(Heads(table.Take()), ElementsAre("BoxFill com1Tefudas(5) 255,224,192", "TefudaDraw",
                                                 "BafudaPut 17 4 255,0,0", "BoxClear Bafuda(4)",
                                                 "BafudaDraw", "TorifudaDraw 1"));
}

TEST_F(TurnTest, HumanChoosesBetweenTwoFramedCardsOfDifferentValue) {
    Field({{1, 16}, {5, 18}});
    game.Players[0].Tefuda[0] = 19;
    // The scripted answer chooses slot 5, taking card 18 and leaving 16 in slot 1.
    table.bafudaChoices = {5};
    TefudaPlay(game, table, 0, 0, PlayerColor(0));

    EXPECT_EQ(game.GameState, kStateTurnCycle);
    // After the choice the state is back to the turn cycle and ChosenBafuda is reset to -1.
    EXPECT_EQ(game.ChosenBafuda, -1);
    EXPECT_EQ(game.BafudaCode[1], 16);
    EXPECT_EQ(game.BafudaCode[5], kNoFuda);
    EXPECT_THAT(game.Players[0].ToriKasu, ::testing::Contains(18));
    // Both candidates and the played hand card are framed before BafudaChoiceWait gets the two
    // slots. After the put, both framed field boxes are cleared.
    EXPECT_THAT(Heads(table.Take()),
                ElementsAre("FudaFrame Bafuda(1) 0,255,0 2", "FudaFrame Bafuda(5) 0,255,0 2",
                            "FudaFrame myTefudas(0) 0,255,0 2", "BafudaChoiceWait 1 5 state 2",
                            "TefudaDraw", "BafudaPut 19 5 0,255,0", "BoxClear Bafuda(1)",
                            "BoxClear Bafuda(5)", "BafudaDraw", "TorifudaDraw 0"));
}

// Who takes which of two matching field cards, asked nothing (the human's clicks are
// scripted only where a question is expected; an unexpected one throws).
TEST_F(TurnTest, ChoiceBetweenTwoCardsWithoutAsking) {
    struct Case {
        int player;
        FudaCode low, high, played;
        int taken;
    };
    // With two chaff the human takes the lower slot and a computer the higher one. When the values
    // differ, the animal is taken whichever slot holds it.
    const Case cases[] = {
        {0, 18, 19, 17, 2},  // two chaff: the human gets the lower slot
        {1, 18, 19, 17, 9},  // two chaff: a computer player the higher one
        {2, 16, 18, 19, 2},  // the animal before a chaff in the lower slot
        {1, 18, 16, 19, 9},  // ... and in the higher one
    };
    for (const Case& c : cases) {
        // Player times 100 plus the low card gives each case a distinct trace value.
        SCOPED_TRACE(c.player * 100 + c.low);
        Game g = test::AfterMonthReset();
        // A fresh game and table per case keep one case's moves out of the next, and no
        // bafudaChoices are scripted.
        test::FakeTable t(g);
        g.BafudaCode[2] = c.low;
        g.BafudaCode[9] = c.high;
        g.Players[c.player].Tefuda[3] = c.played;
        TefudaPlay(g, t, c.player, 3, PlayerColor(c.player));
        EXPECT_EQ(g.BafudaCode[c.taken], kNoFuda);
        // The other slot must keep its card, so exactly one of the two was taken.
        EXPECT_NE(g.BafudaCode[c.taken == 2 ? 9 : 2], kNoFuda);
    }
}

TEST_F(TurnTest, ThirdCardOfAMonthTakesAllThreeWithThePlayedCardFirst) {
    Field({{0, 9}, {3, 10}, {7, 8}});
    // Three field cards and the played card 11 make four of one month, so the played card takes
    // all three.
    game.Players[2].Tefuda[6] = 11;
    TefudaPlay(game, table, 2, 6, PlayerColor(2));

    for (int s : {0, 3, 7}) EXPECT_EQ(game.BafudaCode[s], kNoFuda);
    EXPECT_EQ(game.Players[2].ToriHikari[0], 8);
    EXPECT_EQ(game.Players[2].ToriTan[0], 9);
    EXPECT_EQ(game.Players[2].ToriKasu[0], 11);  // played card stored before the field's
    EXPECT_EQ(game.Players[2].ToriKasu[1], 10);
    EXPECT_THAT(Heads(table.Take()),
                ElementsAre("BoxFill com2Tefudas(6) 255,224,192", "TefudaDraw",
                            "BafudaPut 11 0 0,0,255", "BoxClear Bafuda(0)", "BoxClear Bafuda(3)",
                            "BoxClear Bafuda(7)", "BafudaDraw", "TorifudaDraw 2"));
}

TEST_F(TurnTest, TurnedCardWithoutMatchGoesToSlotTwelveWhenTheTwelveAreFull) {
    // For s from 0 to 10 the cards are 2, 6, ..., 42, one per month; slot 11 would wrap back to 2
    // before it is overwritten below.
    for (int s = 0; s < 12; ++s) game.BafudaCode[s] = static_cast<FudaCode>(4 * (s % 11) + 2);
    game.BafudaCode[11] = 3;  // January twice: the field holds no card of December
    // 47 is pushed first and 44 last, so 44 is turned and 47 stays in the pile.
    PileTop(47);
    PileTop(44);
    YamafudaPlay(game, table, 1, PlayerColor(1));

    // One card remains, and the turned card's pile entry is set to kNoFuda.
    EXPECT_EQ(game.YamaCount, 1);
    EXPECT_EQ(game.YamafudaCode[1], kNoFuda);
    // With all twelve slots full, the unmatched card goes to slot 12.
    EXPECT_EQ(game.BafudaCode[12], 44);
    // The shown card stays for one pause. Then the pile box is cleared, its back redrawn, and the
    // new field slot framed for a second pause.
    EXPECT_THAT(Heads(table.Take()),
                ElementsAre("YamafudaShow 44 255,0,0", "TimeWait 1", "BoxClear Yamafuda",
                            "YamafudaBack", "BafudaDraw", "FudaFrame Bafuda(12) 255,0,0 2",
                            "TimeWait 1", "BoxClear Bafuda(12)", "BafudaDraw", "TorifudaDraw 1"));
}

TEST_F(TurnTest, TurnedCardWithOneMatch) {
    Field({{6, 20}});
    PileTop(21);
    YamafudaPlay(game, table, 0, PlayerColor(0));

    EXPECT_EQ(game.BafudaCode[6], kNoFuda);
    EXPECT_EQ(game.Players[0].ToriTan[0], 21);
    // The turned card 21 goes to ToriTan and its match 20 to ToriTane.
    EXPECT_EQ(game.Players[0].ToriTane[0], 20);
    // With one match, the field card is framed and the pause runs before the pile card is put onto
    // it.
    EXPECT_THAT(
        Heads(table.Take()),
        ElementsAre("YamafudaShow 21 0,255,0", "FudaFrame Bafuda(6) 0,255,0 2", "TimeWait 1",
                    "BoxClear Yamafuda", "YamafudaBack", "BafudaPut 21 6 0,255,0",
                    "BoxClear Bafuda(6)", "BafudaDraw", "TorifudaDraw 0"));
}

TEST_F(TurnTest, TurnedCardMeetingTwoAsksTheHumanWithoutFramingAHandCard) {
    Field({{2, 0}, {8, 3}});
    game.Players[0].Tefuda[0] = 30;
    PileTop(2);
    // The human picks slot 2, taking card 0 and leaving card 3 in slot 8.
    table.bafudaChoices = {2};
    YamafudaPlay(game, table, 0, PlayerColor(0));

    EXPECT_EQ(game.BafudaCode[2], kNoFuda);
    EXPECT_EQ(game.BafudaCode[8], 3);
    EXPECT_EQ(game.Players[0].ToriHikari[0], 0);
    EXPECT_EQ(game.Players[0].ToriKasu[0], 2);
    // For a pile card both candidates are framed before and after the pause, and no hand card is
    // framed, unlike a hand-card choice.
    EXPECT_THAT(
        Heads(table.Take()),
        ElementsAre("YamafudaShow 2 0,255,0", "FudaFrame Bafuda(2) 0,255,0 2",
                    "FudaFrame Bafuda(8) 0,255,0 2", "TimeWait 1", "FudaFrame Bafuda(2) 0,255,0 2",
                    "FudaFrame Bafuda(8) 0,255,0 2", "BafudaChoiceWait 2 8 state 2",
                    "BoxClear Yamafuda", "YamafudaBack", "BafudaPut 2 2 0,255,0",
                    "BoxClear Bafuda(2)", "BoxClear Bafuda(8)", "BafudaDraw", "TorifudaDraw 0"));
}

TEST_F(TurnTest, TurnedCardMeetingThreeTakesThemAll) {
    Field({{1, 44}, {4, 46}, {10, 47}});
    PileTop(45);
    YamafudaPlay(game, table, 2, PlayerColor(2));

    for (int s : {1, 4, 10}) EXPECT_EQ(game.BafudaCode[s], kNoFuda);
    EXPECT_EQ(game.Players[2].ToriHikari[0], 44);
    EXPECT_THAT(game.Players[2].ToriKasu, ::testing::IsSupersetOf({45, 46, 47}));
    // As with a hand card, the turned card 45 is stored first among the chaff, ahead of 46 and 47.
    EXPECT_EQ(game.Players[2].ToriKasu[0], 45);
    EXPECT_THAT(Heads(table.Take()),
                ElementsAre("YamafudaShow 45 0,0,255", "FudaFrame Bafuda(1) 0,0,255 2",
                            "FudaFrame Bafuda(4) 0,0,255 2", "FudaFrame Bafuda(10) 0,0,255 2",
                            "TimeWait 1", "BoxClear Yamafuda", "YamafudaBack",
                            "BafudaPut 45 1 0,0,255", "BoxClear Bafuda(1)", "BoxClear Bafuda(4)",
                            "BoxClear Bafuda(10)", "BafudaDraw", "TorifudaDraw 2"));
}

TEST(BafudaClick, StoresTheSlotOnlyWhileAChoiceIsAsked) {
    // A default Game is enough here, because only GameState and ChosenBafuda are read.
    Game game;
    game.ChosenBafuda = -1;
    // Clicks in the playing, turn-cycle and no-game states leave ChosenBafuda at -1.
    for (std::int16_t state : {kStatePlaying, kStateTurnCycle, kStateNoGame}) {
        game.GameState = state;
        BafudaClick(game, 3);
        EXPECT_EQ(game.ChosenBafuda, -1);
    }
    game.GameState = kStateChooseField;
    BafudaClick(game, 3);
    EXPECT_EQ(game.ChosenBafuda, 3);
}

}  // namespace
}  // namespace hana
