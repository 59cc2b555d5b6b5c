#include "lang/tr.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "lang/language.h"

namespace hana {
namespace {

TEST(Arg, PlacesEachArgumentWhereItsNumberStands) {
    EXPECT_EQ(Arg("%1が「%2」を下げました", {"助三郎", "赤短"}), "助三郎が「赤短」を下げました");
    // A translation may turn the order round.
    EXPECT_EQ(Arg("%2 by %1", {"a", "b"}), "b by a");
    EXPECT_EQ(Arg("%1： %2", {"", "0貫 0点"}), "： 0貫 0点");
    // An argument is never read as a pattern: a name may hold a percent sign.
    EXPECT_EQ(Arg("%1 and %2", {"%2", "x"}), "%2 and x");
    // A number with no argument, and a percent sign with no number, stay as they are.
    EXPECT_EQ(Arg("%3 %1 100%", {"a"}), "%3 a 100%");
    EXPECT_EQ(Arg("%", {}), "%");
    EXPECT_EQ(Arg("%1%1", {"ab"}), "abab");
}

// Restores Japanese after a test that installed a translator.
struct TranslatorGuard {
    explicit TranslatorGuard(Translator translator) { SetTranslator(translator); }
    ~TranslatorGuard() { SetTranslator(nullptr); }
};

TEST(Tr, GivesTheSourceWithoutATranslatorAndTheTranslationWithOne) {
    EXPECT_EQ(Tr("Month", "%1月"), "%1月");
    const TranslatorGuard guard([](const char* context, const char* source) {
        return std::string(context) + "|" + source;
    });
    EXPECT_EQ(Tr("Month", "%1月"), "Month|%1月");
}

TEST(LanguageArgument, TheLastValidLangOptionWins) {
    struct Case {
        std::vector<const char*> argv;
        std::optional<Language> expected;
    };
    const Case cases[] = {
        {{"sumoraki"}, std::nullopt},
        {{"sumoraki", "--lang", "en"}, Language::English},
        {{"sumoraki", "--lang=ja"}, Language::Japanese},
        {{"sumoraki", "-lang", "en"}, Language::English},
        {{"sumoraki", "--lang", "en", "--lang", "ja"}, Language::Japanese},
        // An unknown value is ignored, and the word after --lang is never taken for more.
        {{"sumoraki", "--lang", "fr"}, std::nullopt},
        {{"sumoraki", "--lang=en", "--lang", "xx"}, Language::English},
        {{"sumoraki", "--lang"}, std::nullopt},
        {{"sumoraki", "en"}, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LanguageArgument(static_cast<int>(c.argv.size()), c.argv.data()), c.expected)
            << c.argv.size();
    }
}

}  // namespace
}  // namespace hana
