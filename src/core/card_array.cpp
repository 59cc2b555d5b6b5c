#include "core/card_array.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace hana {

namespace {

constexpr FudaSet PointSet(int point) {
    FudaSet set = 0;
    for (int c = 0; c < kDeckSize; ++c) {
        if (FudaPoint(c) == point) set |= FudaBit(c);
    }
    return set;
}

constexpr FudaSet kHikari = PointSet(20);
constexpr FudaSet kTane = PointSet(10);
constexpr FudaSet kTan = PointSet(5);
constexpr FudaSet kKasu = PointSet(1);

// How many slots come before the trailing empty ones. Captured arrays fill from the front
// and are mostly empty, so the empty tail is skipped four slots at a time.
template <std::size_t N>
std::size_t FilledPrefix(const std::array<FudaCode, N>& array) {
    std::size_t n = N;
    for (; n % 4 != 0; --n) {
        if (array[n - 1] != kNoFuda) return n;
    }
    constexpr std::uint64_t kFourEmpty = ~std::uint64_t{0};
    static_assert(kNoFuda == -1 && sizeof(FudaCode) == 2);
    for (; n > 0; n -= 4) {
        std::uint64_t four;
        std::memcpy(&four, &array[n - 4], sizeof four);
        if (four != kFourEmpty) break;
    }
    return n;
}

// Bits 48..63 may be set by codes that are not cards; the kind sets clear them.
template <std::size_t N>
FudaSet SetOf(const std::array<FudaCode, N>& array) {
    FudaSet set = 0;
    const std::size_t n = FilledPrefix(array);
    for (std::size_t i = 0; i < n; ++i) {
        const FudaCode code = array[i];
        set |= FudaSet{static_cast<std::uint16_t>(code) < 64} << (code & 63);
    }
    return set;
}

}  // namespace

FudaSet TorifudaSet(const Game& game, int player) {
    const PlayerRecord& rec = game.Players[player];
    return HikariTanSet(game, player) | (SetOf(rec.ToriTane) & kTane) |
           (SetOf(rec.ToriKasu) & kKasu);
}

FudaSet HikariTanSet(const Game& game, int player) {
    const PlayerRecord& rec = game.Players[player];
    return (SetOf(rec.ToriHikari) & kHikari) | (SetOf(rec.ToriTan) & kTan);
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
        if (FudaBit(card) != 0) AppendFuda(TorifudaArray(rec, card), card);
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
