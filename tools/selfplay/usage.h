#pragma once

namespace hana::selfplay {

// Prints every way to call the tool: to standard output and 0 when it was asked for
// (--help), to standard error and 2 after arguments it cannot read.
int Usage(bool asked = false);

// True for --help and -h.
bool AsksHelp(const char* arg);

}  // namespace hana::selfplay
