#include "store/file_bytes.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "support/temp_folder.h"

namespace hana {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;

mode_t ModeOf(const std::string& path) {
    struct stat st {};
    ::stat(path.c_str(), &st);
    return st.st_mode & 07777;
}

std::size_t EntriesIn(const TempFolder& folder) {
    return static_cast<std::size_t>(
        std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()));
}

// A file its owner may not write is left alone and the reason is given; one the owner may
// write comes back readable and writable by the owner, whatever else its bits said. The
// owner's bits are the program's own check, so this holds when the tests run as root too.
TEST(FileReplace, OwnerPermissionsAreRespectedAndNeverLockTheOwnerOut) {
    struct Case {
        mode_t before;
        bool written;
        mode_t after;
    };
    const Case cases[] = {
        {0644, true, 0644}, {0600, true, 0600}, {0200, true, 0600}, {0620, true, 0620},
        {0000, false, 0000}, {0444, false, 0444}, {0400, false, 0400},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        folder.Write("Rule", {1, 2, 3});
        ::chmod(folder.File("Rule").c_str(), c.before);
        const FileResult result = FileReplace(folder.File("Rule"), Bytes{4, 5});
        EXPECT_EQ(result.ok(), c.written) << std::oct << c.before;
        EXPECT_EQ(ModeOf(folder.File("Rule")), c.after) << std::oct << c.before;
        ::chmod(folder.File("Rule").c_str(), 0600);
        EXPECT_EQ(folder.Read("Rule"), c.written ? Bytes({4, 5}) : Bytes({1, 2, 3}));
        if (!c.written) {
            EXPECT_NE(result.error.find("「Rule」は書き込みが許可されていない"), std::string::npos);
        }
        EXPECT_EQ(EntriesIn(folder), 1u);  // no temporary file left behind
    }
}

// A data file that is a symbolic link stays one; the file it points at gets the bytes.
TEST(FileReplace, SymbolicLinkIsWrittenThroughToItsTarget) {
    TempFolder folder;
    fs::create_directory(folder.File("real"));
    folder.Write("real/Progress.keep", {1});
    fs::create_symlink("real/Progress.keep", folder.File("hop"));  // relative, two hops
    fs::create_symlink(folder.File("hop"), folder.File("Progress"));
    ASSERT_TRUE(FileReplace(folder.File("Progress"), Bytes{7, 8}).ok());
    EXPECT_TRUE(fs::is_symlink(folder.File("Progress")));
    EXPECT_TRUE(fs::is_symlink(folder.File("hop")));
    EXPECT_EQ(folder.Read("real/Progress.keep"), Bytes({7, 8}));

    // Erasing goes through the link too; the next write recreates the target.
    ASSERT_TRUE(FileErase(folder.File("Progress")).ok());
    EXPECT_TRUE(fs::is_symlink(folder.File("Progress")));
    EXPECT_FALSE(fs::exists(folder.File("real/Progress.keep")));
    ASSERT_TRUE(FileReplace(folder.File("Progress"), Bytes{9}).ok());
    EXPECT_TRUE(fs::is_symlink(folder.File("Progress")));
    EXPECT_EQ(folder.Read("real/Progress.keep"), Bytes({9}));

    // A loop of links is refused rather than replaced by a plain file.
    fs::create_symlink(folder.File("loop2"), folder.File("loop1"));
    fs::create_symlink(folder.File("loop1"), folder.File("loop2"));
    EXPECT_FALSE(FileReplace(folder.File("loop1"), Bytes{1}).ok());
    EXPECT_TRUE(fs::is_symlink(folder.File("loop1")));
}

// Only hidden plain files of the write's own pattern, for the data files named, go.
TEST(FileReplace, LeftoversOfKilledWritesAreRemovedAndNothingElse) {
    TempFolder folder;
    const char* gone[] = {".Progress.AbC123", ".Rule.xyzXYZ", ".Record.000000", ".Config.aZ09bY"};
    const char* kept[] = {".Progress.abc12",  ".Progress.abc1234", ".Other.abcdef",
                          "Progress.abcdef",  ".Progress.abc-12",  ".Rule.abcdef.bak",
                          "Progress",         "Rule"};
    for (const char* name : gone) folder.Write(name, {1});
    for (const char* name : kept) folder.Write(name, {1});
    fs::create_directory(folder.File(".Rule.folder"));
    fs::create_symlink(folder.File("Rule"), folder.File(".Record.linkkk"));

    constexpr const char* kDataFiles[] = {"Progress", "Rule", "Record", "Config"};
    ReplaceLeftoversRemove(folder.path(), kDataFiles);
    for (const char* name : gone) EXPECT_FALSE(fs::exists(folder.File(name))) << name;
    for (const char* name : kept) EXPECT_TRUE(fs::exists(folder.File(name))) << name;
    EXPECT_TRUE(fs::is_directory(folder.File(".Rule.folder")));
    EXPECT_TRUE(fs::is_symlink(folder.File(".Record.linkkk")));
}

}  // namespace
}  // namespace hana
