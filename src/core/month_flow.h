#pragma once

#include "core/game.h"
#include "core/month_start.h"
#include "core/ports.h"
#include "core/result_sheets.h"

namespace hana {

// Writes every player's captured cards into the deck: player 0's lights, animals, ribbons
// and chaff in slot order, then player 1's, then player 2's. Returns how many were written
// (48 after a month played to the last card).
int TorifudaNarabiGet(const Game& game, Deck& deck);

// The month result's "次の月": the next month's deck and the month start. A month played
// out with no sage standing passes its captured cards on, lightly shuffled; any other
// end starts from a fresh, fully shuffled deck.
void NextMonth(Game& game, Ports& ports, MonthEndFlag endFlag);

// The ranking of the final scores, top row first.
GameResultSheet GameResultCompute(const Game& game);

// The month result's "ゲーム終了": the game result, then an idle table.
void GameEnd(Game& game, Ports& ports);

}  // namespace hana
