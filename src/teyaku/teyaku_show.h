#pragma once

#include "core/game.h"
#include "core/table.h"

namespace hana {

// Shows one hand card of a teyaku: a computer player's face up in its box, the human's
// in a green frame. Any other player index shows nothing.
void TeyakuFudaShow(const Game& game, Table& table, int player, int slot);

// Shows every hand card of the player from month 1..12.
void TeyakuTukiShow(const Game& game, Table& table, int player, int month);

}  // namespace hana
