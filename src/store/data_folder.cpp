/*
 * Decides where the data files live and prepares that folder. DataPlaceChoose looks for a Rule
 * under the installed data folder. If there is none and the program folder is writable, the data
 * stays beside the program. Otherwise it goes to the user folder, with a Rule to copy in.
 * DataFolderMake must run before SuppliedRuleCopy, which writes into the folder.
 */
#include "store/data_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QStandardPaths>
#include <QString>
#include <filesystem>
#include <vector>

#include "lang/tr.h"
#include "store/rule_file.h"

// The build gives the path for its install directories; other builds of these sources (the
// fuzzers) get the usual layout.
#ifndef SUMORAKI_BIN_TO_DATA
#define SUMORAKI_BIN_TO_DATA "../share/games/sumoraki"
#endif

namespace hana {

namespace {

bool IsFile(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

// Whether the permission bits grant this user write access, whoever the user is.
bool ModeAllowsWrite(const struct stat& info) {
    // The owner's bit decides alone, even when the group or other bits would grant write access.
    if (info.st_uid == ::geteuid()) return (info.st_mode & S_IWUSR) != 0;
    if (info.st_gid == ::getegid()) return (info.st_mode & S_IWGRP) != 0;
    // A first call with zero asks for the count. If the second call returns a different count, the
    // supplementary groups are skipped.
    const int count = ::getgroups(0, nullptr);
    if (count > 0) {
        std::vector<gid_t> groups(static_cast<std::size_t>(count));
        if (::getgroups(count, groups.data()) == count) {
            for (const gid_t group : groups) {
                if (group == info.st_gid) return (info.st_mode & S_IWGRP) != 0;
            }
        }
    }
    return (info.st_mode & S_IWOTH) != 0;
}

}  // namespace

std::string InstalledDataFolder(const std::string& programFolder) {
    // The path is normalised, so /usr/games with ../share/games/sumoraki becomes
    // /usr/share/games/sumoraki.
    return (std::filesystem::path(programFolder) / SUMORAKI_BIN_TO_DATA)
        .lexically_normal()
        .string();
}

std::string UserDataFolder() {
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (base.isEmpty()) return {};
    return base.toStdString() + "/sumoraki";
}

bool FolderWritable(const std::string& folder) {
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return false;
    // Creating files needs both write and search permission on the folder, and both the mode bits
    // and access() must agree.
    return ModeAllowsWrite(info) && ::access(folder.c_str(), W_OK | X_OK) == 0;
}

DataPlace DataPlaceChoose(const std::string& programFolder, const std::string& userDataFolder) {
    const std::string installedRule = DataFilePath(InstalledDataFolder(programFolder), kRuleFile);
    // An installed copy never writes beside itself, not even when run by root.
    const bool installed = IsFile(installedRule);
    if (!installed && FolderWritable(programFolder)) return {programFolder, {}};
    // A copy that is not installed but sits in an unwritable folder supplies its own Rule.
    return {userDataFolder, installed ? installedRule : DataFilePath(programFolder, kRuleFile)};
}

FileResult DataFolderMake(const std::string& folder) {
    std::error_code ec;
    if (!folder.empty()) {
        std::filesystem::create_directories(folder, ec);
        // An already existing path is accepted only if it is a folder.
        if (!ec && std::filesystem::is_directory(folder, ec)) return {};
    }
    return {Arg(Tr("FileError",
                   "データを保存するフォルダ「%1」を作成できませんでした。\n"
                   "フォルダへの書き込みが許可されているか確かめてください。"),
                {folder})};
}

FileResult SuppliedRuleCopy(const DataPlace& place) {
    if (place.suppliedRule.empty()) return {};
    const std::string rule = DataFilePath(place.folder, kRuleFile);
    // An existing Rule is never overwritten.
    if (!FileMissing(rule)) return {};
    const std::optional<Bytes> supplied = FileRead(place.suppliedRule);
    // An unreadable supplied Rule copies nothing and still reports success.
    if (!supplied) return {};
    return FileReplace(rule, *supplied);
}

}  // namespace hana
