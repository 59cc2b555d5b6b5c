#pragma once

#include <string>
#include <string_view>

namespace hana {

inline constexpr int kPlayerNameMaxLength = 5;

enum class NameProblem {
    None,
    Empty,         // nothing left after trimming: ask again without a message
    TooLong,       // more than five characters
    Reserved,      // a computer player's name
    Control,       // a line end, a tab or another control character: the file would split it
    NotEncodable,  // the settings file cannot hold it unchanged
};

// Without leading and trailing spaces, half-width and full-width alike.
std::string NameTrim(std::string_view utf8);

// Characters as a person counts them: code points, not bytes.
int NameLength(std::string_view utf8);

// The first rule a trimmed name breaks, in the order the name entry tests them.
NameProblem PlayerNameCheck(std::string_view trimmed);

}  // namespace hana
