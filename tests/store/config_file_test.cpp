#include "store/config_file.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace hana {
namespace {

using test::TempFolder;

TEST(ConfigFile, EveryValueRoundTripsThroughTheFile) {
    TempFolder folder;
    for (const ComLevel level : {ComLevel::Easy, ComLevel::Normal, ComLevel::Strong}) {
        for (const bool hover : {false, true}) {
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
    for (const char* text : damaged) EXPECT_EQ(ConfigDecode(text), defaults) << text;
}

TEST(ConfigFile, KnownKeysAreReadAmongUnknownOnesAndWindowsLineEnds) {
    const ConfigRecord record =
        ConfigDecode("future=1\r\n level = strong \r\nhover=off\r\nscale=125");
    EXPECT_EQ(record, (ConfigRecord{ComLevel::Strong, false, 125}));
}

TEST(ConfigFile, AFileGrownHugeIsReadOnlyAtItsStart) {
    TempFolder folder;
    std::vector<std::uint8_t> bytes;
    const std::string head = "level=easy\n";
    bytes.assign(head.begin(), head.end());
    bytes.resize(8 << 20, 'x');
    const std::string tail = "\nlevel=strong\n";
    bytes.insert(bytes.end(), tail.begin(), tail.end());
    folder.Write(kConfigFile, bytes);
    EXPECT_EQ(ConfigRead(folder.path()).level, ComLevel::Easy);
}

}  // namespace
}  // namespace hana
