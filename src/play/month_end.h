#pragma once

#include "core/game.h"
#include "core/ports.h"

namespace hana {

// Settles the month that ended with the given kind (1, 3..7), stopping or sage player q
// (-1 for kind 1) and, for kind 6, the new maker r (else -1); shows the month result and
// then runs the next month or the game end. Returns when all of that is done.
void MonthEnd(Game& game, Ports& ports, int kind, int q, int r);

}  // namespace hana
