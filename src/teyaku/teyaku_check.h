#pragma once

#include <array>
#include <string>

#include "core/game.h"
#include "core/table.h"

namespace hana {

using TefudaCards = std::array<FudaCode, kTefudaSlots>;

// The hand's cards per month, the non-zero counts in ascending order as digits:
// counts 3, 1, 2, 1 give "1123".
std::string TukiPattern(const TefudaCards& hand);

// Nothing but chaff, November's cards counting as chaff.
bool KarasuCheck(const TefudaCards& hand);

// Finds every player's teyaku in the dealt hands: sets the flags, writes the three-card
// months into SanbonMonth and shows the cards that make each teyaku. Expects the flags
// cleared and the texts empty.
void TeyakuCheck(Game& game, Table& table);

// Any player holds any teyaku this month.
bool TeyakuExist(const Game& game);

}  // namespace hana
