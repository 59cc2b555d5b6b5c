#pragma once

#include <array>
#include <vector>

#include "com/card_priority.h"
#include "core/card_array.h"
#include "core/game.h"
#include "support/month_game.h"

namespace hana::test {

// A month in progress as the computer player sees it. Hand and field cards fill slots from
// 0 in list order; -1 leaves a slot empty.
struct Position {
    std::vector<int> hand;
    std::vector<int> field;
    std::vector<std::vector<int>> captured;  // per player, from player 0
};

// The state right after the month reset, with the ranking made and the position laid out;
// the hand belongs to the given player.
inline Game MakeGame(int player, const Position& pos) {
    Game game = AfterMonthReset();
    CardPriorityMake(game);
    for (std::size_t s = 0; s < pos.hand.size(); ++s) {
        game.Players[player].Tefuda[s] = static_cast<FudaCode>(pos.hand[s]);
    }
    for (std::size_t s = 0; s < pos.field.size(); ++s) {
        game.BafudaCode[s] = static_cast<FudaCode>(pos.field[s]);
    }
    for (int p = 0; p < static_cast<int>(pos.captured.size()); ++p) {
        const std::vector<FudaCode> cards(pos.captured[p].begin(), pos.captured[p].end());
        TorifudaStore(game, p, cards);
    }
    return game;
}

}  // namespace hana::test
