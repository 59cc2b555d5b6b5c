#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "com/card_priority.h"
#include "core/card_array.h"
#include "core/silent_table.h"
#include "play/dekiyaku.h"
#include "play/turn_play.h"
#include "search/playout.h"
#include "search/strong_decider.h"
#include "support/month_game.h"
#include "teyaku/teyaku_values.h"

namespace hana {
namespace {

Game Blank(int oya) {
    Game game = test::AfterMonthReset();
    CardPriorityMake(game);
    game.TukiNo = 3;
    game.BaRate = 1;
    game.PrevBaRate = 1;
    game.OyaPlayer = static_cast<std::int16_t>(oya);
    game.GameState = kStatePlaying;
    return game;
}

// Gives each player the listed cards as captured, and marks what they make as made before.
void Captured(Game& game, const std::array<std::vector<FudaCode>, kPlayers>& cards) {
    for (int p = 0; p < kPlayers; ++p) {
        TorifudaStore(game, p, cards[p]);
        DekiyakuCheck(game, p);
    }
}

// The last turn of a month whose end is special (seat 1 holds sixteen chaff): the special
// end blows the teyaku out, and their payments come back, in a playout as at the table.
TEST(Playout, SpecialEndTakesTheTeyakuPaymentsBack) {
    const auto lastTurn = [](bool teyaku) {
        Game game = Blank(1);  // the dealer is 1, so seat 0 plays the month's last turn
        std::vector<FudaCode> rest;
        for (int c = 0; c < kDeckSize; ++c)
            if (c != 44 && c != 36) rest.push_back(static_cast<FudaCode>(c));
        std::array<std::vector<FudaCode>, kPlayers> taken;
        for (FudaCode c : rest) {
            const bool chaff = FudaPoint(c) == 1;
            taken[chaff && taken[1].size() < 16 ? 1 : (taken[0].size() <= taken[2].size() ? 0 : 2)]
                .push_back(c);
        }
        Captured(game, taken);
        game.Players[0].Tefuda[3] = 44;
        game.YamafudaCode[0] = 36;
        game.YamaCount = 1;
        if (teyaku) game.TeyakuFlags[2][0] = true;  // paid at the deal, seat 0's share with it
        return game;
    };
    const SeatDecision play{};
    const int with = Playout(lastTurn(true), 0, play, 3, 1);
    const int without = Playout(lastTurn(false), 0, play, 3, 1);
    EXPECT_EQ(with - without, TeyakuValue(0));
}

// A computer dealer's opening turns have no dekiyaku step: what seat 1 makes with its
// first card is found after its next turn, when seats 2 and 0 have played.
TEST(Playout, OpeningTurnHasNoDekiyakuStep) {
    Game game = Blank(1);
    // Seat 1 holds March's chaff (10) with 赤短's other ribbons (1, 5) taken; March's
    // ribbon (9) lies on the field, March's other two at the pile's bottom.
    std::vector<FudaCode> deck;
    for (int c = 0; c < kDeckSize; ++c)
        if (c != 1 && c != 5 && c != 9 && c != 10 && c != 8 && c != 11) deck.push_back(c);
    std::shuffle(deck.begin(), deck.end(), std::mt19937(11));
    std::size_t next = 0;
    game.Players[1].Tefuda[0] = 10;
    game.BafudaCode[0] = 9;
    game.YamafudaCode[0] = 8;
    game.YamafudaCode[1] = 11;
    for (PlayerRecord& rec : game.Players)
        for (FudaCode& c : rec.Tefuda)
            if (c == kNoFuda) c = deck[next++];
    for (int s = 1; s < 4; ++s) game.BafudaCode[s] = deck[next++];
    for (int i = 2; i < kYamaSlots; ++i) game.YamafudaCode[i] = deck[next++];
    game.YamaCount = kYamaSlots;
    ASSERT_EQ(next, deck.size());
    TorifudaStore(game, 1, std::vector<FudaCode>{1, 5});

    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        const Game end = PlayoutGame(game, 1, SeatDecision{}, 0, seed);
        const auto log = end.Log.Entries();
        ASSERT_FALSE(log.empty());
        EXPECT_EQ(log[0].kind, MonthLogKind::TefudaPlay);
        EXPECT_EQ(log[0].card, 10);
        int seat2Played = -1;
        int made = -1;
        for (int i = 0; i < static_cast<int>(log.size()); ++i) {
            if (seat2Played < 0 && log[i].kind == MonthLogKind::TefudaPlay && log[i].seat == 2)
                seat2Played = i;
            if (made < 0 && log[i].kind == MonthLogKind::DekiyakuMade && log[i].seat == 1)
                made = i;
        }
        ASSERT_GE(made, 0) << seed;
        EXPECT_GT(made, seat2Played) << seed;
    }
}

// Two hand cards of the field pair's month: the field choice is for the card being played.
TEST(Playout, FieldChoiceNamesTheCardBeingPlayed) {
    class Asking final : public SilentTable {
      public:
        explicit Asking(const Game& game) : game_(game) {}
        int BafudaChoiceWait(int s1, int s2) override {
            decision = BafudaDecisionOf(game_, 0, s1, s2);
            return s1;
        }
        SeatDecision decision;

      private:
        const Game& game_;
    };
    for (int slot : {1, 4}) {
        Game game = Blank(0);
        game.Players[0].Tefuda[1] = 20;
        game.Players[0].Tefuda[4] = 23;
        game.BafudaCode[0] = 21;
        game.BafudaCode[1] = 22;
        Asking table(game);
        TefudaPlay(game, table, 0, slot, PlayerColor(0), nullptr);
        EXPECT_EQ(table.decision.kind, SeatDecision::Kind::Bafuda);
        EXPECT_EQ(table.decision.handSlot, slot);
        EXPECT_EQ(table.decision.card, slot == 1 ? 20 : 23);
        EXPECT_EQ(game.TefudaPlaySlot, -1);
    }
}

}  // namespace
}  // namespace hana
