#pragma once

#include <cstdint>

#include "core/game.h"

namespace hana {

// A card slot the seat knows to be filled but cannot read: a face-down hand card or a
// pile card. Never a card code, so no rule function can mistake it for one.
inline constexpr FudaCode kHiddenFuda = 100;

// What one seat may see of a game, and nothing more: its own hand, the field, every
// captured card, the opponents' hand cards shown for a teyaku, how many cards each hand
// and the pile hold (their slots read kHiddenFuda), the card just turned from the pile,
// the scores, the month, the dealer, the field level, the sage state, the teyaku flags and
// the month's public log.
// The search is given this and never the Game it came from.
struct SeatView {
    int seat = 0;
    Game game;                  // the visible part; hidden slots read kHiddenFuda
    FudaCode inPlay = kNoFuda;  // the pile card turned this moment, in no array yet
};

// The one place a view is made from a whole game.
SeatView SeatViewOf(const Game& game, int seat);

// The cards the seat cannot place: in neither its view's arrays nor in play.
FudaSet UnseenCards(const SeatView& view);

// A whole game consistent with the view: its hidden slots filled with the unseen cards,
// each arrangement as likely as any other (the shuffle is drawn from `state`).
Game SampleDeal(const SeatView& view, std::uint64_t& state);

// Equal views hold equal cards and counts in equal places.
bool SameView(const SeatView& a, const SeatView& b);

}  // namespace hana
