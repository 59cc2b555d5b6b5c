#pragma once

#include "com/card_priority.h"
#include "com/com_choice.h"
#include "core/game.h"
#include "core/silent_table.h"
#include "play/turn_play.h"
#include "support/month_game.h"

namespace hana::test {

// Month `month`'s table as the month reset leaves it, its card ranking made, before the deal.
inline Game MonthBeforeDeal(int month) {
    Game game = AfterMonthReset();
    CardPriorityMake(game);
    game.TukiNo = static_cast<std::int16_t>(month);
    game.BaRate = 1;
    game.PrevBaRate = 1;
    game.GameState = kStatePlaying;
    return game;
}

// `turns` turns from seat 0 on, each played by the rule-based player.
inline void PlayOnByRule(Game& game, int turns) {
    SilentTable table;
    for (int t = 0; t < turns; ++t) {
        const int player = t % kPlayers;
        TurnPlay(game, table, player, ComTefudaChoice(game, player));
    }
}

// Month `month` dealt from a deck shuffled from the seed (7 cards a hand, 6 on the field,
// 21 in the pile) and played on for `turns` turns by the rule-based player: it waits for
// seat `turns % 3`. Links the play and com libraries.
inline Game RulePlayedMonth(unsigned seed, int turns, int month) {
    Game game = MonthBeforeDeal(month);
    DealShuffled(game, seed);
    PlayOnByRule(game, turns);
    return game;
}

}  // namespace hana::test
