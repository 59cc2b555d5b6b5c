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
// from the view alone; then asked of each sampled deal how likely the history would have
// been with those cards, as a yes or no drawn with that chance.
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

    // Whether seat p's hidden slots holding `cards` (by slot; others ignored) fit the
    // history; `state` draws the chance for a seat whose plays are random.
    bool Accept(int p, const std::array<FudaCode, kTefudaSlots>& cards,
                std::uint64_t& state) const;

    // When no drawn hand fits a seat's plays, its policy is not the one assumed: from then
    // on only the teyaku are asked of it.
    void DropPolicy(int p) const { policyOff_[p] = true; }
    bool PolicyDropped(int p) const { return policyOff_[p]; }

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
    std::array<std::array<FudaCode, kTefudaSlots>, kPlayers> dealt_{};  // hidden slots: -1
    std::array<std::array<bool, kTeyakuKinds>, kPlayers> teyaku_{};
    // Asking fills in the hidden slots and restores the plans; nothing else changes.
    mutable std::array<std::vector<Decision>, kPlayers> decisions_;
    mutable std::array<bool, kPlayers> policyOff_{};
    mutable Game scratch_;  // teyaku detection on one hand
};

// A deal consistent with the view in which each hidden hand is drawn, seat by seat, in
// proportion to how likely the history makes it (up to `tries` draws a seat; past that the
// last draw stands). The pile gets the rest in uniform order.
Game SampleDealGiven(const SeatView& view, const HistoryModel& model, std::uint64_t& state,
                     int tries = 200);

}  // namespace hana
