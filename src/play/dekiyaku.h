#pragma once

#include "core/game.h"

namespace hana {

// True when the card lies in any slot of any of the player's four captured arrays.
bool TorifudaCheck(const Game& game, int player, int card);

}  // namespace hana
