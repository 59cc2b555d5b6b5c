#pragma once

#include <array>

#include "core/game.h"
#include "core/table.h"

namespace hana {

// The month's teyaku table and each player's net balance in ten. Both follow from the
// flags and the field level alone, which stay fixed for the whole month and which the
// saved game keeps, so the table is built again wherever it is needed.
struct TeyakuMonth {
    TeyakuHyou hyou;
    std::array<int, kPlayers> net{};
};

// What laying out the teyaku window asks of the rules: the three-card month texts emptied.
// The window places its own controls; its empty cells come with TeyakuHyouBuild's table.
void TeyakuKoukaiLayout(Game& game);

// The table of the teyaku flagged this month: one row per teyaku, players in order and
// each player's teyaku by index; each is paid by both opponents at the field level.
TeyakuMonth TeyakuHyouBuild(const Game& game);

// After the deal: finds and shows the teyaku, pays them, counts them and shows the table
// until the human presses "O.K."; returns at once when nobody holds one.
void TeyakuStart(Game& game, Table& table);

// A special end blows the month's teyaku out: the table and a message, the payments and
// the counts taken back.
void TeyakuFukikesi(Game& game, Table& table);

// After a resumed game is loaded (flags, field level and the saved three-card month texts
// in place): brings the month's teyaku back without paying, counting or showing them.
void TeyakuRestore(Game& game, Table& table);

}  // namespace hana
