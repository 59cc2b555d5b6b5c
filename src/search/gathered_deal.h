#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/game.h"
#include "search/inference.h"
#include "search/seat_view.h"

namespace hana {

// What a gathered deck tells of where the hidden cards lie. After a month played to the
// last card the next deck is the captured cards gathered in the order all saw them, and one
// time in four the dealer shuffles it with only 5..20 swaps before the cut; then most
// cards still lie where the gathering put them, shifted by the cut. From the cards the
// seat has seen dealt (its hand, the field, the others' plays, the pile's turns) this
// weighs each cut and number of swaps against a full shuffle, and deals the hidden cards
// as the likeliest of these makes them likely. Each card is taken to have been moved by
// the swaps or not on its own, which is close enough for so few swaps, except that a card
// seen away from its place names where its swap's partner went.
class GatheredDeal {
  public:
    GatheredDeal(const SeatView& view, const HistoryModel& model);

    // How likely it is that the month was dealt from a lightly shuffled gathering: 0 when
    // the deck was not gathered or the month's history is not whole.
    double LightShare() const { return lightShare_; }

    // The hidden cards dealt as a light shuffle of the gathering would, given what was
    // seen, and kept only when the hands fit the history as the model weighs it; false
    // when none fitted in a few tries. Only when LightShare is above 0.
    bool Deal(std::uint64_t& state, Game& deal) const;

  private:
    // A card (none for a hidden place) and the positions first..last of the dealt deck,
    // one of which held it.
    struct Place {
        FudaCode card;
        int first;
        int last;
    };
    struct Cut {
        int cut;
        int swaps;
        double stay;    // chance a position kept its card through the swaps
        double weight;  // relative likelihood of what was seen
    };
    bool Draw(std::uint64_t& state, Game& deal) const;
    const SeatView& view_;
    const HistoryModel& model_;
    std::array<FudaCode, kDeckSize> gathered_{};
    std::array<int, kDeckSize> placeOf_{};  // each card's position in the gathering
    std::vector<Cut> cuts_;
    double totalWeight_ = 0;
    double lightShare_ = 0;
    // Where each hidden slot's card was dealt: a position, or a block for a sorted hand.
    std::vector<Place> hiddenPlaces_;
    // The seen cards whose exact position is known (first == last).
    std::vector<Place> exactSeen_;
};

}  // namespace hana
