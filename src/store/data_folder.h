#pragma once

#include <string>

#include "store/file_bytes.h"

namespace hana {

// Where the data files (Rule, Progress, Record, Config) and the instance lock live.
// A program in a folder it may write to (the build folder, an unpacked copy) keeps them
// beside itself; an installed copy, or one in a folder it may not write to, keeps them in
// the user's own data folder and starts that folder with a copy of the supplied Rule.
struct DataPlace {
    std::string folder;
    // The Rule copied into the folder when it has none; empty when the folder is the
    // program's own, whose Rule the build supplies.
    std::string suppliedRule;
};

// The folder of the help document and the supplied Rule of an installed program
// (share/games/sumoraki beside the binary folder). It is never a player's data folder,
// whatever the prefix: an install or a reinstall cannot touch a player's files.
std::string InstalledDataFolder(const std::string& programFolder);

// The user's data folder for this game ($XDG_DATA_HOME/sumoraki, by default
// ~/.local/share/sumoraki): Qt's AppDataLocation of a program named sumoraki. Found
// without a QCoreApplication. Empty when the user has no home folder.
std::string UserDataFolder();

// Whether this user may create files in the folder. Besides asking the system, the folder's
// own permission bits must allow it: root may write anywhere, but a folder that says
// "not writable" is treated so for root too.
bool FolderWritable(const std::string& folder);

DataPlace DataPlaceChoose(const std::string& programFolder, const std::string& userDataFolder);

// Creates the folder and its parents; the error names the folder when that fails.
FileResult DataFolderMake(const std::string& folder);

// Copies the supplied Rule into the folder when the folder has none. A missing supplied
// Rule copies nothing; reading Rule then reports the missing file as always.
FileResult SuppliedRuleCopy(const DataPlace& place);

}  // namespace hana
