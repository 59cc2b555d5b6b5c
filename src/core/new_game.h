#pragma once

#include "core/game.h"
#include "core/ports.h"
#include "core/random.h"
#include "core/table.h"

namespace hana {

// A fresh twelve-month game: the table cleared, the dealer drawn, the game's counters and
// scores reset and the first month dealt from a fully shuffled deck. Returns when the
// human is to play. The binding of the field level carried in is kept.
void NewGame(Game& game, Ports& ports);

// The dealer decision window: four cards face down over the values 0..3 (0 the January
// light), shuffled; returns when it has closed, with OyaPlayer set.
void OyaKimeStart(Game& game, Table& table, Random& random);

// The human has picked card p: the computer players draw two of the rest, the lowest
// value deals.
void OyaKimeDecide(Game& game, Table& table, Random& random, int p);

// Turns card i of the dealer decision window face up.
void OyaKimeFudaShow(const Game& game, Table& table, int i);

}  // namespace hana
