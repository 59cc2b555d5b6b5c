#include "store/data_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include "support/env_set.h"
#include "support/temp_folder.h"

namespace hana {
namespace {

namespace fs = std::filesystem;

void WriteFile(const std::string& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

const Bytes kSupplied = {0x32, 0x00, 0xFF, 0xFF, '\r', '\n'};

// An installed copy: prefix/bin with the program, the supplied Rule in the installed data
// folder, the binary folder closed to writing as a system folder is for a player.
struct Installed {
    test::TempFolder root;
    std::string bin = root.File("usr/bin");
    std::string share = InstalledDataFolder(bin);
    Installed() {
        fs::create_directories(bin);
        fs::create_directories(share);
        WriteFile(share + "/Rule", kSupplied);
    }
};

using test::EnvSet;

TEST(DataFolder, InstalledDataFolderIsTheGamesShareBesideTheProgramFolder) {
    EXPECT_EQ(InstalledDataFolder("/usr/bin"), "/usr/share/games/sumoraki");
    EXPECT_EQ(InstalledDataFolder("/usr/games"), "/usr/share/games/sumoraki");  // Debian's
    EXPECT_EQ(InstalledDataFolder("/opt/x/bin"), "/opt/x/share/games/sumoraki");
}

// Installed with --prefix ~/.local, whose data folder is the player's XDG_DATA_HOME by
// default or by setting: the shipped files and the player's files must still lie apart, or
// the next install writes the shipped Rule over the player's.
TEST(DataFolder, ShippedFilesNeverShareThePlayersFolder) {
    test::TempFolder home;
    const std::string bin = home.File(".local/bin");
    EnvSet homeEnv("HOME", home.path());
    for (const std::string& xdg : {std::string(), home.File(".local/share")}) {
        EnvSet env("XDG_DATA_HOME", xdg);
        const std::string player = UserDataFolder();
        ASSERT_EQ(player, home.File(".local/share/sumoraki"));
        const std::string shipped = InstalledDataFolder(bin);
        EXPECT_NE(fs::path(player).lexically_normal(), fs::path(shipped).lexically_normal());
        EXPECT_FALSE(shipped.starts_with(player + "/")) << shipped;
    }
}

TEST(DataFolder, FolderWritableFollowsThePermissionBits) {
    test::TempFolder folder;
    EXPECT_TRUE(FolderWritable(folder.path()));
    fs::permissions(folder.path(), fs::perms(0555));
    EXPECT_FALSE(FolderWritable(folder.path()));
    EXPECT_FALSE(FolderWritable(folder.File("none")));
}

TEST(DataFolder, ChoosesBesideTheProgramOnlyForAWritableUninstalledCopy) {
    const std::string user = "/home/u/.local/share/sumoraki";
    {  // a build folder or an unpacked copy: nothing changes
        test::TempFolder program;
        EXPECT_EQ(DataPlaceChoose(program.path(), user).folder, program.path());
        EXPECT_EQ(DataPlaceChoose(program.path(), user).suppliedRule, "");
    }
    {  // an unpacked copy on a folder closed to writing supplies its own Rule
        test::TempFolder program;
        fs::permissions(program.path(), fs::perms(0555));
        const DataPlace place = DataPlaceChoose(program.path(), user);
        EXPECT_EQ(place.folder, user);
        EXPECT_EQ(place.suppliedRule, program.File("Rule"));
    }
    {  // installed: the user's folder, even when the binary folder is writable (root)
        Installed installed;
        const DataPlace place = DataPlaceChoose(installed.bin, user);
        EXPECT_EQ(place.folder, user);
        EXPECT_EQ(place.suppliedRule, installed.share + "/Rule");
    }
}

TEST(DataFolder, UserDataFolderFollowsXdgDataHomeElseHome) {
    test::TempFolder a, b;
    {
        EnvSet xdg("XDG_DATA_HOME", a.path());
        EXPECT_EQ(UserDataFolder(), a.path() + "/sumoraki");
    }
    {
        EnvSet xdg("XDG_DATA_HOME", "");
        EnvSet home("HOME", b.path());
        EXPECT_EQ(UserDataFolder(), b.path() + "/.local/share/sumoraki");
    }
}

TEST(DataFolder, SuppliedRuleIsCopiedOnceAndNeverOverAPlayersRule) {
    Installed installed;
    test::TempFolder user;
    const DataPlace place{user.path(), installed.share + "/Rule"};
    ASSERT_TRUE(SuppliedRuleCopy(place).ok());
    EXPECT_EQ(user.Read("Rule"), kSupplied);
    struct stat info {};
    ASSERT_EQ(::stat(user.File("Rule").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0600, 0600u);  // the player's own file, to read and write

    const Bytes played = {0x32, 0x00, 0, 0, '\r', '\n', 'a', '\r', '\n'};
    user.Write("Rule", played);
    ASSERT_TRUE(SuppliedRuleCopy(place).ok());
    EXPECT_EQ(user.Read("Rule"), played);
}

// Without a supplied Rule nothing is copied; reading Rule then reports it as missing.
TEST(DataFolder, MissingSuppliedRuleCopiesNothing) {
    test::TempFolder user;
    EXPECT_TRUE(SuppliedRuleCopy({user.path(), user.File("none/Rule")}).ok());
    EXPECT_FALSE(fs::exists(user.File("Rule")));
    EXPECT_TRUE(SuppliedRuleCopy({user.path(), ""}).ok());
    EXPECT_FALSE(fs::exists(user.File("Rule")));
}

TEST(DataFolder, DataFolderMakeCreatesParentsAndNamesTheFolderItCannotMake) {
    test::TempFolder root;
    EXPECT_TRUE(DataFolderMake(root.File("a/b/sumoraki")).ok());
    EXPECT_TRUE(fs::is_directory(root.File("a/b/sumoraki")));
    EXPECT_TRUE(DataFolderMake(root.File("a/b/sumoraki")).ok());  // already there

    // Under a plain file no folder can be made, not even by root.
    WriteFile(root.File("file"), {});
    const FileResult failed = DataFolderMake(root.File("file/sumoraki"));
    EXPECT_FALSE(failed.ok());
    EXPECT_NE(failed.error.find(root.File("file/sumoraki")), std::string::npos);
    EXPECT_FALSE(DataFolderMake("").ok());  // no home folder at all
}

}  // namespace
}  // namespace hana
