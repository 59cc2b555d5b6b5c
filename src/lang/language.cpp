/*
 * Maps languages to and from their codes and picks a language out of the command line.
 */
#include "lang/language.h"

#include <string>

namespace hana {

std::string_view LanguageCode(Language language) {
    // Any language but English gives ja.
    return language == Language::English ? "en" : "ja";
}

std::optional<Language> LanguageParse(std::string_view code) {
    if (code == "ja") return Language::Japanese;
    if (code == "en") return Language::English;
    return std::nullopt;
}

std::optional<Language> LanguageArgument(int argc, const char* const* argv) {
    std::optional<Language> found;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i] != nullptr ? argv[i] : "";
        // The last one given wins, as with most programs' options.
        if ((argument == "--lang" || argument == "-lang") && i + 1 < argc) {
            // A trailing --lang with no value is ignored; the value is skipped even when it names
            // no language.
            if (auto language = LanguageParse(argv[i + 1] != nullptr ? argv[i + 1] : ""))
                found = language;
            ++i;
        } else if (argument.starts_with("--lang=")) {
            // Seven characters is the length of the prefix --lang=; the single-dash form has no =
            // variant.
            if (auto language = LanguageParse(argument.substr(7))) found = language;
        }
    }
    return found;
}

}  // namespace hana
