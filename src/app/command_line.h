#pragma once

#include <optional>

#include "lang/language.h"

namespace hana {

// What the program answers before any window exists or any file is touched: --version and
// --help print one line each, and a start without a display says so in one line instead of
// Qt's abort. Returns the exit code when the program has answered; nothing when the game
// should start. Options it does not know are left for Qt (-platform, -style, ...). What it
// prints is in `language`.
std::optional<int> CommandLineAnswer(int argc, char** argv, Language language);

}  // namespace hana
