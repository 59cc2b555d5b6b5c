/*
 * Prepares a typed player name: NameTrim strips spaces at both ends, NameLength counts code
 * points, and PlayerNameCheck returns the first rule a trimmed name breaks.
 */
#include "store/player_name.h"

#include "store/cp932.h"

namespace hana {

namespace {

// Three bytes in UTF-8, removed as one unit.
constexpr std::string_view kIdeographicSpace = "\u3000";

// C0 controls, DEL, and the C1 controls U+0080..U+009F (C2 80..C2 9F in UTF-8).
bool HasControl(std::string_view utf8) {
    // Scanning bytes is enough: in UTF-8 no byte below 0x80 appears inside a multibyte character,
    // and C2 can only start one.
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (c < 0x20 || c == 0x7F) return true;
        if (c == 0xC2 && i + 1 < utf8.size()) {
            const auto next = static_cast<unsigned char>(utf8[i + 1]);
            if (next >= 0x80 && next <= 0x9F) return true;
        }
    }
    return false;
}

}  // namespace

std::string NameTrim(std::string_view s) {
    // One space comes off per pass, front first, so runs that mix both widths go completely.
    for (;;) {
        if (s.starts_with(' ')) {
            s.remove_prefix(1);
        } else if (s.starts_with(kIdeographicSpace)) {
            s.remove_prefix(kIdeographicSpace.size());
        } else if (s.ends_with(' ')) {
            s.remove_suffix(1);
        } else if (s.ends_with(kIdeographicSpace)) {
            s.remove_suffix(kIdeographicSpace.size());
        } else {
            return std::string(s);
        }
    }
}

int NameLength(std::string_view utf8) {
    int count = 0;
    for (char c : utf8) {
        // Counts every byte except continuation bytes (10xxxxxx): "助三郎" is 9 bytes and 3
        // characters.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    }
    return count;
}

NameProblem PlayerNameCheck(std::string_view trimmed) {
    if (trimmed.empty()) return NameProblem::Empty;
    if (NameLength(trimmed) > kPlayerNameMaxLength) return NameProblem::TooLong;
    if (trimmed == "助三郎" || trimmed == "格之進") return NameProblem::Reserved;
    if (HasControl(trimmed)) return NameProblem::Control;
    // Nothing back from the code page 932 conversion means the settings file could not hold the
    // name.
    if (!Cp932FromUtf8(trimmed)) return NameProblem::NotEncodable;
    return NameProblem::None;
}

}  // namespace hana
