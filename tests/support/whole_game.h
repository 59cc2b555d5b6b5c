#pragma once

#include <cstdint>

#include "com/card_priority.h"
#include "core/new_game.h"
#include "core/ports.h"
#include "play/game_month_steps.h"
#include "play/my_fuda_play.h"
#include "support/fake_table.h"
#include "support/steady_random.h"

namespace hana::test {

// The game as the program holds it before the first new game.
inline Game BeforeNewGame() {
    Game game;
    game.PlayerNames = {"あなた", "助三郎", "格之進"};
    CardPriorityMake(game);
    game.GameState = kStateNoGame;
    return game;
}

// A new game played to its end through the real turn cycle on `table`, the human clicking
// the k-th card still held, k running with the clicks, the dealer drawn with card 2 and
// chance from `seed`. Returns the clicks made. Links the play, teyaku and com libraries.
inline int PlayWholeGame(Game& game, FakeTable& table, std::uint64_t seed) {
    table.oyaKimeClicks = {2};
    SteadyRandom random{seed};
    MemorySettings settings;
    GameMonthSteps steps;
    NoRecords records;
    Ports ports{table, random, settings, steps, records};
    steps.ports = &ports;

    NewGame(game, ports);
    int clicks = 0;
    while (game.GameState == kStatePlaying && clicks < 12 * 8) {
        int held[kTefudaSlots];
        int n = 0;
        for (int s = 0; s < kTefudaSlots; ++s)
            if (game.Players[0].Tefuda[s] != kNoFuda) held[n++] = s;
        if (n == 0) break;  // the caller finds the game unfinished
        MyFudaPlay(game, ports, held[clicks % n]);
        ++clicks;
    }
    return clicks;
}

}  // namespace hana::test
