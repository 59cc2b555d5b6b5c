#pragma once

#include <algorithm>
#include <iterator>
#include <vector>

#include "core/card_array.h"
#include "core/cards.h"
#include "core/game.h"
#include "support/month_game.h"

namespace hana::test {

// The last turn cycle of month 12 with the human's 青短 sage standing: every player holds
// one card, the pile three, and each of the six cards in play takes the one field card of
// its month, so the cycle captures every card and ends the month.
inline Game SagePosition() {
    Game game = test::AfterMonthReset();
    game.PlayerNames = {"花子", "助三郎", "格之進"};
    game.OyaPlayer = 0;
    game.TukiNo = 12;
    game.BaRate = 1;
    game.PrevBaRate = 1;
    game.SageFlag = true;
    game.SagePlayer = 0;
    game.Players[0].Tefuda[3] = 6;
    game.Players[1].Tefuda[0] = 10;
    game.Players[2].Tefuda[6] = 14;
    game.YamafudaCode.fill(kNoFuda);  // turned already
    game.YamafudaCode[0] = 42;
    game.YamafudaCode[1] = 26;
    game.YamafudaCode[2] = 18;  // turned first
    game.YamaCount = 3;
    const FudaCode field[] = {7, 11, 15, 19, 27, 43};
    std::copy(std::begin(field), std::end(field), game.BafudaCode.begin());
    const std::vector<FudaCode> taken[kPlayers] = {
        {4, 5, 8, 9, 20, 21, 22, 23, 32, 33, 34, 35, 36, 37, 38, 39},
        {0, 1, 2, 3, 28, 29, 30, 31, 12, 13, 16, 17},
        {44, 45, 46, 47, 24, 25, 40, 41},
    };
    // Stored as a capture stores them, so the kept captured sets agree with the arrays.
    for (int p = 0; p < kPlayers; ++p) TorifudaStore(game, p, taken[p]);
    game.Players[0].DekiyakuFlag[3] = true;  // 21, 33 and 37
    game.Players[0].NewDekiyaku = {3, -1, -1, -1};
    game.Players[0].Score = 30;
    game.Players[1].Score = -18;
    game.Players[2].Score = -12;
    game.SanbonMonth = {"    ", "    ", "    "};
    return game;
}

}  // namespace hana::test
