#pragma once

#include <string_view>

namespace hana {

// An internal impossibility: the message is shown and the program ends at once,
// without saving. The window layer installs a handler that shows a message box;
// without one the message goes to standard error.
using FatalHandler = void (*)(std::string_view message);

void SetFatalHandler(FatalHandler handler);
[[noreturn]] void Fatal(std::string_view message);

}  // namespace hana
