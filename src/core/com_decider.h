#pragma once

#include "core/game.h"
#include "core/random.h"

namespace hana {

// The three decisions a computer seat makes, asked by the rules at the moment each falls
// due. The rules reach the player through this port rather than naming one, so that the
// same turn can be played by the rule-based player, a weaker or a searching one.
class ComDecider {
  public:
    virtual ~ComDecider() = default;
    // The hand slot 0..6 of the card the seat plays.
    virtual int TefudaChoice(Game& game, int player) = 0;
    // Of two field slots matching `card`, s1 the lower: the one the seat takes. `handSlot`
    // is the slot the card is played from, or -1 for the card turned from the pile (which
    // then lies in no array).
    virtual int BafudaChoice(const Game& game, int player, int handSlot, FudaCode card, int s1,
                             int s2) = 0;
    // True to declare a sage over the seat's new dekiyaku, false to stop the month. `random`
    // is the game's own chance.
    virtual bool SageChoice(const Game& game, int player, Random& random) = 0;
};

}  // namespace hana
