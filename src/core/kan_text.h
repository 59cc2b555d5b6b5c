#pragma once

#include <string>

#include "core/game.h"

namespace hana {

// A score in ten as kan and ten: 30 -> "2貫 6点"; without showTen and no odd ten, "24貫".
// Both parts carry the sign of the score.
std::string KanText(int ten, bool showTen);

// The main window's score line: every player's name and score, four spaces apart.
std::string ScoreLine(const Game& game);

}  // namespace hana
