#pragma once

#include <array>
#include <vector>

#include "core/game.h"
#include "core/ports.h"
#include "core/result_sheets.h"

namespace hana {

// A yaku row written to a player's credit raises one of the player's game counters.
struct YakuCredit {
    int player = 0;
    bool special = false;  // GameSpecialCount, else GameDekiyakuCount
    int index = 0;
};

// The whole of a month's settlement, before any of it touches the game.
struct MonthSettlement {
    MonthResultSheet sheet;
    std::array<int, kPlayers> total{};  // the month's score of each player, in ten
    int nextOya = 0;
    std::vector<YakuCredit> credits;
};

// Works out the month result from a game whose special yaku have been counted (and, in a
// special end, whose 飛込み and 抜け役 have been cleared and teyaku blown out).
MonthSettlement MonthSettlementCompute(const Game& game, int kind, int q, int r);

// Adds the month's scores and counters and names the next dealer.
void MonthSettlementApply(Game& game, const MonthSettlement& settlement);

// Settles the month that ended with the given kind (1, 3..7), stopping or sage player q
// (-1 for kind 1) and, for kind 6, the new maker r (else -1); shows the month result and
// then runs the next month or the game end. Returns when all of that is done.
void MonthEnd(Game& game, Ports& ports, int kind, int q, int r);

// The next dealer after a month played out: the most card points, ties broken by lights.
int NextOya(const Game& game);
int OyaTieBreak(const Game& game, int a, int b);

// Player x's share of the sage penalty: half the sage's dekiyaku to each other player.
int SagePenalty(const Game& game, int q, int x);

}  // namespace hana
