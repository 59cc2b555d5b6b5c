#include "com/com_choice.h"

#include <array>
#include <bit>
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
// Month-wise arithmetic on card sets: a month is four bits of a FudaSet, so counting a
// set's bits within each group of four gives every month's count at once.
constexpr FudaSet kMonthLow = 0x111111111111;  // the lowest bit of each of the twelve months

constexpr FudaSet CountByMonth(FudaSet set) {
    set = (set & 0x555555555555) + ((set >> 1) & 0x555555555555);
    return (set & 0x333333333333) + ((set >> 2) & 0x333333333333);
}

// The lowest bit of each month whose four bits are not all zero.
constexpr FudaSet AnyByMonth(FudaSet x) {
    return (x | x >> 1 | x >> 2 | x >> 3) & kMonthLow;
}

// The lowest bit of each month whose count is n.
constexpr FudaSet CountIs(FudaSet counts, int n) {
    return kMonthLow & ~AnyByMonth(counts ^ (kMonthLow * static_cast<FudaSet>(n)));
}

class Position {
  public:
    Position(const Game& game, int player) : game_(game), player_(player) {
        FudaSet hand = 0;
        for (FudaCode card : game.Players[player].Tefuda) hand |= FudaBit(card);
        FudaSet field = 0;
        for (FudaCode card : game.BafudaCode) field |= FudaBit(card);
        captured_ = TorifudaSets(game);
        const FudaSet capturedAny = captured_[0] | captured_[1] | captured_[2];
        // DecisionRule for all twelve months at once, on the months' counts.
        const FudaSet f = CountByMonth(field);
        const FudaSet h = CountByMonth(hand);
        const FudaSet t = AnyByMonth(capturedAny);
        decision_ = CountIs(f, 3) | (CountIs(f, 2) & CountIs(h, 2)) |
                    (CountIs(f, 1) & (CountIs(h, 3) | t)) | CountIs(h, 4) | (t & CountIs(h, 2));
        // Months with cards both in hand and on the field, where playing gains something.
        const FudaSet gain = (AnyByMonth(hand) & AnyByMonth(field) & ~decision_) * 0xF;
        fieldTakes_ = field & gain;
        handPlays_ = hand & gain;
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

    // The hand slots, bit s for slot s, whose card DecisionFuda holds for.
    unsigned SettledSlots() const {
        const auto& hand = game_.Players[player_].Tefuda;
        unsigned settled = 0;
        for (int s = 0; s < kTefudaSlots; ++s) {
            const int card = hand[s];
            // Without a branch for the cards: the month's bit of decision_ sits at card & ~3.
            const unsigned isCard = static_cast<unsigned>(card) < static_cast<unsigned>(kDeckSize);
            settled |= (isCard & static_cast<unsigned>(decision_ >> (card & 0x3C))) << s;
            if (isCard == 0 && card != kNoFuda && DecisionFuda(game_, player_, s)) {
                settled |= 1u << s;
            }
        }
        return settled;
    }

  private:
    const Game& game_;
    int player_;
    FudaSet decision_ = 0;  // the lowest bit of each month where DecisionRule holds
    FudaSet fieldTakes_ = 0;
    FudaSet handPlays_ = 0;
    std::array<FudaSet, kPlayers> captured_{};
};

// The slot that acts on the card: on the field, taking it with the lowest card of its month;
// in hand, playing it.
int Act(const Position& pos, int card, bool onField) {
    return (pos.Wanted(onField) & FudaBit(card)) != 0 ? pos.SlotFor(card, onField) : -1;
}

// Passes 1..4: the cards some player is one short of, own plans first; targets holds every
// card the plans aim at, for this player or for the others.
int TargetPass(const Game& game, const Position& pos, int player, bool own, bool onField,
               FudaSet targets) {
    if ((pos.Wanted(onField) & targets) == 0) return -1;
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

// Passes 7 and 8: the first 24 cards of CardPriority. On the ranking every game makes, the
// best of the wanted cards among them comes straight from the set.
int PriorityPass(const Game& game, const Position& pos, bool onField, bool made) {
    if (!made) return ListPass(pos, game.CardPriority, 1, 24, onField);
    static const FudaSet kFirst24 = MadePrioritySet(24);
    FudaSet hits = pos.Wanted(onField) & kFirst24;
    int best = -1;
    for (; hits != 0; hits &= hits - 1) {
        const int card = std::countr_zero(hits);
        if (best == -1 || MadePriority(card) < MadePriority(best)) best = card;
    }
    return best == -1 ? -1 : pos.SlotFor(best, onField);
}

// Passes 11 and 12: the least valuable card, optionally leaving out months that another
// player's plan aims at.
int ThrowPass(const Game& game, int player, bool skipAimed, bool made) {
    const auto& hand = game.Players[player].Tefuda;
    int chosen = -1;
    int chosenPos = 0;
    for (int s = 0; s < kTefudaSlots; ++s) {
        if (hand[s] == kNoFuda) continue;
        if (skipAimed && PlanTukiCheck(game, player, TukiOf(hand[s]))) continue;
        const int pos = made && FudaBit(hand[s]) != 0 ? MadePriority(hand[s])
                                                      : CardPriorityReturn(game, hand[s]);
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

    std::array<FudaSet, 2> targets{};  // [1] this player's, [0] the others'
    for (const ComPlanRecord& rec : g.ComPlan) {
        targets[rec.TargetPlayer == player] |=
            FudaBit(rec.TargetFuda) & (FudaSet{0} - FudaSet{rec.Active});
    }
    int slot = TargetPass(g, pos, player, true, true, targets[1]);
    if (slot != -1) return {slot, 1};
    slot = TargetPass(g, pos, player, true, false, targets[1]);
    if (slot != -1) return {slot, 2};
    slot = TargetPass(g, pos, player, false, true, targets[0]);
    if (slot != -1) return {slot, 3};
    slot = TargetPass(g, pos, player, false, false, targets[0]);
    if (slot != -1) return {slot, 4};

    if (((pos.Wanted(true) | pos.Wanted(false)) & PlanCandidateSet(g)) != 0) {
        CandidateList candidates;
        const int end = PlanFudaList(g, candidates);
        slot = ListPass(pos, candidates, 1, end - 1, true);
        if (slot != -1) return {slot, 5};
        slot = ListPass(pos, candidates, 1, end - 1, false);
        if (slot != -1) return {slot, 6};
    }

    const bool made = CardPriorityIsMade(g);
    slot = PriorityPass(g, pos, true, made);
    if (slot != -1) return {slot, 7};
    slot = PriorityPass(g, pos, false, made);
    if (slot != -1) return {slot, 8};

    const auto& hand = g.Players[player].Tefuda;
    const unsigned settled = pos.SettledSlots();
    if (settled != 0) return {std::countr_zero(settled), 9};
    for (int s = 0; s < kTefudaSlots; ++s) {
        if (FudaPoint(hand[s]) == 1 && KaburareFuda(pos.Captured(), TukiOf(hand[s])) != -1) {
            return {s, 10};
        }
    }
    slot = ThrowPass(g, player, true, made);
    if (slot != -1) return {slot, 11};
    slot = ThrowPass(g, player, false, made);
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
