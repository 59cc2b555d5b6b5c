/*
 * Walks UTF-8 text one code point at a time. HasJapanese stops at the first code point in the
 * Japanese ranges. PseudoEnglish rebuilds the text, turning U+3002 into '.', other Japanese code
 * points into 'x', and copying every other sequence byte for byte. The scope installs
 * PseudoEnglish as the translator on construction and passes nullptr on destruction.
 */
#include "pseudo_english.h"

#include "lang/tr.h"

namespace hana::test {

namespace {

// The code point starting at `i` and its length in bytes; a stray byte reads as itself.
std::pair<char32_t, std::size_t> Decode(std::string_view s, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[i + k]); };
    const unsigned char lead = byte(0);
    std::size_t length = 1;
    // Length comes from the lead byte alone; continuation bytes are not checked. 0xE3 0x81 0x82
    // gives length 3, then c = (0xE3 & 0x0F) = 3, (3<<6)|0x01 = 0xC1, and (0xC1<<6)|0x02 = 0x3042.
    if (lead >= 0xF0) {
        length = 4;
    } else if (lead >= 0xE0) {
        length = 3;
    } else if (lead >= 0xC0) {
        length = 2;
    }
    // A sequence cut off by the end of the text falls back to a single byte, so no read goes past
    // s.size().
    if (i + length > s.size()) length = 1;
    if (length == 1) return {lead, 1};
    char32_t c = lead & (0xFF >> (length + 1));
    for (std::size_t k = 1; k < length; ++k) c = (c << 6) | (byte(k) & 0x3F);
    return {c, length};
}

bool Japanese(char32_t c) {
    return (c >= 0x3000 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x4DBF) ||
           (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xFF00 && c <= 0xFFEF);
}

}  // namespace

bool HasJapanese(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto [c, length] = Decode(text, i);
        if (Japanese(c)) return true;
        i += length;
    }
    return false;
}

std::string PseudoEnglish(const char* /*context*/, const char* source) {
    const std::string_view text(source);
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto [c, length] = Decode(text, i);
        if (c == 0x3002) {
            out += '.';
        } else if (Japanese(c)) {
            out += 'x';
        } else {
            out.append(text.substr(i, length));
        }
        i += length;
    }
    return out;
}

PseudoEnglishScope::PseudoEnglishScope() {
    SetTranslator(&PseudoEnglish);
}

PseudoEnglishScope::~PseudoEnglishScope() {
    SetTranslator(nullptr);
}

}  // namespace hana::test
