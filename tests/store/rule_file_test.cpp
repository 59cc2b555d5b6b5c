#include "store/rule_file.h"

#include <gtest/gtest.h>

#include "store/cp932.h"
#include "support/temp_folder.h"

namespace hana {
namespace {

using test::TempFolder;

// The shipped file: speed 50, the three options on, 8 zero bytes, FirstRun, CR LF.
const Bytes kShipped = {0x32, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0,    0,
                        0,    0,    0,    0,    0,    0,    0xFF, 0xFF, '\r', '\n'};

TEST(RuleCodec, FieldsSitAtTheirOffsetsAndRoundTrip) {
    RuleRecord record;
    record.DisplayWaitHundredths = 300;
    record.OneClickPlay = -1;
    record.ShowBaWindow = 0;
    record.SortTefuda = -1;
    record.Reserved = {1, 2, 3, 4, 5, 6, 7, 8};
    record.FirstRun = 0;
    const std::array<std::uint8_t, kRuleRecordSize> expected = {
        0x2C, 0x01, 0xFF, 0xFF, 0x00, 0x00, 0xFF, 0xFF, 1, 2, 3, 4, 5, 6, 7, 8, 0x00, 0x00};
    EXPECT_EQ(RuleEncode(record), expected);
    EXPECT_EQ(RuleEncode(RuleDecode(expected)), expected);
}

TEST(Cp932, NamesTravelAsCodePage932AndBack) {
    struct Case {
        std::string utf8;
        std::string bytes;
    };
    const Case cases[] = {
        {"助三郎", "\x8F\x95\x8E\x4F\x98\x59"},
        {"ｹﾞｰﾑ", "\xB9\xDE\xB0\xD1"},
        {"①", "\x87\x40"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Cp932FromUtf8(c.utf8), c.bytes) << c.utf8;
        EXPECT_EQ(Utf8FromCp932(c.bytes), c.utf8) << c.utf8;
    }
    EXPECT_FALSE(Cp932FromUtf8("a😀"));
    EXPECT_FALSE(Utf8FromCp932("\x81"));  // a lead byte without its trail
}

TEST(RuleFile, FirstRunWritesTheNameBehindTheRecord) {
    TempFolder folder;
    folder.Write("Rule", kShipped);
    EXPECT_EQ(FirstRunRead(folder.path()), true);
    EXPECT_EQ(PlayerNameRead(folder.path()), "");  // nothing but the line end yet

    ASSERT_TRUE(PlayerNameWrite(folder.path(), "助三ｹﾞ").ok());
    ASSERT_TRUE(FirstRunClear(folder.path()).ok());

    Bytes expected = kShipped;
    expected[16] = expected[17] = 0;
    for (unsigned char c : std::string("\x8F\x95\x8E\x4F\xB9\xDE\r\n")) expected.push_back(c);
    EXPECT_EQ(folder.Read("Rule"), expected);
    EXPECT_EQ(FirstRunRead(folder.path()), false);
    EXPECT_EQ(PlayerNameRead(folder.path()), "助三ｹﾞ");
}

TEST(RuleFile, OptionAndSpeedWritesKeepEverythingElse) {
    TempFolder folder;
    Bytes file = kShipped;
    for (int i = 8; i < 16; ++i) file[i] = static_cast<std::uint8_t>(0xA0 + i);
    file[16] = file[17] = 0;
    for (unsigned char c : std::string("  \x96\xBC\x91\x4F \r\n")) file.push_back(c);  // "  名前 "
    folder.Write("Rule", file);

    Game game;
    game.OneClickPlay = false;
    game.ShowBaWindow = true;
    game.SortTefuda = false;
    ASSERT_TRUE(OptionWrite(folder.path(), game).ok());
    game.DisplayWait = 1.25;
    ASSERT_TRUE(DisplayWaitWrite(folder.path(), game).ok());

    Bytes expected = file;
    expected[0] = 125;
    expected[2] = expected[3] = 0;
    expected[6] = expected[7] = 0;
    EXPECT_EQ(folder.Read("Rule"), expected);
    EXPECT_EQ(PlayerNameRead(folder.path()), "  名前 ");  // the caller trims

    Game read;
    ASSERT_TRUE(OptionRead(folder.path(), read));
    EXPECT_FALSE(read.OneClickPlay);
    EXPECT_TRUE(read.ShowBaWindow);
    EXPECT_FALSE(read.SortTefuda);
    EXPECT_EQ(DisplayWaitRead(folder.path()), 1.25);
}

TEST(RuleFile, SpeedIsStoredInHundredthsRoundingHalvesToEven) {
    TempFolder folder;
    folder.Write("Rule", kShipped);
    const std::pair<double, int> cases[] = {
        {0.0, 0}, {3.0, 300}, {0.125, 12}, {0.375, 38}, {0.37, 37}};
    for (auto [seconds, stored] : cases) {
        Game game;
        game.DisplayWait = seconds;
        ASSERT_TRUE(DisplayWaitWrite(folder.path(), game).ok());
        const Bytes file = folder.Read("Rule");
        EXPECT_EQ(file[0] | file[1] << 8, stored) << seconds;
        EXPECT_EQ(DisplayWaitRead(folder.path()), stored / 100.0);
    }
}

TEST(RuleFile, DamagedValuesReadAsTheNearestValidOnes) {
    TempFolder folder;
    Bytes file = kShipped;
    file[0] = 0x90;  // 400 hundredths
    file[1] = 0x01;
    file[2] = 0x01;  // flag 1
    file[3] = 0x00;
    file[4] = 0xF9;  // flag -7
    folder.Write("Rule", file);
    Game game;
    ASSERT_TRUE(OptionRead(folder.path(), game));
    EXPECT_FALSE(game.OneClickPlay);
    EXPECT_TRUE(game.ShowBaWindow);
    EXPECT_EQ(DisplayWaitRead(folder.path()), 3.0);

    file[0] = 0xFB;  // -5 hundredths
    file[1] = 0xFF;
    folder.Write("Rule", file);
    EXPECT_EQ(DisplayWaitRead(folder.path()), 0.0);
}

TEST(RuleFile, NameIsTheLastLineBehindTheRecord) {
    struct Case {
        std::string text;  // behind the record
        std::string name;
    };
    const Case cases[] = {
        {"", ""},
        {"\r\n", ""},
        {"\r\nabc\r\n", "abc"},
        {"\r\nabc\r\nxyz\r\n", "xyz"},  // appended twice: the last one wins
        {"\r\nabc", "abc"},             // a last line without its line end
        {"\rab\rcd\r", "cd"},           // a bare CR ends a line too
        {"\r\nabc\r\n\r\n", ""},         // an empty line after the name is the last line
        {"\r\nab\ncd\r\n", "ab\ncd"},    // a bare LF ends nothing
    };
    for (const Case& c : cases) {
        Bytes file = kShipped;
        file.resize(kRuleRecordSize);
        file.insert(file.end(), c.text.begin(), c.text.end());
        const Bytes text(file.begin() + kRuleRecordSize, file.end());
        EXPECT_EQ(RuleLastLine(text, true), c.name) << c.text;
        TempFolder folder;
        folder.Write("Rule", file);
        EXPECT_EQ(PlayerNameRead(folder.path()), c.name) << c.text;
    }
    // A CR inside the record (a speed of 13) must not cut a line out of the record.
    TempFolder folder;
    Bytes file = kShipped;
    file[0] = '\r';
    file.resize(kRuleRecordSize);
    folder.Write("Rule", file);
    EXPECT_EQ(PlayerNameRead(folder.path()), "");
}

// Only the end of the file is read: a damaged or huge tail is no name, and a name behind
// a huge text is still found.
TEST(RuleFile, DamagedOrHugeLastLineIsNoName) {
    const std::string hugeLine(3'000'000, 'x');
    struct Case {
        std::string text;  // behind the record
        std::string name;
    };
    const Case cases[] = {
        {"\r\n\x96\xBC\r\n" + std::string(1, '\0'), std::string(1, '\0')},  // NUL: decoded,
        {"\r\n" + std::string(8, '\0'), std::string(8, '\0')},  // the name rules refuse it
        {"\r\n" + std::string(65, 'a'), ""},                   // longer than any name line
        {"\r\n" + std::string(64, 'a') + "\r\n", std::string(64, 'a')},
        {"\r\n" + hugeLine, ""},
        {"\r\n" + hugeLine + "\r\n\x96\xBC\r\n", "名"},
        {"\r\n\x81\r\n", ""},  // a lead byte without its trail: not code page 932
    };
    for (const Case& c : cases) {
        TempFolder folder;
        Bytes file = kShipped;
        file[16] = file[17] = 0;
        file.insert(file.end(), c.text.begin(), c.text.end());
        folder.Write("Rule", file);
        EXPECT_EQ(PlayerNameRead(folder.path()), c.name) << c.text.size();
        EXPECT_EQ(FirstRunRead(folder.path()), false);
    }
}

// The name goes on a line of its own even behind a damaged last line without a line end.
TEST(RuleFile, NameWrittenBehindADamagedLineIsReadBack) {
    TempFolder folder;
    Bytes file = kShipped;
    file.insert(file.end(), {'a', 'b', '\r', '\n', 0, 0});
    folder.Write("Rule", file);
    ASSERT_TRUE(PlayerNameWrite(folder.path(), "名").ok());
    EXPECT_EQ(PlayerNameRead(folder.path()), "名");
    Bytes expected = file;
    expected.insert(expected.end(), {'\r', '\n', 0x96, 0xBC, '\r', '\n'});
    EXPECT_EQ(folder.Read("Rule"), expected);
}

TEST(RuleFile, MissingOrShortFileCannotBeRead) {
    TempFolder folder;
    EXPECT_FALSE(FirstRunRead(folder.path()));
    EXPECT_FALSE(PlayerNameRead(folder.path()));
    EXPECT_FALSE(DisplayWaitRead(folder.path()));
    Game game;
    EXPECT_FALSE(OptionRead(folder.path(), game));
    EXPECT_FALSE(OptionWrite(folder.path(), game).ok());
    EXPECT_FALSE(std::filesystem::exists(folder.File("Rule")));  // never created

    folder.Write("Rule", Bytes(kShipped.begin(), kShipped.begin() + 17));
    EXPECT_FALSE(FirstRunRead(folder.path()));
    EXPECT_FALSE(OptionWrite(folder.path(), game).ok());
    EXPECT_EQ(folder.Read("Rule").size(), 17u);  // and nothing was created or grown
}

}  // namespace
}  // namespace hana
