#pragma once

#include <algorithm>
#include <random>
#include <vector>

#include "core/card_array.h"
#include "core/game.h"

namespace hana::test {

// The same position with the cards `seat` cannot see dealt again in another order among
// the places they hid in: the seat's view and the month's history stay as they were.
inline Game Redealt(const Game& game, int seat, unsigned seed) {
    Game other = game;
    std::vector<FudaCode*> hidden;
    for (int p = 0; p < kPlayers; ++p) {
        if (p == seat) continue;
        for (FudaCode& card : other.Players[p].Tefuda)
            if (card != kNoFuda && !(other.Players[p].TeyakuShown & FudaBit(card)))
                hidden.push_back(&card);
    }
    for (int i = 0; i < other.YamaCount; ++i) hidden.push_back(&other.YamafudaCode[i]);
    std::vector<FudaCode> cards;
    for (FudaCode* slot : hidden) cards.push_back(*slot);
    std::mt19937 shuffle(seed);
    std::shuffle(cards.begin(), cards.end(), shuffle);
    for (std::size_t i = 0; i < hidden.size(); ++i) *hidden[i] = cards[i];
    return other;
}

}  // namespace hana::test
