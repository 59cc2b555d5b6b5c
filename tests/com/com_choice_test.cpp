#include "com/com_choice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "com_position.h"

namespace hana {
namespace {

using test::MakeGame;
using test::Position;

struct Scenario {
    const char* name;
    int player;
    Position pos;
    int slot;
    int pass;
    bool resumed = false;  // all plans inactive, as after loading a saved game
};

// Each scenario is built so that the pass named is the first to yield, and, where it can,
// so that a later pass or a wrong scan order would choose another slot.
// clang-format off
const Scenario kScenarios[] = {
    // name, player, {hand, field, captured by players 0, 1, 2}, slot, pass
    {"OwnRedRibbonsTakeCard9WithTheLowestMarchCard", 1,
     {{10, 8}, {9, 30}, {{}, {1, 3, 5, 7}, {}}}, 1, 1},
    {"OwnFourLightsStillAimAtNovemberLightForFiveLights", 1,
     {{43, 41}, {40}, {{}, {0, 2, 8, 10, 28, 30, 44, 45}, {}}}, 1, 1},
    {"OwnBlueRibbonsPlayHeldCard37", 1,
     {{2, 37}, {38, 30}, {{}, {21, 23, 33, 35}, {}}}, 1, 2},
    {"OthersTargetOnFieldIsTakenBeforeAnAnimal", 1,
     {{38, 6}, {37, 4}, {{}, {}, {21, 23, 33, 35}}}, 0, 3},
    {"HeldCard37BlocksOthersBlueRibbons", 1,
     {{6, 37}, {38, 4}, {{}, {}, {21, 23, 33, 35}}}, 1, 4},
    {"DeadRedRibbonPlanListsBlueRibbonsFirst", 1,
     {{10, 22}, {9, 21}, {{1, 2}, {}, {5, 6}}}, 1, 5},
    {"HeldRibbonBeforeFieldAnimal", 1,
     {{6, 13}, {14, 4}, {}}, 1, 6},
    {"FieldCardsTakenInRankingOrder", 1,
     {{18, 6}, {16, 4}, {}}, 1, 7},
    {"NovemberRibbonIsTheLastRankedCard", 1,
     {{43, 2}, {42, 3}, {}}, 0, 7},
    {"HeldCardsPlayedInRankingOrder", 1,
     {{16, 4}, {19, 7}, {}}, 1, 8},
    {"AfterResumeNoPlanListsCandidates", 1,
     {{13}, {14}, {}}, 0, 8, true},
    {"SettledOctoberPlayedOnlyWhenNothingElseCaptures", 1,
     {{47, 37, 30}, {36, 38, 39}, {}}, 1, 9},
    {"FirstSettledCardBeforeSafeDecemberChaff", 1,
     {{47, 27, 26, 24, 37}, {36, 38, 39, 25}, {{44, 45}, {}, {}}}, 1, 9},
    {"DecemberChaffSafeOnceLightIsTaken", 1,
     {{30, 47}, {2, 13}, {{44, 45}, {}, {}}}, 1, 10},
    {"JanuaryChaffSafeOnceLightAndRibbonAreTaken", 2,
     {{19, 3}, {}, {{}, {0, 1}, {}}}, 1, 10},
    {"OnlyChaffCountsAsSafe", 1,
     {{42, 19}, {}, {{40, 41}, {}, {}}}, 1, 11},
    {"LeastValuableCardOfAMonthNobodyAimsAt", 1,
     {{3, 39, 35}, {12}, {{}, {}, {21, 22, 33, 34}}}, 2, 11},
    {"PlansWithoutTargetAimAtNoMonthJanuaryIncluded", 1,
     {{16, 2}, {47}, {}}, 1, 11},
    {"ChaffCapturesAreLeftToTheThrowPasses", 1,
     {{2, 19}, {3}, {}}, 1, 11},
    {"EveryMonthAimedAtThrowsLeastValuableCard", 1,
     {{10, 39}, {12}, {{1, 2, 5, 6}, {}, {21, 22, 33, 34}}}, 1, 12},
    {"EmptyHandGivesNoSlot", 1,
     {{}, {0, 1}, {}}, -1, 0},
};
// clang-format on

void PrintTo(const Scenario& sc, std::ostream* out) {
    *out << sc.name;
}

class ComTefudaChoiceTest : public ::testing::TestWithParam<Scenario> {};

TEST_P(ComTefudaChoiceTest, ChoosesSlotInPass) {
    const Scenario& sc = GetParam();
    Game game = MakeGame(sc.player, sc.pos);
    if (sc.resumed) {
        for (ComPlanRecord& plan : game.ComPlan) plan = {false, 0, 0};
    }
    const Game before = game;

    const ComChoice first = ComTefudaChoiceWithPass(game, sc.player);
    EXPECT_EQ(first.slot, sc.slot);
    EXPECT_EQ(first.pass, sc.pass);

    // The same position, fresh or after the plans were already updated, gives the same card.
    const ComChoice again = ComTefudaChoiceWithPass(game, sc.player);
    EXPECT_EQ(again.slot, first.slot);
    EXPECT_EQ(again.pass, first.pass);
    Game copy = before;
    EXPECT_EQ(ComTefudaChoice(copy, sc.player), first.slot);
}

INSTANTIATE_TEST_SUITE_P(Passes, ComTefudaChoiceTest, ::testing::ValuesIn(kScenarios),
                         [](const auto& info) { return std::string(info.param.name); });

// The choice follows the game's own ranking, also where it differs from the one every game
// makes: a ranking read from tables would miss the swap.
TEST(ComTefudaChoice, FollowsTheGamesRankingWhenItDiffers) {
    struct Case {
        const char* name;
        Position pos;
        int a, b;  // the two cards whose places in the ranking are swapped
        int slot, pass;
    };
    const Case cases[] = {
        {"field cards in ranking order", {{18, 6}, {16, 4}, {}}, 4, 16, 0, 7},
        {"held cards in ranking order", {{16, 4}, {19, 7}, {}}, 4, 16, 0, 8},
        {"least valuable card thrown", {{10, 39}, {12}, {{1, 2, 5, 6}, {}, {21, 22, 33, 34}}},
         10, 39, 0, 12},
    };
    for (const Case& c : cases) {
        Game game = MakeGame(1, c.pos);
        auto& ranking = game.CardPriority;
        std::swap(*std::find(ranking.begin() + 1, ranking.end(), c.a),
                  *std::find(ranking.begin() + 1, ranking.end(), c.b));
        const ComChoice choice = ComTefudaChoiceWithPass(game, 1);
        EXPECT_EQ(choice.slot, c.slot) << c.name;
        EXPECT_EQ(choice.pass, c.pass) << c.name;
    }
}

TEST(ComBafudaChoice, TakesTheMoreValuableCardAndTheLaterSlotOnEqualValue) {
    const struct {
        int s1Card, s2Card;
        int s1, s2;
        int expected;
    } cases[] = {
        {2, 3, 0, 5, 5},      // two chaff: the later slot
        {46, 47, 3, 13, 13},  // also in the extra slots
        {1, 3, 0, 5, 0},      // ribbon before chaff in the lower slot
        {2, 0, 0, 5, 5},      // light in the higher slot
        {41, 42, 4, 6, 4},    // animal over ribbon
    };
    for (const auto& c : cases) {
        Game game;
        game.BafudaCode.fill(kNoFuda);
        game.BafudaCode[c.s1] = static_cast<FudaCode>(c.s1Card);
        game.BafudaCode[c.s2] = static_cast<FudaCode>(c.s2Card);
        EXPECT_EQ(ComBafudaChoice(game, c.s1, c.s2), c.expected)
            << c.s1Card << " in " << c.s1 << ", " << c.s2Card << " in " << c.s2;
    }
}

}  // namespace
}  // namespace hana
