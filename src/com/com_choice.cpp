#include "com/com_choice.h"

#include "com/card_priority.h"
#include "com/com_lookup.h"
#include "com/com_plan.h"
#include "core/card_array.h"
#include "core/month_start.h"

namespace hana {

namespace {

// Plays this player's lowest card of the card's month, to take the card from the field.
int CaptureWithTuki(const Game& game, int player, int card) {
    const int slot = TefudaTukiLowest(game, player, TukiOf(card));
    if (slot != -1 && !DecisionFuda(game, player, slot)) return slot;
    return -1;
}

// Plays the card itself when it has something to take on the field.
int PlayHeldCard(const Game& game, int player, int card) {
    const int slot = TefudaFind(game, player, card);
    if (slot != -1 && BaTukiExist(game, TukiOf(card)) && !DecisionFuda(game, player, slot)) {
        return slot;
    }
    return -1;
}

int Act(const Game& game, int player, int card, bool onField) {
    if (onField) return BafudaCheck(game, card) ? CaptureWithTuki(game, player, card) : -1;
    return PlayHeldCard(game, player, card);
}

// Passes 1..4: the cards some player is one short of, own plans first.
int TargetPass(const Game& game, int player, bool own, bool onField) {
    for (int plan : ComPlanOrder) {
        const ComPlanRecord& rec = game.ComPlan[plan];
        if (!rec.Active || rec.TargetFuda == kNoFuda) continue;
        if ((rec.TargetPlayer == player) != own) continue;
        const int slot = Act(game, player, rec.TargetFuda, onField);
        if (slot != -1) return slot;
    }
    return -1;
}

// Passes 5..8: the cards of a list, in list order.
template <typename List>
int ListPass(const Game& game, int player, const List& list, int first, int last, bool onField) {
    for (int pos = first; pos <= last; ++pos) {
        if (list[pos] == kNoFuda) continue;
        const int slot = Act(game, player, list[pos], onField);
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
    PlanUpdate(game);
    const Game& g = game;

    int slot = TargetPass(g, player, true, true);
    if (slot != -1) return {slot, 1};
    slot = TargetPass(g, player, true, false);
    if (slot != -1) return {slot, 2};
    slot = TargetPass(g, player, false, true);
    if (slot != -1) return {slot, 3};
    slot = TargetPass(g, player, false, false);
    if (slot != -1) return {slot, 4};

    CandidateList candidates;
    PlanFudaList(g, candidates);
    slot = ListPass(g, player, candidates, 1, kCandidatePositions, true);
    if (slot != -1) return {slot, 5};
    slot = ListPass(g, player, candidates, 1, kCandidatePositions, false);
    if (slot != -1) return {slot, 6};

    slot = ListPass(g, player, g.CardPriority, 1, 24, true);
    if (slot != -1) return {slot, 7};
    slot = ListPass(g, player, g.CardPriority, 1, 24, false);
    if (slot != -1) return {slot, 8};

    const auto& hand = g.Players[player].Tefuda;
    for (int s = 0; s < kTefudaSlots; ++s) {
        if (hand[s] != kNoFuda && DecisionFuda(g, player, s)) return {s, 9};
    }
    for (int s = 0; s < kTefudaSlots; ++s) {
        if (FudaPoint(hand[s]) == 1 && KaburareFuda(g, TukiOf(hand[s])) != -1) return {s, 10};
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
