#include "com/com_choice.h"

#include <array>
#include <cstdint>

#include "com/card_priority.h"
#include "com/com_lookup.h"
#include "com/com_plan.h"
#include "core/card_array.h"
#include "core/fatal.h"

namespace hana {

namespace {

// The cascade asks the same few questions of up to a hundred cards: is it on the field, which
// hand slot holds it or the lowest of its month, and does playing that month gain anything.
// The answers are gathered once per choice, in one pass over the hand, the field and the
// captured cards, as the sets of cards each kind of pass can act on.
class Position {
  public:
    Position(const Game& game, int player) : game_(game), player_(player) {
        FudaSet handSet = 0;
        for (FudaCode card : game.Players[player].Tefuda) {
            handSet |= FudaBit(card);
            if (IsCard(card)) ++handCount_[TukiOf(card)];
        }
        FudaSet field = 0;
        for (FudaCode card : game.BafudaCode) {
            field |= FudaBit(card);
            if (IsCard(card)) ++fieldCount_[TukiOf(card)];
        }
        for (int p = 0; p < kPlayers; ++p) {
            captured_[p] = TorifudaSet(game, p);
            capturedAny_ |= captured_[p];
        }
        // Months with cards both in hand and on the field, where playing gains something.
        FudaSet gain = 0;
        for (int m = 1; m <= 12; ++m) {
            if (handCount_[m] > 0 && fieldCount_[m] > 0 && !Decision(m)) gain |= TukiSet(m);
        }
        fieldTakes_ = field & gain;
        handPlays_ = handSet & gain;
    }

    const std::array<FudaSet, kPlayers>& Captured() const { return captured_; }

    // Field cards the hand takes with the lowest card of their month, and hand cards that
    // take something by themselves, each only where playing the month gains something.
    FudaSet Wanted(bool onField) const { return onField ? fieldTakes_ : handPlays_; }

    // The hand slot that acts on a card of Wanted.
    int SlotFor(int card, bool onField) const {
        return onField ? TefudaTukiLowest(game_, player_, TukiOf(card))
                       : TefudaFind(game_, player_, card);
    }

    // DecisionFuda for a hand slot.
    bool DecisionAt(int slot) const {
        const int card = game_.Players[player_].Tefuda[slot];
        return IsCard(card) ? Decision(TukiOf(card)) : DecisionFuda(game_, player_, slot);
    }

  private:
    static bool IsCard(int code) { return FudaBit(code) != 0; }

    bool Decision(int m) const {
        return DecisionRule(fieldCount_[m], handCount_[m], (capturedAny_ & TukiSet(m)) != 0);
    }

    const Game& game_;
    int player_;
    FudaSet capturedAny_ = 0;
    FudaSet fieldTakes_ = 0;
    FudaSet handPlays_ = 0;
    std::array<FudaSet, kPlayers> captured_{};
    std::array<std::int8_t, 13> handCount_{};  // by month 1..12
    std::array<std::int8_t, 13> fieldCount_{};
};

// The slot that acts on the card: on the field, taking it with the lowest card of its month;
// in hand, playing it.
int Act(const Position& pos, int card, bool onField) {
    return (pos.Wanted(onField) & FudaBit(card)) != 0 ? pos.SlotFor(card, onField) : -1;
}

// Passes 1..4: the cards some player is one short of, own plans first.
int TargetPass(const Game& game, const Position& pos, int player, bool own, bool onField) {
    if (pos.Wanted(onField) == 0) return -1;
    for (int plan : ComPlanOrder) {
        const ComPlanRecord& rec = game.ComPlan[plan];
        if (!rec.Active || rec.TargetFuda == kNoFuda) continue;
        if ((rec.TargetPlayer == player) != own) continue;
        const int slot = Act(pos, rec.TargetFuda, onField);
        if (slot != -1) return slot;
    }
    return -1;
}

// Passes 5..8: the cards of a list, in list order.
template <typename List>
int ListPass(const Position& pos, const List& list, int first, int last, bool onField) {
    if (pos.Wanted(onField) == 0) return -1;
    for (int i = first; i <= last; ++i) {
        const int slot = Act(pos, list[i], onField);
        if (slot != -1) return slot;
    }
    return -1;
}

// Passes 11 and 12: the least valuable card, optionally leaving out months that another
// player's plan aims at.
int ThrowPass(const Game& game, int player, bool skipAimed) {
    const auto& hand = game.Players[player].Tefuda;
    int chosen = -1;
    int chosenPos = 0;
    for (int s = 0; s < kTefudaSlots; ++s) {
        if (hand[s] == kNoFuda) continue;
        if (skipAimed && PlanTukiCheck(game, player, TukiOf(hand[s]))) continue;
        const int pos = CardPriorityReturn(game, hand[s]);
        if (chosen == -1 || pos > chosenPos) {
            chosen = s;
            chosenPos = pos;
        }
    }
    return chosen;
}

}  // namespace

ComChoice ComTefudaChoiceWithPass(Game& game, int player) {
    const Position pos(game, player);
    PlanUpdate(game, pos.Captured());
    const Game& g = game;

    int slot = TargetPass(g, pos, player, true, true);
    if (slot != -1) return {slot, 1};
    slot = TargetPass(g, pos, player, true, false);
    if (slot != -1) return {slot, 2};
    slot = TargetPass(g, pos, player, false, true);
    if (slot != -1) return {slot, 3};
    slot = TargetPass(g, pos, player, false, false);
    if (slot != -1) return {slot, 4};

    if ((pos.Wanted(true) | pos.Wanted(false)) != 0) {
        CandidateList candidates;
        const int end = PlanFudaList(g, candidates);
        slot = ListPass(pos, candidates, 1, end - 1, true);
        if (slot != -1) return {slot, 5};
        slot = ListPass(pos, candidates, 1, end - 1, false);
        if (slot != -1) return {slot, 6};
    }

    slot = ListPass(pos, g.CardPriority, 1, 24, true);
    if (slot != -1) return {slot, 7};
    slot = ListPass(pos, g.CardPriority, 1, 24, false);
    if (slot != -1) return {slot, 8};

    const auto& hand = g.Players[player].Tefuda;
    for (int s = 0; s < kTefudaSlots; ++s) {
        if (hand[s] != kNoFuda && pos.DecisionAt(s)) return {s, 9};
    }
    for (int s = 0; s < kTefudaSlots; ++s) {
        if (FudaPoint(hand[s]) == 1 && KaburareFuda(pos.Captured(), TukiOf(hand[s])) != -1) {
            return {s, 10};
        }
    }
    slot = ThrowPass(g, player, true);
    if (slot != -1) return {slot, 11};
    slot = ThrowPass(g, player, false);
    if (slot != -1) return {slot, 12};
    return {};
}

int ComTefudaChoice(Game& game, int player) {
    return ComTefudaChoiceWithPass(game, player).slot;
}

int ComBafudaChoice(const Game& game, int s1, int s2) {
    return FudaPoint(game.BafudaCode[s2]) < FudaPoint(game.BafudaCode[s1]) ? s1 : s2;
}

}  // namespace hana
