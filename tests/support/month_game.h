#pragma once

#include <algorithm>
#include <array>
#include <numeric>
#include <random>

#include "core/game.h"
#include "core/month_start.h"
#include "support/fake_table.h"

namespace hana::test {

// A game as the month reset leaves it: every card array empty, plans fresh.
inline Game AfterMonthReset() {
    Game game;
    FakeTable table(game);
    MonthReset(game, table);
    return game;
}

// Deals a deck shuffled from the seed: seven cards to each hand, six to the field, the
// rest to a full pile.
inline void DealShuffled(Game& game, unsigned seed) {
    std::array<FudaCode, kDeckSize> deck{};
    std::iota(deck.begin(), deck.end(), FudaCode{0});
    std::shuffle(deck.begin(), deck.end(), std::mt19937(seed));
    int next = 0;
    for (PlayerRecord& rec : game.Players)
        for (FudaCode& card : rec.Tefuda) card = deck[next++];
    for (int s = 0; s < 6; ++s) game.BafudaCode[s] = deck[next++];
    for (FudaCode& card : game.YamafudaCode) card = deck[next++];
    game.YamaCount = kYamaSlots;
}

}  // namespace hana::test
