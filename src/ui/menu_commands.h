#pragma once

#include "core/game.h"
#include "core/settings_port.h"

class QAction;

namespace hana {

class Form1;

// An item's number in its menu as the menu was first laid out, separators counted; found
// by the item itself, so that items added later (the opponents' level) move nothing.
// -1 for any other item.
int OptionItemIndex(const Form1& form, const QAction* item);
int HelpItemIndex(const Form1& form, const QAction* item);

// Option menu: 0 settings, 1 display speed, 3 records room.
void OptionMenuClick(Form1& form, Game& game, SettingsStore& settings, int index);
// Help menu: 0 contents, 2 teyaku list, 3 dekiyaku list, 5 about.
void HelpMenuClick(Form1& form, int index);

// Connects the menus to their handlers. Of the game menu only quit is wired so far: it
// closes the idle table.
void ConnectMenuCommands(Form1& form, Game& game, SettingsStore& settings);

}  // namespace hana
