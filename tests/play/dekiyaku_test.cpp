#include "play/dekiyaku.h"

#include <gtest/gtest.h>

#include "support/month_game.h"

namespace hana {
namespace {

TEST(TorifudaCheck, SearchesEverySlotOfAllFourArraysOfThatPlayerOnly) {
    Game game = test::AfterMonthReset();
    PlayerRecord& rec = game.Players[1];
    rec.ToriHikari[4] = 44;
    rec.ToriTane[8] = 41;
    rec.ToriTan[9] = 42;
    rec.ToriKasu[23] = 47;
    for (int card : {44, 41, 42, 47}) {
        EXPECT_TRUE(TorifudaCheck(game, 1, card)) << card;
        EXPECT_FALSE(TorifudaCheck(game, 0, card)) << card;
        EXPECT_FALSE(TorifudaCheck(game, 2, card)) << card;
    }
    EXPECT_FALSE(TorifudaCheck(game, 1, 40));
    EXPECT_FALSE(TorifudaCheck(game, 1, 0));
}

}  // namespace
}  // namespace hana
