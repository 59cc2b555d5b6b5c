#pragma once

#include "core/game.h"
#include "core/ports.h"

namespace hana {

// A computer dealer's opening: the computer players from the dealer up to player 2 play
// their first turn, so that the human's first click continues the order. A dealer other
// than 1 or 2 is fatal.
void ComOyaPlay(Game& game, Ports& ports, int oya);

}  // namespace hana
