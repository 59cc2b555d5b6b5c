#pragma once

#include <cstdint>

#include "core/game.h"

namespace hana {

// One decision of a seat, as the rules put it: which hand card, which of two field cards
// (for the card in `handSlot`, or for the turned pile card `card` when handSlot is -1), or
// whether to declare a sage over what the seat has just made.
struct SeatDecision {
    enum class Kind : std::uint8_t { Tefuda, Bafuda, Sage };
    Kind kind = Kind::Tefuda;
    int handSlot = -1;
    FudaCode card = kNoFuda;
    int s1 = -1;
    int s2 = -1;
};

// The answers to a decision, in a fixed order: hand slots in slot order (one per card),
// the two field slots, or sage (1) and stop (0).
int Candidates(const Game& game, int seat, const SeatDecision& decision, int out[kTefudaSlots]);

// How the searching seat makes its own later choices inside a playout. With `decisions` 0
// the cascade makes them; otherwise its next `decisions` hand cards, and every sage answer,
// are each the best of its candidates, every one played out by the cascade: on the
// playout's own deal when `deals` is 0 (which knows the pile it cannot see), else on that
// many deals sampled afresh from what the seat sees at that moment.
struct Lookahead {
    int decisions = 0;
    int deals = 0;
    bool operator==(const Lookahead&) const = default;
};

// Plays a complete game state from the decision, answered with `candidate`, to the month's
// end with the rule-based player in every seat, on a silent table and with chance drawn
// from `seed`. Returns the seat's score change over the rest of the month.
int Playout(const Game& game, int seat, const SeatDecision& decision, int candidate,
            std::uint64_t seed, Lookahead lookahead = {});

// The same playout's game as the month's end left it.
Game PlayoutGame(Game game, int seat, const SeatDecision& decision, int candidate,
                 std::uint64_t seed, Lookahead lookahead = {});

}  // namespace hana
