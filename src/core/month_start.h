#pragma once

#include <array>
#include <string>

#include "core/game.h"
#include "core/random.h"
#include "core/settings_port.h"
#include "core/table.h"

namespace hana {

using Deck = std::array<FudaCode, kDeckSize>;

// The steps of a month that belong to other parts of the game: the hand combinations
// (found and paid at the deal, blown out by a special end) and a computer dealer's
// opening turns. The game wires them in.
class MonthSteps {
  public:
    virtual ~MonthSteps() = default;
    virtual void TeyakuStart(Game& game) = 0;
    virtual void ComOyaPlay(Game& game) = 0;
    virtual void TeyakuFukikesi(Game& game) = 0;
};

// Empties the month's state and the table pictures.
void MonthReset(Game& game, Table& table);

// Shuffles and cuts the deck in place, deals hands, field and pile, and gives four field
// cards of one month to the dealer.
void FudaDeal(Game& game, Table& table, Random& random, Deck& deck, bool fullShuffle);

// True when some field slot holds the card.
bool BafudaCheck(const Game& game, int code);

// Field level from the lights on the field and the binding carried in; writes both labels.
void BaRateDecide(Game& game, Table& table);

// The field-level name for a stored pair of rates; a rate other than 1, 2 or 4 is fatal.
std::string BaName(int rate, int prevRate);

// The field state window; ticking "do not show again" turns it off for good.
void BaHyouziShow(Game& game, Table& table, SettingsStore& settings);

// The month start, the same for a new game and the next month.
void MonthStart(Game& game, Table& table, Random& random, SettingsStore& settings,
                MonthSteps& steps, Deck& deck, bool fullShuffle);

}  // namespace hana
