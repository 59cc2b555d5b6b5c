#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "records/kifu.h"

namespace hana {

// The game records live in a folder of their own beside the data files, one file a game.
inline constexpr int kKifuKept = 100;

std::string KifuFolderOf(const std::string& dataFolder);

// A new record's file name from its start time ("20261214-114203-123.kifu"): names sort
// as their games started.
std::string KifuFileName(const std::string& startedIso);

struct KifuEntry {
    std::string path;
    std::string name;  // the file's name, shown for an unreadable one
    std::optional<Kifu> kifu;
    std::string error;  // why it could not be read
};

// Every record file of the folder, newest first, each read (or its error).
std::vector<KifuEntry> KifuList(const std::string& folder);

// Removes the oldest record files beyond the newest `kept`, and any worked-out file whose
// record is gone. Unreadable files count too: the folder stays bounded whatever lands in it.
void KifuPrune(const std::string& folder, int kept = kKifuKept);

// What was worked out about a record (its marks, its months' bests) is kept beside it under
// the same name: "x.kifu" -> "x.look". It goes when its record goes.
std::string KifuCachePath(const std::string& kifuPath);

// Deletes one record (and what was worked out about it); false when it could not be removed.
bool KifuDelete(const std::string& path);

// Reads one file within the bounds.
KifuReadResult KifuReadFile(const std::string& path);

// Cuts a record file back to its header and first `steps` steps.
bool KifuTruncate(const std::string& path, std::size_t steps);

}  // namespace hana
