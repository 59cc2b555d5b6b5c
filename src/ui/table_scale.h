#pragma once

#include <string>

namespace hana {

// The folder of the running program, found before the application object exists (which
// is when the table's size has to be chosen): the program file's own link, else argv[0].
std::string ProgramFolderBeforeStart(const char* argv0);

// Chooses this run's table size from the Config file in `folder`: Qt reads its scale once,
// when the application object is made, so this runs before that. "Follow the screen" (the
// default) leaves Qt to do as it always does; a size set in per cent stands for itself,
// whatever the screen says. A scale the user already set in the environment wins.
// Returns the per cent applied, 0 when Qt is left to choose.
int TableScaleApply(const std::string& folder);

}  // namespace hana
