#include "core/card_array.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace hana {

FudaSet TorifudaSetOf(const PlayerRecord& rec) {
    return (FudaSetOf(rec.ToriHikari) & TorifudaKindSet(0)) |
           (FudaSetOf(rec.ToriTane) & TorifudaKindSet(1)) |
           (FudaSetOf(rec.ToriTan) & TorifudaKindSet(2)) |
           (FudaSetOf(rec.ToriKasu) & TorifudaKindSet(3));
}


void TorifudaSetRebuild(Game& game) {
    for (PlayerRecord& rec : game.Players) rec.ToriSet = TorifudaSetOf(rec);
}

namespace {

// Bit s for each field slot s whose code minus base lies in 0..3 (spread 3) or equals base
// (spread 0), as 16-bit arithmetic.
unsigned FieldSlots(const Game& game, int base, int spread) {
    static_assert(kBafudaSlots == 16);
#if defined(__SSE2__)
    // Eight slots per compare: the turn asks this several times, the computer more often.
    const __m128i from = _mm_set1_epi16(static_cast<std::int16_t>(base));
    const __m128i outside = _mm_set1_epi16(static_cast<std::int16_t>(~spread));
    const __m128i zero = _mm_setzero_si128();
    const auto test = [&](int first) {
        __m128i codes;
        std::memcpy(&codes, &game.BafudaCode[first], sizeof codes);
        const __m128i offset = _mm_sub_epi16(codes, from);
        return _mm_cmpeq_epi16(_mm_and_si128(offset, outside), zero);
    };
    return static_cast<unsigned>(_mm_movemask_epi8(_mm_packs_epi16(test(0), test(8))));
#else
    unsigned mask = 0;
    for (int s = 0; s < kBafudaSlots; ++s) {
        const auto offset = static_cast<std::uint16_t>(game.BafudaCode[s] - base);
        mask |= unsigned{(offset & ~spread & 0xFFFF) == 0} << s;
    }
    return mask;
#endif
}

}  // namespace

BafudaMatch MatchBafuda(const Game& game, int card) {
    BafudaMatch match;
    // The field holds 16-bit codes, so no larger card can match.
    if (card < 0 || card > INT16_MAX) return match;
    // A range test against the month's first code, so an empty slot never matches.
    for (unsigned mask = FieldSlots(game, card - card % 4, 3); mask != 0 && match.count < 4;
         mask &= mask - 1) {
        match.slot[match.count++] = std::countr_zero(mask);
    }
    return match;
}

unsigned EmptyBafudaSlots(const Game& game) {
    return FieldSlots(game, kNoFuda, 0);
}

int TefudaFind(const Game& game, int player, int code) {
    const auto& hand = game.Players[player].Tefuda;
    for (int s = 0; s < kTefudaSlots; ++s) {
        if (hand[s] == code) return s;
    }
    return -1;
}

bool AppendFuda(std::span<FudaCode> array, FudaCode card) {
    for (FudaCode& slot : array) {
        if (slot == kNoFuda) {
            slot = card;
            return true;
        }
    }
    return false;
}

void TorifudaStore(Game& game, int player, std::span<const FudaCode> cards) {
    PlayerRecord& rec = game.Players[player];
    for (FudaCode card : cards) {
        const FudaSet bit = FudaBit(card);
        if (bit != 0 && AppendFuda(TorifudaArray(rec, card), card)) rec.ToriSet |= bit;
    }
}

void ArraySort(std::span<std::int16_t> array, int n) {
    for (int i = 0; i + 1 < n; ++i) {
        int smallest = i;
        for (int j = i + 1; j < n; ++j) {
            if (array[j] < array[smallest]) smallest = j;
        }
        std::swap(array[i], array[smallest]);
    }
}

}  // namespace hana
