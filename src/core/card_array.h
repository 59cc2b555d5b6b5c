#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <type_traits>

#include "core/game.h"

namespace hana {

// The set holding just this card; empty for anything that is not a card.
constexpr FudaSet FudaBit(int code) {
    // Without a branch: the shift is always in range and a non-card multiplies it away.
    const FudaSet isCard = static_cast<unsigned>(code) < static_cast<unsigned>(kDeckSize);
    return isCard << (code & 63);
}

// The set of the listed cards; anything that is not a card adds nothing.
constexpr FudaSet FudaSetOf(std::span<const FudaCode> cards) {
    FudaSet set = 0;
    for (FudaCode card : cards) set |= FudaBit(card);
    return set;
}

// The captured array each card is stored in: 0 lights, 1 animals, 2 ribbons, 3 chaff.
inline constexpr std::array<std::int8_t, kDeckSize> kTorifudaKind = [] {
    std::array<std::int8_t, kDeckSize> kind{};
    for (int c = 0; c < kDeckSize; ++c) {
        const int point = FudaPoint(c);
        kind[c] = static_cast<std::int8_t>(point == 20 ? 0 : point == 10 ? 1 : point == 5 ? 2 : 3);
    }
    return kind;
}();

// The player's captured array of the card's kind, for a card 0..47. Looked up rather than
// branched to: the kinds come in no order.
template <typename Record>  // PlayerRecord or const PlayerRecord
auto TorifudaArray(Record& rec, int card) {
    using Span = std::span<std::conditional_t<std::is_const_v<Record>, const FudaCode, FudaCode>>;
    const Span arrays[] = {rec.ToriHikari, rec.ToriTane, rec.ToriTan, rec.ToriKasu};
    return arrays[kTorifudaKind[card]];
}

// The cards of one month 1..12.
constexpr FudaSet TukiSet(int m) {
    return FudaSet{0xF} << ((m - 1) * 4);
}

// The cards stored in captured array kind 0..3 (see kTorifudaKind).
constexpr FudaSet TorifudaKindSet(int kind) {
    FudaSet set = 0;
    for (int c = 0; c < kDeckSize; ++c) set |= FudaSet{kTorifudaKind[c] == kind} << c;
    return set;
}

// The cards the player has captured, each counted only in the captured array of its own
// kind, as TorifudaCheck finds them; kept as the arrays change (PlayerRecord::ToriSet).
inline FudaSet TorifudaSet(const Game& game, int player) {
    return game.Players[player].ToriSet;
}

// Every player's TorifudaSet, as the computer player weighs them side by side.
inline std::array<FudaSet, kPlayers> TorifudaSets(const Game& game) {
    static_assert(kPlayers == 3);
    return {TorifudaSet(game, 0), TorifudaSet(game, 1), TorifudaSet(game, 2)};
}

// The same as TorifudaSet, only the lights and the ribbons: all that the dekiyaku need.
inline FudaSet HikariTanSet(const Game& game, int player) {
    constexpr FudaSet kHikariTan = TorifudaKindSet(0) | TorifudaKindSet(2);
    return TorifudaSet(game, player) & kHikariTan;
}

// The captured set read off the four arrays, as ToriSet must hold it.
FudaSet TorifudaSetOf(const PlayerRecord& rec);

// Sets every player's ToriSet from the arrays, after they were written other than through
// TorifudaStore and the month reset: a loaded game, a position laid out by hand.
void TorifudaSetRebuild(Game& game);

// Field slots holding a card of the given card's month, in ascending slot order.
// At most three during play; four only when checking the dealt field.
struct BafudaMatch {
    int count = 0;
    std::array<int, 4> slot{};  // not "slots": Qt defines that as a macro
};

BafudaMatch MatchBafuda(const Game& game, int card);

// The empty field slots, bit s for slot s.
unsigned EmptyBafudaSlots(const Game& game);

// The player's hand slot 0..6 holding the card, or -1.
int TefudaFind(const Game& game, int player, int code);

// The four captured arrays end to end: lights at slots 0..4, animals 5..13, ribbons
// 14..23, chaff 24..47. Bit i of the result is set when slot i is empty (-1).
std::uint64_t EmptyToriSlots(const PlayerRecord& rec);

// Bit s for each field slot s whose code minus base, in 16-bit arithmetic, lies in
// 0..spread, spread being 3 (a month from its first code) or 0 (one code).
unsigned FieldSlots(const Game& game, int base, int spread);

// The slot-by-slot twins of FieldSlots and EmptyToriSlots, which compare eight slots at
// once where the processor can (SSE2). Compiled everywhere; a test holds the two equal.
unsigned FieldSlotsPlain(const Game& game, int base, int spread);
std::uint64_t EmptyToriSlotsPlain(const PlayerRecord& rec);

// Of each captured array (lights, animals, ribbons, chaff), the slots filled before the
// first empty one.
std::array<int, 4> TorifudaFilled(const PlayerRecord& rec);

// Writes card into the first empty (-1) slot; false when there is none.
bool AppendFuda(std::span<FudaCode> array, FudaCode card);

// Stores each listed card into the player's captured array of its kind, in list order.
void TorifudaStore(Game& game, int player, std::span<const FudaCode> cards);

// Ascending selection sort of the first n entries; among equal smallest values the
// first one met is taken, which fixes the order of equal entries.
void ArraySort(std::span<std::int16_t> array, int n);

}  // namespace hana
