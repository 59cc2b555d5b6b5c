#include "store/player_name.h"

#include <gtest/gtest.h>

namespace hana {
namespace {

TEST(PlayerName, TrimmedNameMeetsTheRulesInOrder) {
    const std::pair<std::string_view, NameProblem> cases[] = {
        {"五文字名前", NameProblem::None},  {"ｹﾞｰﾑ名", NameProblem::None},
        {"abcde", NameProblem::None},       {"六文字の名前", NameProblem::TooLong},
        {"abcdef", NameProblem::TooLong},   {"", NameProblem::Empty},
        {"助三郎", NameProblem::Reserved},  {"格之進", NameProblem::Reserved},
        {"猫😀", NameProblem::NotEncodable},
        // Control characters would split or hide the name in the settings file.
        {"ab\rcd", NameProblem::Control},   {"ab\ncd", NameProblem::Control},
        {"ab\tc", NameProblem::Control},    {"a\x01", NameProblem::Control},
        {"a\x7F", NameProblem::Control},    {"a\u0085", NameProblem::Control},
        {std::string_view("a\0b", 3), NameProblem::Control},
        {"a§", NameProblem::None},  // printable, though its UTF-8 starts as a C1 control does
    };
    for (const auto& [name, problem] : cases) EXPECT_EQ(PlayerNameCheck(name), problem) << name;
}

TEST(PlayerName, TrimRemovesHalfAndFullWidthSpacesAtTheEnds) {
    EXPECT_EQ(NameTrim("  格之進 "), "格之進");
    EXPECT_EQ(NameTrim("\u3000名 前\u3000 "), "名 前");
    EXPECT_EQ(NameTrim("   "), "");
}

}  // namespace
}  // namespace hana
