#pragma once

#include <string>
#include <vector>

#include "core/card_array.h"
#include "core/game.h"

namespace hana {

// What the human's hand card in `slot` would meet on the field if it were played now: the
// field slots of its month (one: it takes that card; two: a choice follows; three: it
// takes all). Nothing for an empty slot.
BafudaMatch TefudaTakes(const Game& game, int slot);

// The same in words, as a screen reader tells it for the hand card: "取る札：桜に幕",
// "どちらかを取る：…、…", "3枚とも取る：…", or "取る札なし（場に置く）"; empty for an
// empty slot.
std::string TefudaTakesText(const Game& game, int slot);

// What a player's captured cards, which everyone sees, say about the month so far.
struct NearYaku {
    int points = 0;             // card points of the captured cards
    std::vector<int> dekiyaku;  // dekiyaku indices lacking exactly one card, ascending
    bool operator==(const NearYaku&) const = default;
};

// A dekiyaku counts as lacking one card only while that card is still to be had: one that
// another player has captured can never complete it. 四光 is left out when the card it
// lacks would make 五光 instead.
NearYaku NearDekiyaku(const Game& game, int player);

// The lines a captured-card box shows on hover: the card points, then "赤短 あと1枚" and
// the like, one a line.
std::string NearYakuText(const Game& game, int player);

}  // namespace hana
