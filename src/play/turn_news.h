#pragma once

#include <string>

#include "core/game.h"

namespace hana {

// What the human did not choose and may have missed since their last card, in one short
// text for a screen reader: the computers' plays (what they played and took, a dekiyaku,
// a sage) and the human's own pile card, from entry `from` of the month's log on. When a
// month began in between (`monthBegan`), it starts with the month and its dealer.
// Empty when there is nothing to tell.
std::string TurnNewsText(const Game& game, int from, bool monthBegan);

}  // namespace hana
