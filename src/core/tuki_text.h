#pragma once

#include <string>

namespace hana {

// The month label of the table: "3月" for month 3, "0月" on the cleared table. In English
// the month's short name, which the label's fixed width holds.
std::string TukiText(int month);

}  // namespace hana
