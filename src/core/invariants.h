#pragma once

#include <string>

#include "core/game.h"

namespace hana {

// What play keeps true of the game state. Each check returns the empty text when it holds
// and otherwise says what broke, naming the cards, slots and values involved. The
// self-play tool asks them after every turn; a saved game is loaded only when
// WaitingFault passes, so a file can hold no state that play could not have left.

// Every card 0..47 lies in exactly one place: a hand, the field, the pile below YamaCount
// or the captured array of its own kind. The captured arrays are filled from slot 0
// without gaps, the pile above YamaCount is empty, each player holds the cards of a month
// in pairs (a capture takes two of a month, or all four), and each player's kept captured
// set (ToriSet) says what the captured arrays say.
std::string CardPlaces(const Game& game);

// Between turns every turn played one hand card and one pile card, so the hands together
// hold as many cards as the pile, and no hand is more than one turn behind another.
std::string TurnBalance(const Game& game);

// Field level 1, 2 or 4 with a carried level 1, 2 or 4 no higher; month 1..12; dealer
// 0..2; the sage state consistent; a known game state.
std::string MonthState(const Game& game);

// Everything paid is paid by the others: the three running scores sum to zero.
std::string ScoresBalance(const Game& game);

// A month played to the last card: every card captured, 264 points among the three.
std::string PlayedOut(const Game& game);

// Everything that holds while the table waits for the human's hand card, as between turn
// cycles and in every saved game: the checks above, and
// - the human to play, the hands holding exactly the turns still to come;
// - the dekiyaku flags what the captured cards make, a standing sage's player holding the
//   dekiyaku it was declared on;
// - no special yaku counted yet this month, the game's counts within what the months
//   played so far can make, and each flagged teyaku counted.
std::string WaitingFault(const Game& game);

// The game's yaku counts, as the statistics will add them: none negative, none above
// what `months` months can make (飛込み twice a month).
std::string GameCountsFault(const Game& game, int months);

}  // namespace hana
