/*
 * Plays one whole game through test::PlayWholeGame with a scripted table. After each shown capture
 * it checks that all 48 cards lie in exactly one place and that the players' scores sum to zero.
 * CardPlaces walks every hand, every capture array, the field and the live part of the turned
 * pile, and returns a text of faults that is empty when nothing is wrong. GameTable answers field
 * choices and sage questions alternately so that both answers are used, and counts them.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "support/fake_table.h"
#include "support/whole_game.h"

namespace hana {
namespace {

// Where each card lies: every one of the 48 must be in exactly one place.
std::string CardPlaces(const Game& game) {
    // seen counts how often each code appears; any count other than 1 is reported, e.g. " card 5
    // x2" for a card found twice or " card 5 x0" for one lost.
    std::array<int, kDeckSize> seen{};
    std::string faults;
    const auto count = [&](FudaCode card) {
        if (card == kNoFuda) return;
        if (card < 0 || card >= kDeckSize) {
            faults += " bad code " + std::to_string(card);
            return;
        }
        ++seen[card];
    };
    for (const PlayerRecord& rec : game.Players) {
        for (FudaCode c : rec.Tefuda) count(c);
        for (FudaCode c : rec.ToriHikari) count(c);
        for (FudaCode c : rec.ToriTane) count(c);
        for (FudaCode c : rec.ToriTan) count(c);
        for (FudaCode c : rec.ToriKasu) count(c);
    }
    for (FudaCode c : game.BafudaCode) count(c);
    // Only the first YamaCount slots hold pile cards still to turn; a slot past them must be
    // kNoFuda, or a turned card was left behind.
    for (int i = 0; i < kYamaSlots; ++i) {
        if (i < game.YamaCount) {
            count(game.YamafudaCode[i]);
        } else if (game.YamafudaCode[i] != kNoFuda) {
            faults += " turned pile slot " + std::to_string(i) + " not empty";
        }
    }
    for (int c = 0; c < kDeckSize; ++c) {
        if (seen[c] != 1) faults += " card " + std::to_string(c) + " x" + std::to_string(seen[c]);
    }
    return faults;
}

// The scripted human: answers every question in turn differently, and checks
// the cards and the scores each time a turn's half has been shown.
class GameTable : public test::FakeTable {
  public:
    using FakeTable::FakeTable;
    // Odd-numbered calls pick s1 and even-numbered calls s2; the sage question below answers yes
    // on odd calls.
    int BafudaChoiceWait(int s1, int s2) override { return ++choices % 2 ? s1 : s2; }
    bool SageAsk(const std::string&) override { return ++sageQuestions % 2 == 1; }
    void TorifudaDraw(int) override {
        ++checks;
        const std::string faults = CardPlaces(game_);
        EXPECT_EQ(faults, "") << "month " << game_.TukiNo << " after check " << checks;
        int sum = 0;
        for (const PlayerRecord& rec : game_.Players) sum += rec.Score;
        EXPECT_EQ(sum, 0) << "month " << game_.TukiNo;
        calls.clear();  // a whole game's drawings would only pile up
    }
    int choices = 0;
    int sageQuestions = 0;
    int checks = 0;
};

TEST(FullGame, TwelveMonthsFromNewGameToTheResultWithTheCardsAlwaysInPlace) {
    Game game = test::BeforeNewGame();
    GameTable table(game);
    // The game starts from one that has not begun, and the fixed seed makes each run deal the same
    // cards.
    test::PlayWholeGame(game, table, 20260101);
    EXPECT_EQ(game.GameState, kStateNoGame);
    // TukiNo ends at 13, one past the twelfth month, when the state has returned to kStateNoGame.
    EXPECT_EQ(game.TukiNo, 13);
    EXPECT_EQ(table.monthResults.size(), 12u);
    EXPECT_EQ(table.gameResults.size(), 1u);
    // Shows that the scripted answers were asked for at least once.
    EXPECT_GT(table.sageQuestions + table.choices, 0);
    int sum = 0;
    for (const PlayerRecord& rec : game.Players) sum += rec.Score;
    EXPECT_EQ(sum, 0);
}

}  // namespace
}  // namespace hana
