#include "com/card_priority.h"

#include "core/fatal.h"

namespace hana {

namespace {

// Lights, then the nine ribbons of the plans, the animals, the November ribbon and the chaff.
constexpr std::array<FudaCode, kDeckSize> kCardPriority{
    0,  28, 44, 8,  40, 1,  5,  9,   //
    21, 33, 37, 13, 17, 25, 4,  20,  //
    32, 36, 24, 41, 12, 16, 29, 42,  //
    2,  3,  10, 11, 46, 47, 45, 30,  //
    31, 43, 6,  7,  22, 23, 34, 35,  //
    38, 39, 14, 15, 26, 27, 18, 19,
};

}  // namespace

void CardPriorityMake(Game& game) {
    for (int pos = 1; pos <= kDeckSize; ++pos) game.CardPriority[pos] = kCardPriority[pos - 1];
}

int CardPriorityReturn(const Game& game, int code) {
    for (int pos = 1; pos <= kDeckSize; ++pos) {
        if (game.CardPriority[pos] == code) return pos;
    }
    Fatal("エラー発生。(CardPriorityReturn)");
}

}  // namespace hana
