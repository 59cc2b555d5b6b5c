/*
 * Answers each ComDecider choice with a search over the seat's view. Each choice becomes a
 * SeatDecision and goes through Decide. Decide derives a fresh seed, builds the view, runs the
 * search through `runner` if one is set or through Search otherwise, reports the elapsed time, and
 * returns the result's choice. BafudaDecisionOf reads a field decision off a game.
 */
#include "search/strong_decider.h"

#include <chrono>

#include "com/com_choice.h"
#include "core/card_array.h"
#include "search/search_random.h"

namespace hana {

int StrongDecider::Decide(const Game& game, int player, const SeatDecision& decision) {
    const auto start = std::chrono::steady_clock::now();
    SearchParams params = params_;
    // The counter is incremented before use, so the first decision mixes params_.seed + 0x51ED2701
    // × 1 and the third mixes × 3. The seeds differ from one decision to the next, yet the
    // sequence repeats for the same base seed.
    std::uint64_t mix = params_.seed + 0x51ED2701ull * ++decisions_;
    params.seed = SearchMix(mix);
    const SeatView view = SeatViewOf(game, player);
    const SearchResult result =
        runner ? runner(view, decision, params) : Search(view, decision, params);
    // The reported time covers both building the view and running the search.
    if (onDecision) {
        onDecision(context,
                   std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return result.choice;
}

int StrongDecider::TefudaChoice(Game& game, int player) {
    // The cascade still runs: it keeps the computer players' shared plans up to date.
    const int rule = ComTefudaChoice(game, player);
    const int chosen = Decide(game, player, SeatDecision{});
    // A negative search result falls back to the rule cascade's choice.
    return chosen >= 0 ? chosen : rule;
}

int StrongDecider::BafudaChoice(const Game& game, int player, int handSlot, FudaCode card,
                                int s1, int s2) {
    SeatDecision decision{SeatDecision::Kind::Bafuda, handSlot, card, s1, s2};
    return Decide(game, player, decision);
}

bool StrongDecider::SageChoice(const Game& game, int player, Random&) {
    SeatDecision decision{SeatDecision::Kind::Sage};
    // Only a result of exactly 1 reads as true; any other value, negative included, reads as
    // false.
    return Decide(game, player, decision) == 1;
}

SeatDecision BafudaDecisionOf(const Game& game, int seat, int s1, int s2) {
    SeatDecision decision{SeatDecision::Kind::Bafuda, -1, kNoFuda, s1, s2};
    const SeatView view = SeatViewOf(game, seat);
    // A turned pile card takes precedence, and handSlot stays -1 in that case.
    if (view.inPlay != kNoFuda) {
        decision.card = view.inPlay;
        return decision;
    }
    // Still in the hand: the card being played, which the rules name while the seat
    // chooses; else the seat's only card of the two field cards' month.
    const int playing = game.TefudaPlaySlot;
    // An out-of-range play slot is skipped rather than indexed.
    if (playing >= 0 && playing < kTefudaSlots &&
        SameMonth(game.Players[seat].Tefuda[playing], game.BafudaCode[s1])) {
        decision.handSlot = playing;
        decision.card = game.Players[seat].Tefuda[playing];
        return decision;
    }
    // The first matching slot wins. If nothing matches, handSlot stays -1 and card stays kNoFuda.
    for (int slot = 0; slot < kTefudaSlots; ++slot) {
        const FudaCode card = game.Players[seat].Tefuda[slot];
        if (SameMonth(card, game.BafudaCode[s1])) {
            decision.handSlot = slot;
            decision.card = card;
            break;
        }
    }
    return decision;
}

}  // namespace hana
