#pragma once

#include <string>
#include <string_view>

namespace hana {

// The Japanese name of card 0..47 ("松に鶴", "松に赤短", "松のカス", ...), as the help
// writes it and as a screen reader speaks it; empty for anything that is not a card.
std::string_view FudaName(int code);

// The same name in the language in force, for the texts the rules compose for the screen.
std::string FudaNameText(int code);

}  // namespace hana
