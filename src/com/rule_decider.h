#pragma once

#include "core/com_decider.h"

namespace hana {

// The rule-based player: the card cascade, the more valuable field card, and a sage
// declared two times in three by a roll of the game's own chance.
class RuleDecider final : public ComDecider {
  public:
    int TefudaChoice(Game& game, int player) override;
    int BafudaChoice(const Game& game, int player, int handSlot, FudaCode card, int s1,
                     int s2) override;
    bool SageChoice(const Game& game, int player, Random& random) override;
};

// The decider a port names, or the rule-based player when it names none.
ComDecider& DeciderOf(ComDecider* decider);

}  // namespace hana
