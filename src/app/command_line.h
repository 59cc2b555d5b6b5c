#pragma once

#include <optional>

namespace hana {

// What the program answers before any window exists or any file is touched: --version and
// --help print one line each; a start without a display, or with an X display that does
// not answer, says so in one line instead of Qt's abort (status 1); an option neither the
// program nor Qt knows, or an argument, is an error with the usage line (status 2).
// Returns the exit code when the program has answered; nothing when the game should start.
// Qt's own options (-platform, -style, ...) are left in argv for it.
std::optional<int> CommandLineAnswer(int argc, char** argv);

}  // namespace hana
