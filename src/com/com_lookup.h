#pragma once

#include <array>

#include "core/card_array.h"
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

// The rule behind DecisionFuda, from the month's field cards f, hand cards h and whether
// anybody has captured one t.
// Bitwise, without a branch: the computer player asks it of every month at once.
constexpr bool DecisionRule(int f, int h, bool t) {
    return (f == 3) | ((f == 2) & (h == 2)) | ((f == 1) & ((h == 3) | t)) | (h == 4) |
           (t & (h == 2));
}

// True when every uncaptured card of the month of the card in the hand slot lies in this
// player's hand or on the field, so playing it gains nothing over waiting.
// An empty slot is fatal.
bool DecisionFuda(const Game& game, int player, int slot);

// The first player who holds the two best cards of month m (for December card 44 alone),
// or -1. A month outside 1..12 is fatal.
int KaburareFuda(const Game& game, int m);

// The same, from every player's TorifudaSet.
int KaburareFuda(const std::array<FudaSet, kPlayers>& captured, int m);

}  // namespace hana
