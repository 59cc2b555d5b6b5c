/*
 * Holds one fixed ranking of the 48 card codes and serves it two ways: copied into a game's
 * 1-based CardPriority array and searched there, or answered straight from the constant table and
 * its inverse, which is valid once CardPriorityIsMade confirms that the game carries that same
 * ranking.
 */
#include "com/card_priority.h"

#include <algorithm>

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

// The inverse of kCardPriority, built at compile time: for each code, its 1-based position; code
// 28 sits second in the table, so kPositionOf[28] is 2.
constexpr std::array<std::int8_t, kDeckSize> kPositionOf = [] {
    std::array<std::int8_t, kDeckSize> position{};
    for (int pos = 1; pos <= kDeckSize; ++pos) {
        position[kCardPriority[pos - 1]] = static_cast<std::int8_t>(pos);
    }
    return position;
}();

}  // namespace

void CardPriorityMake(Game& game) {
    for (int pos = 1; pos <= kDeckSize; ++pos) game.CardPriority[pos] = kCardPriority[pos - 1];
}

int CardPriorityReturn(const Game& game, int code) {
    // A linear search, so it answers for whatever ranking the game holds, not only the made one.
    for (int pos = 1; pos <= kDeckSize; ++pos) {
        if (game.CardPriority[pos] == code) return pos;
    }
    Fatal("エラー発生。(CardPriorityReturn)");
}

}  // namespace hana

namespace hana {

bool CardPriorityIsMade(const Game& game) {
    // Position 0 of CardPriority is unused, so the comparison starts one element in.
    return std::equal(kCardPriority.begin(), kCardPriority.end(), game.CardPriority.begin() + 1);
}

int MadePriority(int code) {
    return kPositionOf[code];
}

FudaSet MadePrioritySet(int n) {
    FudaSet set = 0;
    // MadePrioritySet(3) is the set of codes 0, 28 and 44; n = 0 gives the empty set.
    for (int pos = 1; pos <= n; ++pos) set |= FudaBit(kCardPriority[pos - 1]);
    return set;
}

}  // namespace hana
