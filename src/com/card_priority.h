#pragma once

#include "core/game.h"

namespace hana {

// Fills CardPriority positions 1..48, most valuable card first.
void CardPriorityMake(Game& game);

// The position 1..48 of the card in CardPriority; a code that is not there is fatal.
int CardPriorityReturn(const Game& game, int code);

}  // namespace hana
