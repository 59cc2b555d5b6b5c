/*
 * Plays three whole games through the real turn cycle. At every shown capture and at every month
 * result, it replays the month log's new entries on a copy of the cards taken at the last check.
 * LogReplay holds a reference to the live Game, keeps that copy and a count of entries already
 * replayed, and applies each entry kind to sets of field, hand and captured cards that must then
 * match the game. LoggedTable hooks the table: BafudaDraw starts the replay after a deal, and
 * TorifudaDraw and MonthResultShow check the entries added since. The test sums teyaku, dekiyaku
 * and sage entries so that their cases are known to have run.
 */
#include <gtest/gtest.h>

#include <bit>
#include <string>

#include "com/card_priority.h"
#include "core/card_array.h"
#include "core/new_game.h"
#include "core/ports.h"
#include "play/game_month_steps.h"
#include "play/my_fuda_play.h"
#include "support/fake_table.h"
#include "support/steady_random.h"

namespace hana {
namespace {

// Replays the log's new entries on the cards as they lay at the last check and expects the
// cards as they lie now: every card that moved is in the log, with the right seat, and
// nothing else is.
class LogReplay {
  public:
    // Holds a reference, so the Game must outlive the replay.
    explicit LogReplay(const Game& game) : game_(game) {}

    // Before the first play of a month: the dealt cards are the starting point.
    void Start() {
        before_ = game_;
        // Entries are replayed from the first one of the month.
        seen_ = 0;
    }

    void CheckNewEntries(const std::string& where) {
        const auto entries = game_.Log.Entries();
        // An incomplete log cannot be replayed, so the check stops there.
        ASSERT_FALSE(game_.Log.Incomplete()) << where;
        FudaSet field = FudaSetOf(before_.BafudaCode);
        std::array<FudaSet, kPlayers> hand{}, tori{};
        for (int p = 0; p < kPlayers; ++p) {
            hand[p] = FudaSetOf(before_.Players[p].Tefuda);
            tori[p] = before_.Players[p].ToriSet;
        }
        int pile = before_.YamaCount;
        // A played or turned card may take only field cards of its own month. If it takes nothing
        // it joins the field; otherwise it goes with every taken card to the seat's captures.
        const auto capture = [&](const MonthLogEntry& e) {
            ASSERT_EQ(e.cards & ~field, 0u) << where << ": took cards not on the field";
            // c &= c - 1 clears the lowest set bit and countr_zero gives that bit's card code: for
            // a set with bits 1 and 3, codes 1 and then 3 are checked.
            for (FudaSet c = e.cards; c; c &= c - 1) {
                ASSERT_TRUE(SameMonth(std::countr_zero(c), e.card)) << where;
            }
            field &= ~e.cards;
            if (e.cards == 0) {
                field |= FudaBit(e.card);
            } else {
                tori[e.seat] |= e.cards | FudaBit(e.card);
            }
        };
        // seen_ survives between checks, so only entries added since the last check are replayed.
        for (; seen_ < static_cast<int>(entries.size()); ++seen_) {
            const MonthLogEntry& e = entries[seen_];
            ASSERT_TRUE(e.seat >= -1 && e.seat < kPlayers) << where;
            const std::string at = where + ", entry " + std::to_string(seen_);
            switch (e.kind) {
                case MonthLogKind::TefudaPlay:
                    // detail is the hand slot the card left, as the hand stood at the last check.
                    ASSERT_EQ(before_.Players[e.seat].Tefuda[e.detail], e.card) << at;
                    hand[e.seat] &= ~FudaBit(e.card);
                    capture(e);
                    break;
                case MonthLogKind::YamafudaTurn:
                    // The pile is turned from its top, slot pile - 1, downward.
                    ASSERT_EQ(before_.YamafudaCode[pile - 1], e.card) << at;
                    --pile;
                    capture(e);
                    break;
                case MonthLogKind::DealerFour:
                    EXPECT_EQ(e.seat, game_.OyaPlayer) << at;
                    EXPECT_EQ(std::popcount(e.cards), 4) << at;
                    // The dealer's four cards go from the field straight to the dealer's captures.
                    field &= ~e.cards;
                    tori[e.seat] |= e.cards;
                    break;
                case MonthLogKind::TeyakuShow:
                    EXPECT_TRUE(game_.TeyakuFlags[e.seat][e.detail]) << at;
                    EXPECT_NE(e.cards, 0u) << at;
                    // Shown teyaku cards must have been in that seat's hand and must be marked in
                    // TeyakuShown.
                    EXPECT_EQ(e.cards & ~FudaSetOf(before_.Players[e.seat].Tefuda), 0u) << at;
                    EXPECT_EQ(e.cards & ~game_.Players[e.seat].TeyakuShown, 0u) << at;
                    ++teyaku;
                    break;
                case MonthLogKind::DekiyakuMade:
                    EXPECT_TRUE(game_.Players[e.seat].DekiyakuFlag[e.detail]) << at;
                    // A dekiyaku entry must be new since the last check.
                    EXPECT_FALSE(before_.Players[e.seat].DekiyakuFlag[e.detail]) << at;
                    ++dekiyaku;
                    break;
                case MonthLogKind::SageDeclare:
                    EXPECT_TRUE(game_.SageFlag) << at;
                    EXPECT_EQ(game_.SagePlayer, e.seat) << at;
                    ++sages;
                    break;
                case MonthLogKind::MonthEnd:
                    EXPECT_EQ(seen_, static_cast<int>(entries.size()) - 1) << at << ": not last";
                    // detail is kept so that MonthResultShow can compare it with the sheet's end
                    // flag.
                    lastEnd = e.detail;
                    break;
            }
        }
        EXPECT_EQ(field, FudaSetOf(game_.BafudaCode)) << where;
        EXPECT_EQ(pile, game_.YamaCount) << where;
        for (int p = 0; p < kPlayers; ++p) {
            EXPECT_EQ(hand[p], FudaSetOf(game_.Players[p].Tefuda)) << where << ", seat " << p;
            EXPECT_EQ(tori[p], game_.Players[p].ToriSet) << where << ", seat " << p;
        }
        // The checked state becomes the base for the next check.
        before_ = game_;
    }

    int teyaku = 0;
    int dekiyaku = 0;
    int sages = 0;
    int lastEnd = 0;

  private:
    const Game& game_;
    Game before_;
    int seen_ = 0;
};

// Checks the log after every half turn and at every month's result.
class LoggedTable : public test::FakeTable {
  public:
    explicit LoggedTable(Game& game) : FakeTable(game), replay(game) {}
    int BafudaChoiceWait(int s1, int s2) override { return ++choices % 2 ? s1 : s2; }
    bool SageAsk(const std::string&) override { return ++sageQuestions % 2 == 1; }
    void BafudaDraw() override {
        // Dealt and drawn, nothing played or logged yet: the month's starting point.
        if (game_.Log.Empty() && game_.YamaCount == kYamaSlots && FullHands()) replay.Start();
        calls.clear();
    }
    bool FullHands() const {
        for (const PlayerRecord& rec : game_.Players)
            for (FudaCode card : rec.Tefuda)
                if (card == kNoFuda) return false;
        return true;
    }
    void TorifudaDraw(int) override {
        ++checks;
        replay.CheckNewEntries("month " + std::to_string(game_.TukiNo) + ", check " +
                               std::to_string(checks));
        calls.clear();
    }
    MonthResultButton MonthResultShow(const MonthResultSheet& sheet) override {
        // TukiNo - 1 names the month the sheet is for.
        replay.CheckNewEntries("month " + std::to_string(game_.TukiNo - 1) + " end");
        // A month end logged with detail 1 must go with a sheet flagged NoDekiyakuEnd, and any
        // other detail with a dekiyaku end.
        EXPECT_EQ(sheet.endFlag == MonthEndFlag::NoDekiyakuEnd, replay.lastEnd == 1);
        ++months;
        return FakeTable::MonthResultShow(sheet);
    }
    LogReplay replay;
    int choices = 0;
    int sageQuestions = 0;
    int checks = 0;
    int months = 0;
};

// A whole game through the real turn cycle: each month's log, replayed from the deal,
// reproduces where every card went, and names the teyaku, dekiyaku, sages and ends.
TEST(MonthLog, ReplayingTheLogGivesTheCardsAsPlayLeftThem) {
    int teyaku = 0, dekiyaku = 0, sages = 0;
    for (unsigned seed : {20260101u, 7u, 4242u}) {
        Game game;
        game.PlayerNames = {"あなた", "助三郎", "格之進"};
        CardPriorityMake(game);
        game.GameState = kStateNoGame;
        LoggedTable table(game);
        table.oyaKimeClicks = {2};
        test::SteadyRandom random{seed};
        MemorySettings settings;
        GameMonthSteps steps;
        NoRecords records;
        Ports ports{table, random, settings, steps, records};
        // steps is given the ports it belongs to before NewGame uses them.
        steps.ports = &ports;

        NewGame(game, ports);
        // Each click plays one of player 0's held cards, rotating through the filled slots; 12 * 8
        // clicks bound the loop if the game does not end sooner.
        for (int clicks = 0; game.GameState == kStatePlaying && clicks < 12 * 8; ++clicks) {
            int held[kTefudaSlots];
            int n = 0;
            for (int s = 0; s < kTefudaSlots; ++s)
                if (game.Players[0].Tefuda[s] != kNoFuda) held[n++] = s;
            ASSERT_GT(n, 0);
            MyFudaPlay(game, ports, held[clicks % n]);
        }
        EXPECT_EQ(table.months, 12) << seed;
        // More than ten checks per month on average.
        EXPECT_GT(table.checks, 12 * 10) << seed;
        teyaku += table.replay.teyaku;
        dekiyaku += table.replay.dekiyaku;
        sages += table.replay.sages;
    }
    // The rarer events happened too, so their entries were checked.
    EXPECT_GT(teyaku, 0);
    EXPECT_GT(dekiyaku, 0);
    EXPECT_GT(sages, 0);
}

}  // namespace
}  // namespace hana
