#pragma once

#include <string>
#include <string_view>

namespace hana::test {

// Whether UTF-8 text holds kana, kanji, CJK punctuation or a full- or half-width form.
bool HasJapanese(std::string_view text);

// A stand-in translation: every Japanese character of the source becomes 'x' and "。" a
// full stop, placeholders kept. Under it a text the rules compose shows Japanese only
// where a piece of it skipped the translator (or came from a Japanese argument).
std::string PseudoEnglish(const char* context, const char* source);

// Installs PseudoEnglish for the life of the object, then the source texts again.
struct PseudoEnglishScope {
    PseudoEnglishScope();
    ~PseudoEnglishScope();
    PseudoEnglishScope(const PseudoEnglishScope&) = delete;
    PseudoEnglishScope& operator=(const PseudoEnglishScope&) = delete;
};

}  // namespace hana::test
