#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/game.h"
#include "search/seat_view.h"

namespace hana {

// How a seat is known to choose its hand cards: by the rule-based cascade (ふつう), by the
// cascade with a random card one time in three (やさしい), or by nothing a model can follow
// (the human, a searching seat). Which level a computer seat plays is public.
enum class SeatPolicy : std::uint8_t { Unknown, Rule, Easy };
using SeatPolicies = std::array<SeatPolicy, kPlayers>;

// What the month's history says about the cards a seat cannot see. Built once per decision
// from the view alone; then asked of a seat's hand, as a sample would deal it, how far it
// is from what the table saw:
//   - Teyaku: every hand, dealt as the sample would have it, shows exactly the teyaku its
//     seat showed (none for a seat that showed none).
//   - Policies: a seat that plays by the cascade would have played each of its logged hand
//     cards from the sampled hand; a やさしい seat strays with its known chance.
class HistoryModel {
  public:
    HistoryModel(const SeatView& view, const SeatPolicies& policies);

    // The history is whole and agrees with the view; otherwise samples stay uniform.
    bool Usable() const { return usable_; }

    // The cards of seat `p` a sample must fill: its hidden hand slots, bit s for slot s.
    unsigned HiddenSlots(int p) const { return hidden_[p]; }

    // How unlikely the history makes seat p's hidden slots holding `cards` (by slot; others
    // ignored), as minus the log of its weight: 0 when the hand fits everything; each
    // wrong teyaku or play the cascade would not have made adds kMisfit, a stray play of
    // a やさしい seat the log of how much rarer it is than the cascade's card.
    double Misfit(int p, const std::array<FudaCode, kTefudaSlots>& cards) const;
    static constexpr double kMisfit = 50;

    // The month's deal as far as the seat saw it: seat p's hand by slot (hidden slots
    // kHiddenFuda), and the field's cards; only when Usable.
    const std::array<FudaCode, kTefudaSlots>& DealtHand(int p) const { return dealt_[p]; }
    FudaSet DealtField() const { return dealtField_; }

  private:
    struct Decision {
        Game before;  // the table as the seat chose, its hidden slots to be filled
        int slot = -1;
        int held = 0;  // cards in hand then
    };
    bool Replay(const SeatView& view);

    SeatPolicies policies_{};
    bool usable_ = false;
    std::array<unsigned, kPlayers> hidden_{};
    std::array<std::array<FudaCode, kTefudaSlots>, kPlayers> dealt_{};
    FudaSet dealtField_ = 0;
    std::array<std::array<bool, kTeyakuKinds>, kPlayers> teyaku_{};
    // Asking fills in the hidden slots and restores the plans; nothing else changes.
    mutable std::array<std::vector<Decision>, kPlayers> decisions_;
    mutable Game scratch_;  // teyaku detection on one hand
};

// Deals drawn as the history makes them likely. Seat by seat (a seat's plays depend only on
// its own hand and the table), a Markov chain over its hidden cards (swap one for an
// unseen card, or two slots, kept by the Metropolis rule on the weight above) collects a
// pool of likely hands, once per decision; a deal then takes one hand from each pool, the
// pools' hands disjoint, and the pile gets the rest in uniform order. A seat no hand fits
// (its plays are not the assumed policy's) gets the hands that fit best.
class HandSampler {
  public:
    HandSampler(const SeatView& view, const HistoryModel& model, std::uint64_t seed,
                int steps = 400);
    Game Deal(std::uint64_t& state) const;
    // The hands collected for seat p (each by slot), for tests.
    const std::vector<std::array<FudaCode, kTefudaSlots>>& Pool(int p) const { return pools_[p]; }

  private:
    const SeatView& view_;
    std::array<std::vector<std::array<FudaCode, kTefudaSlots>>, kPlayers> pools_;
};

}  // namespace hana
