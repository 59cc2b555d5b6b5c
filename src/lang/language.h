#pragma once

#include <optional>
#include <string_view>

namespace hana {

// The language the program speaks. Japanese is the default in every locale; English is a
// translation chosen in the options or for one run with --lang.
enum class Language { Japanese, English };

// "ja" or "en", as the settings file and the command line write them.
std::string_view LanguageCode(Language language);
std::optional<Language> LanguageParse(std::string_view code);

// The value of "--lang xx" or "--lang=xx" among the arguments; nothing when absent. A
// value that names no language reads as absent, so a typing slip never stops the game.
std::optional<Language> LanguageArgument(int argc, const char* const* argv);

}  // namespace hana
