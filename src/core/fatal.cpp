/*
 * Reports a fatal message through any installed handler, then on standard error, and ends the
 * process.
 */
#include "core/fatal.h"

#include <cstdio>
#include <cstdlib>

namespace hana {

namespace {
FatalHandler g_handler = nullptr;
}

void SetFatalHandler(FatalHandler handler) {
    g_handler = handler;
}

void Fatal(std::string_view message) {
    if (g_handler != nullptr) g_handler(message);
    std::fprintf(stderr, "%.*s\n", static_cast<int>(message.size()), message.data());
    std::fflush(stderr);
    // _Exit runs no atexit handlers or static destructors.
    std::_Exit(1);
}

}  // namespace hana
