/*
 * Checks that each card name begins with its month's name, taking the month as code divided by
 * four, spot-checks four names, and expects an empty name outside the deck.
 */
#include "core/fuda_name.h"

#include <gtest/gtest.h>

#include "core/cards.h"

namespace hana {
namespace {

TEST(FudaName, OneNamePerCardNamingItsMonth) {
    const char* months[] = {"松", "梅", "桜", "藤",   "菖蒲", "牡丹",
                            "萩", "芒", "菊", "紅葉", "柳",   "桐"};
    for (int c = 0; c < kDeckSize; ++c) {
        EXPECT_TRUE(FudaName(c).starts_with(months[c / 4])) << c;
    }
    EXPECT_EQ(FudaName(0), "松に鶴");
    EXPECT_EQ(FudaName(1), "松に赤短");
    EXPECT_EQ(FudaName(2), "松のカス");
    EXPECT_EQ(FudaName(40), "柳に小野道風");
    EXPECT_TRUE(FudaName(-1).empty());
    EXPECT_TRUE(FudaName(48).empty());
}

}  // namespace
}  // namespace hana
