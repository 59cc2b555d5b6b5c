/*
 * Checks the card table's points and month test: the deck's split by points and its total, the
 * November, December and light exceptions, zero for codes outside the deck, and that an empty slot
 * never shares a month.
 */
#include "core/cards.h"

#include <gtest/gtest.h>

#include <map>

namespace hana {
namespace {

TEST(FudaPoint, DeckHoldsFiveLightsNineAnimalsTenRibbonsAndChaffFor264) {
    std::map<int, int> kinds;
    int total = 0;
    for (int code = 0; code < kDeckSize; ++code) {
        ++kinds[FudaPoint(code)];
        total += FudaPoint(code);
    }
    // The total is 24×1 + 10×5 + 9×10 + 5×20 = 24 + 50 + 90 + 100 = 264.
    EXPECT_EQ(kinds, (std::map<int, int>{{1, 24}, {5, 10}, {10, 9}, {20, 5}}));
    EXPECT_EQ(total, 264);
}

TEST(FudaPoint, ExceptionsAndNonCards) {
    const struct {
        int code;
        int points;
    } cases[] = {
        {40, 20}, {41, 10}, {42, 5}, {43, 1},  // November
        {44, 20}, {45, 1},  {46, 1}, {47, 1},  // December
        {28, 20}, {29, 10}, {0, 20}, {8, 20},  // August, the other lights
        {-1, 0},  {-4, 0},  {48, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(FudaPoint(c.code), c.points) << "code " << c.code;
}

// -1 / 4 truncates to 0 in C++, so a month test by division alone would put an empty slot in
// January; these cases forbid that.
TEST(SameMonth, EmptySlotIsNeverAJanuaryCard) {
    EXPECT_TRUE(SameMonth(0, 3));
    EXPECT_FALSE(SameMonth(-1, 0));
    EXPECT_FALSE(SameMonth(2, -1));
    EXPECT_FALSE(SameMonth(-1, -1));
    EXPECT_FALSE(SameMonth(3, 4));
}

}  // namespace
}  // namespace hana
