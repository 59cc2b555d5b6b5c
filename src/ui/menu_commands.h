#pragma once

#include "core/game.h"
#include "core/settings_port.h"

namespace hana {

class Form1;

// Connects the menu items that work so far: quit closes the idle table, display speed
// opens the speed dialog.
void ConnectMenuCommands(Form1& form, Game& game, SettingsStore& settings);

}  // namespace hana
