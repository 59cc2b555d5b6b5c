#pragma once

#include <cstdint>

#include "core/com_decider.h"
#include "search/search.h"

namespace hana {

// The searching player: every decision is answered by a search over the seat's view.
// Each decision draws its own seed from a counter, so a run from one seed repeats.
class StrongDecider final : public ComDecider {
  public:
    explicit StrongDecider(SearchParams params) : params_(params) {}
    // How the other seats choose, as far as the table knows it (their levels).
    void SetPolicies(const SeatPolicies& policies) { params_.policies = policies; }
    int TefudaChoice(Game& game, int player) override;
    int BafudaChoice(const Game& game, int player, int handSlot, FudaCode card, int s1,
                     int s2) override;
    bool SageChoice(const Game& game, int player, Random& random) override;

    // Runs each search; by default at once on the calling thread.
    SearchRunner runner;
    // Called once per decision with the time it took, for the match tool.
    void (*onDecision)(void* context, double seconds) = nullptr;
    void* context = nullptr;

  private:
    int Decide(const Game& game, int player, const SeatDecision& decision);
    SearchParams params_;
    std::uint64_t decisions_ = 0;
};

// The field choice the seat faces between field slots s1 and s2, read off the game: the
// card just turned from the pile, or else the seat's hand card of their month.
SeatDecision BafudaDecisionOf(const Game& game, int seat, int s1, int s2);

}  // namespace hana
