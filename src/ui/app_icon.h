#pragma once

#include <QIcon>

namespace hana {

// The game's icon in every size the build drew (the menu icons' art), for the window
// manager's title bar and task switcher.
QIcon AppIcon();

}  // namespace hana
