#pragma once

#include "core/game.h"

namespace hana {

// The hand slot chosen and the pass 1..12 of the cascade that chose it; an empty hand
// gives slot -1 and pass 0.
struct ComChoice {
    int slot = -1;
    int pass = 0;
};

// Updates the player's plans, then runs the cascade.
ComChoice ComTefudaChoiceWithPass(Game& game, int player);

// The hand slot 0..6 of the card the computer player plays; -1 with an empty hand.
int ComTefudaChoice(Game& game, int player);

// Of two field slots matching one card, s1 the lower: the more valuable card, the later slot
// on equal value.
int ComBafudaChoice(const Game& game, int s1, int s2);

}  // namespace hana
