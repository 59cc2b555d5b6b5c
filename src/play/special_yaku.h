#pragma once

#include <string>

#include "core/game.h"

namespace hana {

// Special yaku indices, as every array and the statistics order them.
enum : int {
    kSu16 = 0,      // 素十六
    kSouhachi = 1,  // 総八
    kNihachi = 2,   // 二八
    kTobikomi = 3,  // 飛込み
    kNukeyaku = 4,  // 抜け役
};

// The points of the player's captured cards (lights 20, animals 10, ribbons 5, chaff 1).
int TorifudaPoint(const Game& game, int player);

// Captured chaff, with November's light, animal and ribbon counted as chaff.
int SuCount(const Game& game, int player);

// Fills every player's DekiyakuCount for the month that has just ended.
void SpecialCheck(Game& game);

// Name and value in ten of special yaku 0..4; any other index is fatal.
std::string SpecialNameReturn(int index);
int SpecialValue(int index);

int SpecialTotal(const Game& game, int player);
int TobikomiNukeyakuTotal(const Game& game, int player);
void TobikomiNukeyakuClear(Game& game);

// True when some player has 素十六, 総八 or 二八: the month ends without card points.
bool SpecialEndCheck(const Game& game);

}  // namespace hana
