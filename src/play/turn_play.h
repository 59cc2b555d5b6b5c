#pragma once

#include "core/colors.h"
#include "core/com_decider.h"
#include "core/game.h"
#include "core/table.h"

namespace hana {

// The player before p in turn order: 0 -> 2, 1 -> 0, 2 -> 1.
constexpr int PrevPlayer(int p) {
    return (p + kPlayers - 1) % kPlayers;
}

// The lowest empty field slot; 12..15 are reached only when 0..11 are all taken.
int LowestEmptyBafuda(const Game& game);

// One turn: the hand card in `slot`, then the top pile card, framed in the player's colour.
// A computer seat's choice between two field cards goes to `com` (none: the rule-based
// player); the human's is asked of the table.
void TurnPlay(Game& game, Table& table, int player, int slot, ComDecider* com = nullptr);

// The hand card in `slot` to the field, capturing a field card of its month if there is one.
void TefudaPlay(Game& game, Table& table, int player, int slot, Rgb colour,
                ComDecider* com = nullptr);

// The top pile card turned and played to the field in the same way.
void YamafudaPlay(Game& game, Table& table, int player, Rgb colour, ComDecider* com = nullptr);

// A click on a field slot: taken as the human's choice only while one is asked for.
void BafudaClick(Game& game, int slot);

}  // namespace hana
