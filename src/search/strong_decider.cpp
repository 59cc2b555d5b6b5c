#include "search/strong_decider.h"

#include <chrono>

#include "com/com_choice.h"
#include "core/card_array.h"
#include "search/search_random.h"

namespace hana {

int StrongDecider::Decide(const Game& game, int player, const SeatDecision& decision) {
    const auto start = std::chrono::steady_clock::now();
    SearchParams params = params_;
    std::uint64_t mix = params_.seed + 0x51ED2701ull * ++decisions_;
    params.seed = SearchMix(mix);
    const SearchResult result = Search(SeatViewOf(game, player), decision, params);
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
    return chosen >= 0 ? chosen : rule;
}

int StrongDecider::BafudaChoice(const Game& game, int player, int handSlot, FudaCode card,
                                int s1, int s2) {
    SeatDecision decision{SeatDecision::Kind::Bafuda, handSlot, card, s1, s2};
    return Decide(game, player, decision);
}

bool StrongDecider::SageChoice(const Game& game, int player, Random&) {
    SeatDecision decision{SeatDecision::Kind::Sage};
    return Decide(game, player, decision) == 1;
}

HintAnswer HintFor(const Game& game, bool sageOpen, const SearchParams& params) {
    HintAnswer hint;
    SeatDecision decision;
    if (sageOpen) {
        decision.kind = SeatDecision::Kind::Sage;
    } else if (game.GameState == kStateChooseField) {
        const SeatView view = SeatViewOf(game, 0);
        // The two field cards of one month the played or turned card meets.
        int s[2] = {-1, -1};
        int found = 0;
        const FudaCode card = view.inPlay;
        decision.kind = SeatDecision::Kind::Bafuda;
        if (card != kNoFuda) {
            const BafudaMatch match = MatchBafuda(game, card);
            if (match.count != 2) return hint;
            s[0] = match.slot[0];
            s[1] = match.slot[1];
            found = 2;
            decision.card = card;
        } else {
            // The hand card is still in the hand: the one whose month meets two field cards.
            for (int slot = 0; slot < kTefudaSlots && found == 0; ++slot) {
                const FudaCode c = game.Players[0].Tefuda[slot];
                if (c == kNoFuda) continue;
                const BafudaMatch match = MatchBafuda(game, c);
                if (match.count != 2) continue;
                s[0] = match.slot[0];
                s[1] = match.slot[1];
                found = 2;
                decision.handSlot = slot;
                decision.card = c;
            }
            if (found == 0) return hint;
        }
        decision.s1 = s[0];
        decision.s2 = s[1];
    } else if (game.GameState == kStatePlaying) {
        decision.kind = SeatDecision::Kind::Tefuda;
    } else {
        return hint;
    }
    hint.kind = decision.kind;
    hint.choice = Search(SeatViewOf(game, 0), decision, params).choice;
    return hint;
}

}  // namespace hana
