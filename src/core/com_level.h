#pragma once

#include <cstdint>

namespace hana {

// How strongly the computer players play. Normal is the rule-based player alone, and it is
// what a player who never changes the setting gets.
enum class ComLevel : std::uint8_t { Easy = 0, Normal = 1, Strong = 2 };

}  // namespace hana
