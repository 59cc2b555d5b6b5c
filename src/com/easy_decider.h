#pragma once

#include "core/com_decider.h"
#include "core/random.h"

namespace hana {

// The rule-based player with mistakes: about one card in three is any card of the hand,
// and a dekiyaku always stops the month (it never dares a sage).
class EasyDecider final : public ComDecider {
  public:
    // `random` draws the mistakes only, so a game's own chance is left as it was.
    explicit EasyDecider(Random& random) : random_(random) {}
    int TefudaChoice(Game& game, int player) override;
    int BafudaChoice(const Game& game, int player, int handSlot, FudaCode card, int s1,
                     int s2) override;
    bool SageChoice(const Game& game, int player, Random& random) override;

  private:
    Random& random_;
};

}  // namespace hana
