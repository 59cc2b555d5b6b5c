#pragma once

#include <algorithm>
#include <cstdint>

namespace hana {

// Scores and counters are 16-bit, as the data files store them. A sum that would pass
// the limit stops there: a wrapped score would turn a winner into a loser.
constexpr std::int16_t AddScore(std::int16_t value, int amount) {
    const long sum = static_cast<long>(value) + amount;
    return static_cast<std::int16_t>(std::clamp<long>(sum, INT16_MIN, INT16_MAX));
}

}  // namespace hana
