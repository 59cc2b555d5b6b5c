#pragma once

#include <array>

#include "core/card_array.h"
#include "core/game.h"

namespace hana {

// Dekiyaku indices, as every array and the statistics order them.
enum : int {
    kGokou = 0,    // 五光
    kShikou = 1,   // 四光
    kNanatan = 2,  // 七短
    kAotan = 3,    // 青短
    kAkatan = 4,   // 赤短
};

// The cards each dekiyaku is made of, by index; 七短 counts ribbons instead and has none.
inline constexpr std::array<FudaSet, kDekiyakuKinds> kDekiyakuCards{
    FudaSetOf(std::array<FudaCode, 5>{0, 8, 28, 40, 44}),
    FudaSetOf(std::array<FudaCode, 4>{0, 8, 28, 44}),
    0,
    FudaSetOf(std::array<FudaCode, 3>{21, 33, 37}),
    FudaSetOf(std::array<FudaCode, 3>{1, 5, 9}),
};

// True when the card lies in any slot of the player's captured array of its kind.
inline bool TorifudaCheck(const Game& game, int player, int card) {
    return (TorifudaSet(game, player) & FudaBit(card)) != 0;
}

}  // namespace hana
