#pragma once

#include "core/game.h"

namespace hana {

// Months here run 1..12: the month of a card is code / 4 + 1.
constexpr int TukiOf(int code) {
    return code / 4 + 1;
}

// True when a field slot holds a card of month m.
bool BaTukiExist(const Game& game, int m);

// The player's hand slot holding the lowest code of month m, or -1.
int TefudaTukiLowest(const Game& game, int player, int m);

// How many of the player's hand cards are of month m.
int TefudaTukiCount(const Game& game, int player, int m);

// True when any player has captured a card of month m.
bool TukiToriExist(const Game& game, int m);

// True when every uncaptured card of the month of the card in the hand slot lies in this
// player's hand or on the field, so playing it gains nothing over waiting.
// An empty slot is fatal.
bool DecisionFuda(const Game& game, int player, int slot);

// The first player who holds the two best cards of month m (for December card 44 alone),
// or -1. A month outside 1..12 is fatal.
int KaburareFuda(const Game& game, int m);

}  // namespace hana
