#pragma once

#include "core/game.h"
#include "core/ports.h"

namespace hana {

// The dekiyaku and sage step for the player who has just finished a turn of a turn
// cycle. Returns true when it ended the month (the rest of the cycle is not played).
bool SageStep(Game& game, Ports& ports, int player);

// A computer seat declares a sage over what it has just made: the month goes on.
void SageDeclare(Game& game, Ports& ports, int player);

// The human's "下げの取消" button: withdraws the human's standing sage and ends the month.
// Acts only while the table waits for the human's hand card.
void SageCanButtonClick(Game& game, Ports& ports);

}  // namespace hana
