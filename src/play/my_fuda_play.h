#pragma once

#include "core/game.h"
#include "core/ports.h"

namespace hana {

// The human's turn with the hand card in `slot`, then the turns of players 1 and 2, each
// followed by the sage step; the month ends inside when the pile runs out or a dekiyaku
// stops it. Ignored on an empty slot or unless the table waits for the human's card.
void MyFudaPlay(Game& game, Ports& ports, int slot);

// The hand card events: a single click plays with one-click play, a double click without.
void TefudaClick(Game& game, Ports& ports, int slot);
void TefudaDblClick(Game& game, Ports& ports, int slot);

}  // namespace hana
