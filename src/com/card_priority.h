#pragma once

#include "core/card_array.h"
#include "core/game.h"

namespace hana {

// Fills CardPriority positions 1..48, most valuable card first.
void CardPriorityMake(Game& game);

// The position 1..48 of the card in CardPriority; a code that is not there is fatal.
int CardPriorityReturn(const Game& game, int code);

// True when CardPriority holds the ranking CardPriorityMake writes, as it does in every game.
bool CardPriorityIsMade(const Game& game);

// On that ranking: the position 1..48 of a card, and the set of the first n cards.
int MadePriority(int code);
FudaSet MadePrioritySet(int n);

}  // namespace hana
