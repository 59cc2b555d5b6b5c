/*
 * Tests the dekiyaku checks on a month just reset by test::AfterMonthReset. TorifudaCheck looks
 * for a card in one player's four capture arrays. NewDekiyakuCheck turns captured cards into
 * DekiyakuFlag and a NewDekiyaku list, and DekiyakuValue, NewDekiyakuNames and DekiyakuTotal read
 * those back. Cards are placed with TorifudaStore through Capture, and each case starts from a
 * fresh Game.
 */
#include "play/dekiyaku.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/card_array.h"
#include "support/month_game.h"

namespace hana {
namespace {

// Stores the cards as captured by that player; the checks below read only what this writes into
// that player's record.
void Capture(Game& game, int player, const std::vector<FudaCode>& cards) {
    TorifudaStore(game, player, cards);
}

TEST(TorifudaCheck, SearchesEverySlotOfAllFourArraysOfThatPlayerOnly) {
    Game game = test::AfterMonthReset();
    PlayerRecord& rec = game.Players[1];
    // The four cards sit in late slots of each array, not at the front, so a search that stopped
    // early would miss them; TorifudaSetRebuild runs after these direct writes and before any
    // check.
    rec.ToriHikari[4] = 44;
    rec.ToriTane[8] = 41;
    rec.ToriTan[9] = 42;
    rec.ToriKasu[23] = 47;
    TorifudaSetRebuild(game);
    for (int card : {44, 41, 42, 47}) {
        EXPECT_TRUE(TorifudaCheck(game, 1, card)) << card;
        EXPECT_FALSE(TorifudaCheck(game, 0, card)) << card;
        EXPECT_FALSE(TorifudaCheck(game, 2, card)) << card;
    }
    EXPECT_FALSE(TorifudaCheck(game, 1, 40));
    EXPECT_FALSE(TorifudaCheck(game, 1, 0));
}

// flags has one entry per dekiyaku index 0 to 4, and newDekiyaku lists the indices made by this
// one check, padded with -1.
struct DekiyakuCase {
    const char* what;
    std::vector<FudaCode> cards;
    std::array<bool, 5> flags;
    std::array<std::int16_t, 4> newDekiyaku;  // after the check; starts as 2, -1, -1, -1
};

TEST(NewDekiyakuCheck, OneCheckOfTheCapturedCards) {
    const std::vector<DekiyakuCase> cases = {
        {"blue and red ribbons in one capture",
         {1, 5, 9, 21, 33, 37},
         {false, false, false, true, true},
         {3, 4, -1, -1}},
        {"seven ribbons with November's are six", {1, 5, 13, 17, 25, 33, 42}, {}, {2, -1, -1, -1}},
        {"an eighth ribbon completes seven",
         {1, 5, 13, 17, 25, 33, 42, 21},
         {false, false, true, false, false},
         {2, -1, -1, -1}},
        {"four lights with November's are not four lights", {0, 8, 28, 40}, {}, {2, -1, -1, -1}},
        {"four lights", {0, 8, 28, 44}, {false, true, false, false, false}, {1, -1, -1, -1}},
        {"five lights at once are five lights alone",
         {0, 8, 28, 40, 44},
         {true, false, false, false, false},
         {0, -1, -1, -1}},
        {"seven ribbons with both triples",
         {1, 5, 9, 21, 33, 37, 13},
         {false, false, true, true, true},
         {2, 3, 4, -1}},
    };
    for (const DekiyakuCase& c : cases) {
        Game game = test::AfterMonthReset();
        // A stale list shows whether the check replaces it: a case that makes nothing keeps {2,
        // -1, -1, -1}, and one that makes something writes its new indices and fills the rest with
        // -1.
        game.Players[0].NewDekiyaku = {2, -1, -1, -1};  // left from an earlier month
        Capture(game, 0, c.cards);
        const bool made = NewDekiyakuCheck(game, 0);
        // The check reports true exactly when some flag ends up set; all-false flags mean nothing
        // was made.
        EXPECT_EQ(made, (c.flags != std::array<bool, 5>{})) << c.what;
        EXPECT_EQ(game.Players[0].DekiyakuFlag, c.flags) << c.what;
        EXPECT_EQ(game.Players[0].NewDekiyaku, c.newDekiyaku) << c.what;
        // Player 1 stays all false, so the check writes only the record of the player it is given.
        EXPECT_EQ(game.Players[1].DekiyakuFlag, (std::array<bool, 5>{})) << c.what;
    }
}

TEST(NewDekiyakuCheck, FlagsAccumulateFromFourLightsToFive) {
    Game game = test::AfterMonthReset();
    Capture(game, 2, {0, 8, 28, 44});
    ASSERT_TRUE(NewDekiyakuCheck(game, 2));
    EXPECT_EQ(NewDekiyakuNames(game, 2), "四光");

    Capture(game, 2, {40});
    ASSERT_TRUE(NewDekiyakuCheck(game, 2));
    // Five lights sets flag 0 beside the earlier flag 1, so DekiyakuTotal adds both: 144 + 120 =
    // 264, while NewDekiyaku lists only the new index 0.
    EXPECT_EQ(game.Players[2].DekiyakuFlag, (std::array<bool, 5>{true, true, false, false, false}));
    EXPECT_EQ(game.Players[2].NewDekiyaku, (std::array<std::int16_t, 4>{0, -1, -1, -1}));
    EXPECT_EQ(DekiyakuTotal(game, 2), 264);

    // Nothing new: the list keeps the last new dekiyaku.
    Capture(game, 2, {1, 5});
    EXPECT_FALSE(NewDekiyakuCheck(game, 2));
    EXPECT_EQ(game.Players[2].NewDekiyaku, (std::array<std::int16_t, 4>{0, -1, -1, -1}));
}

TEST(NewDekiyakuNames, JoinsWithTheHalfWidthIdeographicComma) {
    Game game = test::AfterMonthReset();
    game.Players[1].NewDekiyaku = {2, 3, 4, -1};
    EXPECT_EQ(NewDekiyakuNames(game, 1), "七短､青短､赤短");
}

TEST(DekiyakuValue, TableValuesAndNothingForAnEmptyEntry) {
    EXPECT_EQ(DekiyakuValue(0), 144);
    EXPECT_EQ(DekiyakuValue(1), 120);
    EXPECT_EQ(DekiyakuValue(2), 120);
    EXPECT_EQ(DekiyakuValue(3), 84);
    EXPECT_EQ(DekiyakuValue(4), 84);
    // -1, the empty entry used in NewDekiyaku, is worth 0, so a list with empty slots sums without
    // a check.
    EXPECT_EQ(DekiyakuValue(-1), 0);
}

TEST(DekiyakuNameReturnDeathTest, AnIndexOutsideTheTableIsFatal) {
    // An index past the table's five entries ends the process with code 1 and the quoted error
    // text, which is why this is a death test.
    EXPECT_EXIT(DekiyakuNameReturn(5), testing::ExitedWithCode(1),
                "エラー発生\\(DekiyakuNameReturn\\)");
}

}  // namespace
}  // namespace hana
