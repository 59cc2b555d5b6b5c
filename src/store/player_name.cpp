#include "store/player_name.h"

#include "store/cp932.h"

namespace hana {

namespace {

constexpr std::string_view kIdeographicSpace = "\u3000";

}  // namespace

std::string NameTrim(std::string_view s) {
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
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    }
    return count;
}

NameProblem PlayerNameCheck(std::string_view trimmed) {
    if (trimmed.empty()) return NameProblem::Empty;
    if (NameLength(trimmed) > kPlayerNameMaxLength) return NameProblem::TooLong;
    if (trimmed == "助三郎" || trimmed == "格之進") return NameProblem::Reserved;
    if (!Cp932FromUtf8(trimmed)) return NameProblem::NotEncodable;
    return NameProblem::None;
}

}  // namespace hana
