#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace hana {

// The rules compose texts for the screen without Qt. Every such text goes through Tr with
// its Japanese as the source, so Qt's tools find it (lupdate reads Tr as translate) and
// the window layer, which installs the translator, shows it in the language in force.
// Without a translator the source comes back unchanged: the rules' tests read Japanese.
using Translator = std::string (*)(const char* context, const char* source);
void SetTranslator(Translator translator);
std::string Tr(const char* context, const char* source);

// Marks a text for translation where it sits in a table; translated when it is used.
#define TrNoop(context, source) source

// The pattern with %1..%9 replaced by the arguments in order, as QString::arg numbers
// them: a translation may put them in another order. A % not followed by a digit with an
// argument stays as it is.
std::string Arg(std::string_view pattern, std::initializer_list<std::string_view> args);

}  // namespace hana
