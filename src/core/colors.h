#pragma once

#include <cstdint>

namespace hana {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    friend constexpr bool operator==(Rgb, Rgb) = default;
};

inline constexpr Rgb TableColor{255, 224, 192};
inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kGreen{0, 255, 0};

// Frames drawn for a player's moves: the human green, the computer players red and blue.
constexpr Rgb PlayerColor(int player) {
    switch (player) {
        case 0:
            return {0, 255, 0};
        case 1:
            return {255, 0, 0};
        default:
            return {0, 0, 255};
    }
}

}  // namespace hana
