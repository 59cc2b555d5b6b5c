#pragma once

#include <array>
#include <string>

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
bool TorifudaCheck(const Game& game, int player, int card);

// Captured ribbons other than November's, all ten slots counted.
int TanCount(const Game& game, int player);

// Sets the flags of every dekiyaku the player's captured cards make; clears none.
void DekiyakuCheck(Game& game, int player);

// DekiyakuCheck, then NewDekiyaku lists the flags it newly set. True when there was one;
// a check that set nothing leaves NewDekiyaku as it was.
bool NewDekiyakuCheck(Game& game, int player);

// The names of the player's NewDekiyaku entries joined by "､".
std::string NewDekiyakuNames(const Game& game, int player);

// The name of dekiyaku 0..4; any other index is fatal.
std::string DekiyakuNameReturn(int index);

// Value in ten of dekiyaku 0..4; any other index (an empty entry) is worth 0.
int DekiyakuValue(int index);

// Sum of the values of the player's set flags.
int DekiyakuTotal(const Game& game, int player);

}  // namespace hana
