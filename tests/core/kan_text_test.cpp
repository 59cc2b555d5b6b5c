/*
 * Checks the text for a score given in ten, shown as kan and ten at twelve ten to a kan, and the
 * line that names the three players with their scores.
 */
#include "core/kan_text.h"

#include <gtest/gtest.h>

#include <climits>

namespace hana {
namespace {

TEST(KanText, WorkedExamples) {
    const struct {
        int ten;
        bool showTen;
        const char* text;
    } cases[] = {
        {30, false, "2貫 6点"},
        {-30, false, "-2貫 -6点"},
        {0, true, "0貫 0点"},
        {288, false, "24貫"},
        {-84, false, "-7貫"},
        {-14, true, "-1貫 -2点"},
        {24, false, "2貫"},
        {12, true, "1貫 0点"},
        {-5, false, "0貫 -5点"},
        // The ends of the 16-bit scores, and of an int.
        {32767, true, "2730貫 7点"},
        {-32768, false, "-2730貫 -8点"},
        {INT_MIN, false, "-178956970貫 -8点"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(KanText(c.ten, c.showTen), c.text) << c.ten << " " << c.showTen;
    }
}

TEST(ScoreLine, NamesAndScoresFourSpacesApart) {
    Game game;
    game.PlayerNames = {"太郎", "助三郎", "格之進"};
    EXPECT_EQ(ScoreLine(game), "太郎： 0貫 0点    助三郎： 0貫 0点    格之進： 0貫 0点");
    game.Players[0].Score = 30;
    game.Players[2].Score = -14;
    EXPECT_EQ(ScoreLine(game), "太郎： 2貫 6点    助三郎： 0貫 0点    格之進： -1貫 -2点");
}

}  // namespace
}  // namespace hana
