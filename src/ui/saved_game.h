#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/game.h"

class QWidget;

namespace hana {

// Writes the running game to the saved game file. On failure the message has been shown
// and false comes back: the caller must not end the program, or the game is lost.
bool SavedGameWrite(QWidget* parent, const Game& game);

// Loads the saved game into `game` and returns the three SanbonMonth texts. A missing or
// damaged saved game leaves `game` and the file untouched, shows why and gives nothing.
std::optional<std::array<std::string, kPlayers>> SavedGameRead(QWidget* parent, Game& game);

}  // namespace hana
