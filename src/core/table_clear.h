#pragma once

#include "core/game.h"
#include "core/table.h"

namespace hana {

// Empties the card table: no cards, no dealer mark, zero scores, "0月", no field level.
// The game variables keep their values; only the window is cleared.
void TableClear(const Game& game, Table& table);

}  // namespace hana
