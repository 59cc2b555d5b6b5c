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

// Whether the primary screen, measured in its device pixels, still holds the table when
// everything is drawn at `percent` (the start-up's own screen test, on the scaled screen).
bool TableScaleFits(int percent);

// Once the application object exists: when the applied size leaves the screen too small for
// the table, the program starts itself again at the screen's own size rather than refuse
// to start. Config keeps the choice for a larger screen. Returns only if nothing was done.
void TableScaleCheck(int applied, char** argv);

}  // namespace hana
