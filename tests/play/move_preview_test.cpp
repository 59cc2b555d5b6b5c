/*
 * Checks the move preview helpers against a prepared game. TefudaTakes reports which field slots a
 * hand card would capture, and TefudaTakesText turns that into screen-reader words. NearDekiyaku
 * and NearYakuText report the captured-card points and each dekiyaku that is one card short. Each
 * case builds a fresh game from test::AfterMonthReset, places cards in hand, field or captures,
 * then compares the returned slots, lists or strings. The translated case runs inside a
 * PseudoEnglishScope, and there the same calls must yield no Japanese text.
 */
#include "play/move_preview.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/card_array.h"
#include "play/dekiyaku.h"
#include "support/month_game.h"
#include "support/pseudo_english.h"

namespace hana {
namespace {

// A hand whose cards take two, one, none and three field cards, and an empty slot.
Game HandOverField() {
    Game game = test::AfterMonthReset();
    // The hand has seven slots, indices 0 to 6; slot 4 holds kNoFuda, so lookups on it must give
    // nothing even though cards follow it.
    game.Players[0].Tefuda = {0, 12, 20, 44, kNoFuda, 30, 41};
    game.BafudaCode[2] = 1;   // January
    game.BafudaCode[5] = 3;   // January
    game.BafudaCode[9] = 13;  // April
    game.BafudaCode[1] = 45;
    game.BafudaCode[7] = 46;
    // Together with hand card 44 these make four cards of one month, which gives the
    // take-all-three case.
    game.BafudaCode[11] = 47;  // December, three of them
    return game;
}

TEST(TefudaTakes, FieldSlotsOfTheHandCardsMonth) {
    const Game game = HandOverField();
    struct Case {
        int slot;
        std::vector<int> slots;
    };
    // Expected slots are listed in ascending field order; -1 and 7 fall outside the seven hand
    // slots and, like the empty slot, must give a count of zero.
    for (const Case& c : std::vector<Case>{{0, {2, 5}},
                                           {1, {9}},
                                           {2, {}},
                                           {3, {1, 7, 11}},
                                           {4, {}},  // empty hand slot
                                           {-1, {}},
                                           {7, {}}}) {
        // Only the first m.count entries of m.slot carry meaning, so just that prefix is copied
        // for the comparison.
        const BafudaMatch m = TefudaTakes(game, c.slot);
        EXPECT_EQ(std::vector<int>(m.slot.begin(), m.slot.begin() + m.count), c.slots)
            << "slot " << c.slot;
    }
}

// The words a screen reader gives the hand card: one card, a choice, all three, none.
TEST(TefudaTakes, InWords) {
    const Game game = HandOverField();
    EXPECT_EQ(TefudaTakesText(game, 0), "どちらかを取る：松に赤短、松のカス");
    EXPECT_EQ(TefudaTakesText(game, 1), "取る札：藤に短冊");
    // Card 20 matches nothing on the field, so the wording says the card is put down rather than
    // naming a capture.
    EXPECT_EQ(TefudaTakesText(game, 2), "取る札なし（場に置く）");
    EXPECT_EQ(TefudaTakesText(game, 3), "3枚とも取る：桐のカス、桐のカス、桐のカス");
    // An empty hand slot gives an empty string, not the "takes nothing" wording.
    EXPECT_EQ(TefudaTakesText(game, 4), "");
}

// In another language the words and the card names are all translated.
TEST(TefudaTakes, InWordsTranslated) {
    const test::PseudoEnglishScope english;
    const Game game = HandOverField();
    for (int slot = 0; slot < 4; ++slot) {
        const std::string text = TefudaTakesText(game, slot);
        // The four filled slots cover two, one, none and three captures, and each must still
        // produce some text.
        EXPECT_FALSE(text.empty());
        EXPECT_FALSE(test::HasJapanese(text)) << text;
    }
    EXPECT_FALSE(test::HasJapanese(NearYakuText(game, 0)));
}

struct NearCase {
    const char* what;
    std::vector<FudaCode> own;
    // Cards captured by player 2 are out of play, so a dekiyaku whose missing card they hold is
    // not near.
    std::vector<FudaCode> other;  // captured by player 2
    // Holds dekiyaku ids in the order NearDekiyaku returns them; the comparison is
    // order-sensitive.
    std::vector<int> near;
};

TEST(NearDekiyaku, DekiyakuLackingExactlyOneCardThatCanStillBeTaken) {
    // Near means exactly one card short with that card still uncaptured. A dekiyaku already made
    // is not listed, but a larger one it leads to can be, as the four-lights and six-ribbon cases
    // show.
    const std::vector<NearCase> cases = {
        {"nothing captured", {}, {}, {}},
        {"two red ribbons", {1, 5}, {}, {kAkatan}},
        {"one red ribbon is not near", {1}, {}, {}},
        {"red ribbons made are not near", {1, 5, 9}, {}, {}},
        {"missing red ribbon taken by another", {1, 5}, {9}, {}},
        {"blue and red at once", {21, 33, 1, 9}, {}, {kAotan, kAkatan}},
        {"three lights without the willow: four lights near", {0, 8, 28}, {}, {kShikou}},
        {"four lights with the willow: the fifth makes five lights only",
         {0, 8, 28, 40},
         {},
         {kGokou}},
        {"four lights made: five lights near", {0, 8, 28, 44}, {}, {kGokou}},
        {"willow light gone: four lights still near", {0, 8, 28}, {40}, {kShikou}},
        {"November's ribbon does not count", {13, 17, 25, 21, 33, 42}, {}, {kAotan}},
        {"six ribbons, blue one short", {13, 17, 25, 21, 33, 1}, {}, {kNanatan, kAotan}},
        {"six ribbons, blue made", {13, 17, 25, 21, 33, 37}, {}, {kNanatan}},
        {"six ribbons, one left to take", {13, 17, 25, 21, 33, 37}, {1, 5}, {kNanatan}},
        {"six ribbons, none left to take", {13, 17, 25, 21, 33, 37}, {1, 5, 9}, {}},
    };
    for (const NearCase& c : cases) {
        Game game = test::AfterMonthReset();
        TorifudaStore(game, 0, c.own);
        TorifudaStore(game, 2, c.other);
        // Only the dekiyaku list is compared here; the points are checked in the next test.
        const std::vector<int> near = NearDekiyaku(game, 0).dekiyaku;
        EXPECT_EQ(near, c.near) << c.what;
    }
}

TEST(NearDekiyaku, PointsAndText) {
    Game game = test::AfterMonthReset();
    TorifudaStore(game, 1, std::vector<FudaCode>{0, 1, 5, 4, 2});
    const NearYaku near = NearDekiyaku(game, 1);
    // The sum follows the cards in storing order: card 0 at 20, cards 1 and 5 at 5 each, card 4 at
    // 10 and card 2 at 1, giving 41.
    EXPECT_EQ(near.points, 20 + 5 + 5 + 10 + 1);
    // After the point line, each near dekiyaku adds one line; player 0 captured nothing, so only
    // the point line remains.
    EXPECT_EQ(NearYakuText(game, 1), "取札の点数 41点\n赤短 あと1枚");
    EXPECT_EQ(NearYakuText(game, 0), "取札の点数 0点");
}

}  // namespace
}  // namespace hana
