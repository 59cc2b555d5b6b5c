/*
 * Tests the computer player's plan bookkeeping and its look-ups by month. Each test builds a game
 * with MakeGame from a Position (hand, field and each player's captures). Plans only gain or lose
 * targets through PlanUpdate or PlanJudge, so tests that need targets call one of them first.
 * Other tests cover PlanFudaList and FudaCodeWrite, the card ranking from CardPriorityMake, and
 * the fatal checks that stop the program.
 */
#include "com/com_plan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

#include "com/card_priority.h"
#include "com/com_lookup.h"
#include "com_position.h"
#include "core/cards.h"

namespace hana {
namespace {

using test::MakeGame;
using test::Position;

// The record becomes a tuple, so EXPECT_EQ compares all three fields in one check and prints them
// when they differ.
std::tuple<bool, int, int> Fields(const ComPlanRecord& r) {
    return {r.Active, r.TargetPlayer, r.TargetFuda};
}

// A live plan with no target yet (-1 for player and card); kDead is the same record made inactive.
constexpr ComPlanRecord kFresh{true, -1, -1};
constexpr ComPlanRecord kDead{false, -1, -1};

// Each case gives the captures of players 0 to 2 and the five records expected after one
// PlanUpdate, indexed by plan.
TEST(PlanUpdate, JudgesPlansFromCapturedCards) {
    const struct {
        const char* name;
        std::vector<std::vector<int>> captured;
        std::array<ComPlanRecord, 5> plans;
    } cases[] = {
        {"nothing captured", {}, {kFresh, kFresh, kFresh, kFresh, kFresh}},
        {"one red ribbon short",
         {{}, {1, 5}, {}},
         {kFresh, kFresh, kFresh, kFresh, ComPlanRecord{true, 1, 9}}},
        {"red ribbons split between two players",
         {{1}, {}, {5}},
         {kFresh, kFresh, kFresh, kFresh, kDead}},
        {"four lights made: aim at the fifth",
         {{}, {}, {0, 8, 28, 44}},
         {ComPlanRecord{true, 2, 40}, kDead, kFresh, kFresh, kFresh}},
        {"four lights one short",
         {{8, 28, 44}, {}, {}},
         {kFresh, ComPlanRecord{true, 0, 0}, kFresh, kFresh, kFresh}},
        {"November light counts only for five lights",
         {{0, 8, 40}, {}, {}},
         {kFresh, kFresh, kFresh, kFresh, kFresh}},
        {"blue ribbons made", {{21, 33, 37}, {}, {}}, {kFresh, kFresh, kFresh, kDead, kFresh}},
        {"seven ribbons are never judged",
         {{}, {1, 5, 13, 17, 25, 21, 33}, {}},
         {kFresh, kFresh, kFresh, ComPlanRecord{true, 1, 37}, ComPlanRecord{true, 1, 9}}},
    };
    // Each case starts from a new game, so no plan carries state from an earlier case.
    for (const auto& c : cases) {
        Game game = MakeGame(0, Position{{}, {}, c.captured});
        PlanUpdate(game);
        for (int plan = 0; plan < 5; ++plan) {
            EXPECT_EQ(Fields(game.ComPlan[plan]), Fields(c.plans[plan]))
                << c.name << ", plan " << plan;
        }
    }
}

TEST(PlanUpdate, DeadPlanStaysDeadAndKeepsItsLastTarget) {
    Game game = MakeGame(0, Position{{}, {}, {{}, {1, 5}, {}}});
    PlanUpdate(game);
    // ASSERT stops here, because the later check only means something once plan 4 has this target.
    ASSERT_EQ(Fields(game.ComPlan[4]), Fields((ComPlanRecord{true, 1, 9})));

    const FudaCode blocked[] = {9, 11};
    // Player 0 now holds cards 9 and 11, so player 1 can no longer get its target.
    TorifudaStore(game, 0, blocked);
    PlanUpdate(game);
    // The plan turns inactive but keeps target player 1 and card 9.
    EXPECT_EQ(Fields(game.ComPlan[4]), Fields((ComPlanRecord{false, 1, 9})));

    // An inactive plan is not judged again, even by a direct update of a position that
    // would have given it a target.
    Game fresh = MakeGame(0, Position{{}, {}, {{}, {21, 33}, {}}});
    // The plan is dropped before any update, so its target is still -1 and PlanUpdate must leave
    // it at -1.
    fresh.ComPlan[3].Active = false;
    PlanUpdate(fresh);
    EXPECT_EQ(Fields(fresh.ComPlan[3]), Fields(kDead));
}

// The seven-ribbon plan watches no cards, so "every card held" would be true at once.
// Judged anyway, it stays as it stands whatever is captured.
TEST(PlanJudge, SevenRibbonPlanIsNeverDropped) {
    // Both an empty position and one where player 1 holds seven cards must leave plan 2 unchanged.
    for (const Position& position :
         {Position{}, Position{{}, {}, {{}, {1, 5, 9, 13, 17, 21, 25}, {}}}}) {
        Game game = MakeGame(0, position);
        game.ComPlan[2] = kFresh;
        PlanJudge(game, 2, TorifudaSets(game));
        EXPECT_EQ(Fields(game.ComPlan[2]), Fields(kFresh));
    }
}

TEST(PlanFudaList, WritesActivePlansInPlanOrder) {
    CandidateList list;
    // The 99s show which entries PlanFudaList writes: entries 26 onward must come back as -1.
    list.fill(99);
    Game game = MakeGame(0, Position{});
    PlanFudaList(game, list);
    // With no plan judged, all plans write 25 cards from index 1; some cards appear twice because
    // several plans list them.
    const std::vector<int> all = {0,  28, 44, 8, 40, 1, 5,  9,  21, 33, 37, 0, 28,
                                  44, 8,  40, 1, 5,  9, 21, 33, 37, 13, 17, 25};
    EXPECT_EQ(std::vector<int>(list.begin() + 1, list.begin() + 26), all);
    EXPECT_TRUE(std::all_of(list.begin() + 26, list.end(), [](int c) { return c == -1; }));

    // Red ribbons split between players 0 and 2: that plan writes nothing, but cards 1, 5
    // and 9 still come through the seven-ribbon plan.
    Game split = MakeGame(0, Position{{}, {}, {{1, 2}, {}, {5, 6}}});
    PlanUpdate(split);
    PlanFudaList(split, list);
    // Once the red-ribbon plan is dead, the list shrinks from 25 to 22 cards, and index 23 holds
    // the -1 end mark.
    const std::vector<int> without = {0, 28, 44, 8, 40, 21, 33, 37, 0,  28, 44,
                                      8, 40, 1,  5, 9,  21, 33, 37, 13, 17, 25};
    EXPECT_EQ(std::vector<int>(list.begin() + 1, list.begin() + 23), without);
    EXPECT_EQ(list[23], -1);
}

TEST(FudaCodeWrite, ReturnsThePositionAfterTheWrittenCards) {
    CandidateList list;
    list.fill(kNoFuda);
    // FudaCodeWrite returns the next free index: plan 2 writes nine cards into indexes 10 to 18
    // and returns 19.
    EXPECT_EQ(FudaCodeWrite(2, 10, list), 19);
    EXPECT_EQ(list[10], 1);
    EXPECT_EQ(list[18], 25);
    // Plan 3 continues at 19 with three cards and returns 22.
    EXPECT_EQ(FudaCodeWrite(3, 19, list), 22);
    EXPECT_EQ(list[21], 37);
}

TEST(PlanTukiCheck, OnlyAnotherPlayersLiveTargetCounts) {
    Game game = MakeGame(0, Position{{}, {}, {{}, {}, {21, 33}}});
    // Fresh plans aim at nothing: an empty target must not read as a January card.
    for (int m = 1; m <= 12; ++m) EXPECT_FALSE(PlanTukiCheck(game, 1, m)) << m;

    PlanUpdate(game);
    // Player 2's captures give one of its plans a live target in month 10, so that month counts
    // for player 1.
    EXPECT_TRUE(PlanTukiCheck(game, 1, 10));
    EXPECT_FALSE(PlanTukiCheck(game, 1, 9));
    EXPECT_FALSE(PlanTukiCheck(game, 2, 10));  // its own plan
    // An inactive plan no longer counts, even with its target still stored.
    game.ComPlan[3].Active = false;
    EXPECT_FALSE(PlanTukiCheck(game, 1, 10));
}

// DecisionFuda is asked about the card in player 1's hand slot 0. The cases place the other cards
// of that month on the field, in the hand or as a captured pair, and include field slots past
// index 11.
TEST(DecisionFuda, TrueExactlyWhenTheMonthIsSettledForThePlayer) {
    const struct {
        const char* name;
        Position pos;
        bool settled;
    } cases[] = {
        {"three on the field", {{8}, {9, 10, 11}, {}}, true},
        {"two on the field, two in hand", {{8, 11}, {9, 10}, {}}, true},
        {"two on the field, one in hand", {{8}, {9, 10}, {}}, false},
        {"one on the field, three in hand", {{8, 10, 11}, {9}, {}}, true},
        {"one on the field, pair captured", {{8}, {9}, {{10, 11}, {}, {}}}, true},
        {"one on the field, one in hand", {{8}, {9}, {}}, false},
        {"all four in hand", {{8, 9, 10, 11}, {}, {}}, true},
        {"two in hand, pair captured", {{8, 9}, {}, {{}, {10, 11}, {}}}, true},
        {"two in hand only", {{8, 9}, {}, {}}, false},
        // Empty hand, field and captured slots hold -1, which is not a January card.
        {"two January cards, everything else empty", {{1, 2}, {}, {}}, false},
        {"three on the extra field slots",
         {{8}, {12, 16, 20, 24, 28, 32, 36, 40, 44, 0, 4, 13, 9, 10, 11}, {}},
         true},
    };
    for (const auto& c : cases) {
        const Game game = MakeGame(1, c.pos);
        EXPECT_EQ(DecisionFuda(game, 1, 0), c.settled) << c.name;
    }
}

// The result is the first player holding both of the month's deciding cards, and -1 when no single
// player holds both.
TEST(KaburareFuda, FirstPlayerHoldingTheMonthsTwoBestCards) {
    const struct {
        std::vector<std::vector<int>> captured;
        int m;
        int expected;
    } cases[] = {
        {{{}, {}, {0, 1}}, 1, 2},
        {{{0, 2}, {}, {1, 3}}, 1, -1},  // split between two players
        {{{40, 41}, {}, {}}, 11, 0},
        {{{40, 42}, {}, {}}, 11, -1},  // the ribbon is not the second card
        {{{}, {44, 45}, {}}, 12, 1},
        {{{45, 46}, {}, {}}, 12, -1},
        {{{45}, {}, {44, 46}}, 12, 2},  // December asks for the light alone
        {{{0, 1}, {}, {}}, 2, -1},
    };
    for (const auto& c : cases) {
        const Game game = MakeGame(0, Position{{}, {}, c.captured});
        EXPECT_EQ(KaburareFuda(game, c.m), c.expected) << "month " << c.m;
    }
}

TEST(ComLookups, HandFieldAndCapturedByMonth) {
    // Field slots 12..15 are used once 0..11 are full; look-ups must see them.
    const Game game = MakeGame(1, Position{{-1, 10, 8, 9, -1, 47},
                                           {12, 16, 20, 24, 28, 32, 36, 40, 44, 0, 4, 13, 38},
                                           {{}, {}, {29, 31}}});
    // Month 3's cards 10, 8 and 9 sit in hand slots 1 to 3; the result is slot 2, which holds 8,
    // and slots holding -1 are skipped.
    EXPECT_EQ(TefudaTukiLowest(game, 1, 3), 2);
    EXPECT_EQ(TefudaTukiLowest(game, 1, 1), -1);
    EXPECT_EQ(TefudaTukiCount(game, 1, 3), 3);
    EXPECT_EQ(TefudaTukiCount(game, 1, 1), 0);
    EXPECT_TRUE(BaTukiExist(game, 10));
    EXPECT_FALSE(BaTukiExist(game, 3));
    EXPECT_TRUE(TukiToriExist(game, 8));
    EXPECT_FALSE(TukiToriExist(game, 1));
    const FudaCode lights[] = {0, 8, 28, 40, 44};
    const Game taken = MakeGame(0, Position{{}, {}, {{0, 28, 44}, {}, {}}});
    // Only player 0 holds three of the five listed cards; player 1 holds none.
    EXPECT_EQ(PlanToriCount(taken, 0, lights), 3);
    EXPECT_EQ(PlanToriCount(taken, 1, lights), 0);
}

TEST(CardPriority, LightsThenPlanRibbonsThenAnimalsThenNovemberRibbonThenChaff) {
    Game game;
    CardPriorityMake(game);
    std::array<bool, kDeckSize> seen{};
    // Ranking positions run from 1 to kDeckSize, and index 0 is never read. Each position must
    // hold a distinct card, CardPriorityReturn must invert it, and points must fall in groups: 5
    // cards at 20, 9 at 5, 9 at 10, one at 5 at position 24, then 1s.
    for (int pos = 1; pos <= kDeckSize; ++pos) {
        const int code = game.CardPriority[pos];
        ASSERT_TRUE(code >= 0 && code < kDeckSize);
        EXPECT_FALSE(seen[code]) << code;
        seen[code] = true;
        EXPECT_EQ(CardPriorityReturn(game, code), pos);
        const int expected = pos <= 5 ? 20 : pos <= 14 ? 5 : pos <= 23 ? 10 : pos == 24 ? 5 : 1;
        EXPECT_EQ(FudaPoint(code), expected) << "position " << pos;
    }
    EXPECT_EQ(game.CardPriority[24], 42);
    // Card 19 is ranked last.
    EXPECT_EQ(CardPriorityReturn(game, 19), 48);
    // The order within each value group drives the card choice too: pin it whole.
    const std::vector<int> expected = {
        0,  28, 44, 8,  40, 1,  5,  9,  21, 33, 37, 13, 17, 25, 4,  20,
        32, 36, 24, 41, 12, 16, 29, 42, 2,  3,  10, 11, 46, 47, 45, 30,
        31, 43, 6,  7,  22, 23, 34, 35, 38, 39, 14, 15, 26, 27, 18, 19,
    };
    EXPECT_EQ(std::vector<int>(game.CardPriority.begin() + 1, game.CardPriority.end()), expected);
}

TEST(ComFatal, InternalChecksEndTheProgramWithTheirMessages) {
    // Player 1's hand slot 0 is empty (-1), which DecisionFuda must reject.
    Game game = MakeGame(1, Position{{-1, 8}, {}, {}});
    // EXPECT_EXIT runs the call in a child process and matches the message as a regular
    // expression, which is why the parentheses are escaped.
    EXPECT_EXIT(DecisionFuda(game, 1, 0), ::testing::ExitedWithCode(1),
                "エラー発生\\(DecisionFuda\\)");
    CandidateList list;
    // Plan numbers outside 0 to 4 (5 and -1) are rejected.
    EXPECT_EXIT(FudaCodeWrite(5, 1, list), ::testing::ExitedWithCode(1),
                "エラー発生\\(FudaCodeWrite\\)");
    EXPECT_EXIT(FudaCodeWrite(-1, 1, list), ::testing::ExitedWithCode(1),
                "エラー発生\\(FudaCodeWrite\\)");
    // Months outside 1 to 12 are rejected, as are card 48 and plan index 5 below.
    EXPECT_EXIT(KaburareFuda(game, 0), ::testing::ExitedWithCode(1),
                "エラー発生。\\(KaburareFuda\\)");
    EXPECT_EXIT(KaburareFuda(game, 13), ::testing::ExitedWithCode(1),
                "エラー発生。\\(KaburareFuda\\)");
    EXPECT_EXIT(CardPriorityReturn(game, 48), ::testing::ExitedWithCode(1),
                "エラー発生。\\(CardPriorityReturn\\)");
    EXPECT_EXIT(PlanJudge(game, 5, TorifudaSets(game)), ::testing::ExitedWithCode(1),
                "エラー発生\\(PlanJudge\\)");
}

}  // namespace
}  // namespace hana
