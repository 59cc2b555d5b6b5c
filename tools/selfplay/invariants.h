#pragma once

#include <string>

#include "core/game.h"

namespace hana::selfplay {

// Each check returns the empty text when it holds and otherwise says what broke, naming
// the cards, slots and values involved.

// Every card 0..47 lies in exactly one place: a hand, the field, the pile below YamaCount
// or the captured array of its own kind. Strictly, as the rules leave them, the captured
// arrays are also filled from slot 0 without gaps and the pile above YamaCount is empty;
// loosely (a loaded game), those slots are only not counted. Either way each player's kept
// captured set (ToriSet) says what the captured arrays say.
std::string CardPlaces(const Game& game, bool strict = true);

// Between turns every turn played one hand card and one pile card, so the hands together
// hold as many cards as the pile, and no hand is more than one turn behind another.
std::string TurnBalance(const Game& game);

// Field level 1, 2 or 4 with a carried level 1, 2 or 4; month 1..12; dealer 0..2; the sage
// state consistent; a known game state.
std::string MonthState(const Game& game);

// Everything paid is paid by the others: the three running scores sum to zero.
std::string ScoresBalance(const Game& game);

// A month played to the last card: every card captured, 264 points among the three.
std::string PlayedOut(const Game& game);

}  // namespace hana::selfplay
