/*
 * Checks that a settings record survives a write and a read, and that reading falls back to the
 * defaults whenever the text is missing or cannot be understood. Decoding and merging are also
 * tested straight on strings, with no folder. Each test that touches the disk makes its own
 * temporary folder, so no file carries over from one test to another.
 */
#include "store/config_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "support/temp_folder.h"

namespace hana {
namespace {

using test::TempFolder;

TEST(ConfigFile, EveryValueRoundTripsThroughTheFile) {
    TempFolder folder;
    for (const ComLevel level : {ComLevel::Easy, ComLevel::Normal, ComLevel::Strong}) {
        for (const bool hover : {false, true}) {
            // Scale 0 sits beside the percentages and round-trips like any other value.
            for (const int scale : {0, 100, 125, 150, 200}) {
                for (const Language language : {Language::Japanese, Language::English}) {
                    const ConfigRecord record{level, hover, scale, language};
                    ASSERT_TRUE(ConfigWrite(folder.path(), record).ok());
                    EXPECT_EQ(ConfigRead(folder.path()), record) << ConfigEncode(record);
                }
            }
        }
    }
}

TEST(ConfigFile, MissingOrDamagedTextReadsAsTheDefaults) {
    TempFolder folder;
    // The folder holds no settings file at all, and the read gives a default-built record.
    EXPECT_EQ(ConfigRead(folder.path()), ConfigRecord{});

    const ConfigRecord defaults;
    const char* damaged[] = {
        "",
        "level=strongest\nhover=maybe\nscale=120\n",
        "scale=150x\nlevel\n=strong\n",
        "\xFF\xFE\x00garbage",
        "scale=-100\nscale=99999999999999999999\n",
        "lang=fr\nlang=EN\nlang=\n",
    };
    // Each entry is a C string, so the third one ends at its embedded zero byte.
    for (const char* text : damaged) EXPECT_EQ(ConfigDecode(text), defaults) << text;
}

TEST(ConfigFile, KnownKeysAreReadAmongUnknownOnesAndWindowsLineEnds) {
    const ConfigRecord record =
        ConfigDecode("future=1\r\n level = strong \r\nhover=off\r\nscale=125");
    // The fourth member is left out, so it keeps its default, and the unknown key changes nothing.
    EXPECT_EQ(record, (ConfigRecord{ComLevel::Strong, false, 125}));
}

TEST(ConfigFile, AFileGrownHugeIsReadOnlyAtItsStart) {
    TempFolder folder;
    std::vector<std::uint8_t> bytes;
    const std::string head = "level=easy\n";
    bytes.assign(head.begin(), head.end());
    // The padding runs to 8 MiB, which puts the later level line beyond the start of the file that
    // the read takes.
    bytes.resize(8 << 20, 'x');
    const std::string tail = "\nlevel=strong\n";
    bytes.insert(bytes.end(), tail.begin(), tail.end());
    folder.Write(kConfigFile, bytes);
    EXPECT_EQ(ConfigRead(folder.path()).level, ComLevel::Easy);
}

// A later version's keys, comments and the line ends of another system survive a write
// of this version's settings; a known key given twice takes the value in both lines.
TEST(ConfigFile, AWriteKeepsTheLinesItDoesNotKnow) {
    TempFolder folder;
    const std::string before = "level=strong\nfuture=42\n# a note\n\r\n hover = on \r\nscale=auto\nlevel=easy";
    folder.Write(kConfigFile, Bytes(before.begin(), before.end()));
    const ConfigRecord record{ComLevel::Easy, false, 150};
    ASSERT_TRUE(ConfigWrite(folder.path(), record).ok());
    const Bytes after = folder.Read(kConfigFile);
    // The spaces around the hover line are dropped, but its carriage return is kept; the comment
    // and blank lines stay as they were; the missing lang key is added at the end.
    EXPECT_EQ(std::string(after.begin(), after.end()),
              "level=easy\nfuture=42\n# a note\n\r\nhover=off\r\nscale=150\nlevel=easy\nlang=ja\n");
    EXPECT_EQ(ConfigRead(folder.path()), record);

    // Keys the file lacks are added behind what it holds.
    EXPECT_EQ(ConfigMerge("future=1", record),
              "future=1\nlevel=easy\nhover=off\nscale=150\nlang=ja\n");
}

// A named pipe in the file's place reads as the defaults at once; the write replaces it.
TEST(ConfigFile, NamedPipeIsNotOpened) {
    TempFolder folder;
    // A pipe with no writer would block an ordinary open for reading, so this read only returns if
    // ConfigRead never opens the pipe.
    ASSERT_EQ(::mkfifo(folder.File(kConfigFile).c_str(), 0600), 0);
    EXPECT_EQ(ConfigRead(folder.path()), ConfigRecord{});
    const ConfigRecord record{ComLevel::Strong, true, 0};
    // The write succeeds over the pipe and leaves a file that reads back as written.
    ASSERT_TRUE(ConfigWrite(folder.path(), record).ok());
    EXPECT_EQ(ConfigRead(folder.path()), record);
}

}  // namespace
}  // namespace hana
