#pragma once

#include <array>
#include <string>

#include "core/card_array.h"
#include "core/dekiyaku_cards.h"
#include "core/game.h"

namespace hana {

// Captured ribbons other than November's, all ten slots counted.
int TanCount(const Game& game, int player);

// Sets the flags of every dekiyaku the player's captured cards make; clears none.
void DekiyakuCheck(Game& game, int player);

// DekiyakuCheck, then NewDekiyaku lists the flags it newly set. True when there was one;
// a check that set nothing leaves NewDekiyaku as it was.
bool NewDekiyakuCheck(Game& game, int player);

// The names of the player's NewDekiyaku entries joined by "､".
std::string NewDekiyakuNames(const Game& game, int player);

// The name of dekiyaku 0..4; any other index is fatal.
std::string DekiyakuNameReturn(int index);

// Value in ten of dekiyaku 0..4; any other index (an empty entry) is worth 0.
int DekiyakuValue(int index);

// Sum of the values of the player's set flags.
int DekiyakuTotal(const Game& game, int player);

}  // namespace hana
