#pragma once

#include <string>

#include "lang/language.h"

class QApplication;
class QString;

namespace hana {

// The language for this run: --lang when given, else the one kept in the data folder's
// settings, else Japanese.
Language LanguageChoose(int argc, const char* const* argv, const std::string& dataFolder);

// Installs the translations of `language`: the game's own English, embedded in the
// program, or Qt's Japanese for its standard buttons. The rules' texts follow through the
// translator hook. Returns false when a translation could not be loaded.
bool InstallLanguage(QApplication& app, Language language);

// The language installed last; Japanese until one is. Windows whose fixed sizes cannot
// hold the English texts widen in English only.
Language LanguageInForce();

// The game's English translation, for use before any application object exists.
inline constexpr char kEnglishTranslation[] = ":/i18n/sumoraki_en.qm";

// A text in `language` whatever language is in force, read straight from the embedded
// translation: for what is said before the translation is installed, and for what speaks
// to whoever just chose a language. The source comes back when it has no translation.
QString TranslateInto(Language language, const char* context, const char* source);

}  // namespace hana
