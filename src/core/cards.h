#pragma once

#include <array>
#include <cstdint>

namespace hana {

// A card is a small integer: month = code / 4, rank in month = code % 4; -1 is an empty slot.
using FudaCode = std::int16_t;

inline constexpr FudaCode kNoFuda = -1;
inline constexpr int kDeckSize = 48;

// A set of cards, bit c for card c: questions about many cards at once come down to a few
// bit operations.
using FudaSet = std::uint64_t;

namespace detail {

constexpr std::int16_t PointOf(int code) {
    switch (code) {
        case 0:
        case 8:
        case 28:
        case 40:
        case 44:
            return 20;
        case 29:
        case 41:
            return 10;
        case 42:
            return 5;
        case 45:
            return 1;
        default:
            break;
    }
    switch (code % 4) {
        case 0:
            return 10;
        case 1:
            return 5;
        default:
            return 1;
    }
}

// Looked up rather than worked out: the rules ask for points of cards in no order, and a
// chain of tests on the code would be hard to predict.
inline constexpr std::array<std::int8_t, kDeckSize> kPoints = [] {
    std::array<std::int8_t, kDeckSize> points{};
    for (int c = 0; c < kDeckSize; ++c) points[c] = static_cast<std::int8_t>(PointOf(c));
    return points;
}();

}  // namespace detail

// Point value 20, 10, 5 or 1; anything that is not a card (an empty slot above all) gives 0.
constexpr std::int16_t FudaPoint(int code) {
    return static_cast<unsigned>(code) < static_cast<unsigned>(kDeckSize) ? detail::kPoints[code] : 0;
}

// Month index 0..11 and rank 0..3 of a card. Only meaningful for 0..47.
constexpr int FudaMonth(int code) {
    return code / 4;
}
constexpr int FudaRank(int code) {
    return code % 4;
}

// True when both are cards of one month. Integer division sends -1 to January,
// so every same-month test goes through here.
constexpr bool SameMonth(int a, int b) {
    return a >= 0 && b >= 0 && a / 4 == b / 4;
}

}  // namespace hana
