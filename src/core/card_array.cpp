#include "core/card_array.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <tuple>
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

unsigned FieldSlotsPlain(const Game& game, int base, int spread) {
    unsigned mask = 0;
    for (int s = 0; s < kBafudaSlots; ++s) {
        const auto offset = static_cast<std::uint16_t>(game.BafudaCode[s] - base);
        mask |= unsigned{(offset & ~spread & 0xFFFF) == 0} << s;
    }
    return mask;
}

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
    return FieldSlotsPlain(game, base, spread);
#endif
}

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

namespace {

constexpr std::array<int, 5> kToriStart{0, 5, 14, 24, 48};

// The slots of captured array kind 0..3 within EmptyToriSlots.
constexpr std::uint64_t ToriRange(int kind) {
    return ((std::uint64_t{1} << kToriStart[kind + 1]) - 1) &
           ~((std::uint64_t{1} << kToriStart[kind]) - 1);
}

// The four arrays lie end to end in the record, so they can be read as one block.
static_assert(offsetof(PlayerRecord, ToriTane) == offsetof(PlayerRecord, ToriHikari) + 2 * 5 &&
              offsetof(PlayerRecord, ToriTan) == offsetof(PlayerRecord, ToriHikari) + 2 * 14 &&
              offsetof(PlayerRecord, ToriKasu) == offsetof(PlayerRecord, ToriHikari) + 2 * 24 &&
              std::tuple_size_v<decltype(PlayerRecord::ToriKasu)> == 48 - 24 &&
              sizeof(FudaCode) == 2 && kNoFuda == -1);

// The first empty slot of kind's array as an index into it, or the array's size when full.
int FirstEmpty(std::uint64_t empty, int kind) {
    const std::uint64_t slots = empty & ToriRange(kind);
    // Without a branch: a full array puts the sentinel bit at the next array's start.
    return std::countr_zero(slots | std::uint64_t{1} << kToriStart[kind + 1]) - kToriStart[kind];
}

}  // namespace

namespace {

const unsigned char* ToriBlock(const PlayerRecord& rec) {
    return reinterpret_cast<const unsigned char*>(&rec) + offsetof(PlayerRecord, ToriHikari);
}

}  // namespace

std::uint64_t EmptyToriSlotsPlain(const PlayerRecord& rec) {
    const unsigned char* block = ToriBlock(rec);
    std::uint64_t empty = 0;
    for (int i = 0; i < 48; ++i) {
        FudaCode code;
        std::memcpy(&code, block + 2 * i, sizeof code);
        empty |= std::uint64_t{code == kNoFuda} << i;
    }
    return empty;
}

std::uint64_t EmptyToriSlots(const PlayerRecord& rec) {
#if defined(__SSE2__)
    // Where the captured cards are stored the first empty slot moves with every capture, so
    // a slot-by-slot search mispredicts its end; six compares find them all at once.
    const unsigned char* block = ToriBlock(rec);
    const __m128i none = _mm_set1_epi16(kNoFuda);
    const auto pair = [&](int first) {
        __m128i a;
        __m128i b;
        std::memcpy(&a, block + 2 * first, sizeof a);
        std::memcpy(&b, block + 2 * first + 16, sizeof b);
        const __m128i packed = _mm_packs_epi16(_mm_cmpeq_epi16(a, none), _mm_cmpeq_epi16(b, none));
        return static_cast<std::uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(packed)));
    };
    return pair(0) | pair(16) << 16 | pair(32) << 32;
#else
    return EmptyToriSlotsPlain(rec);
#endif
}

std::array<int, 4> TorifudaFilled(const PlayerRecord& rec) {
    const std::uint64_t empty = EmptyToriSlots(rec);
    return {FirstEmpty(empty, 0), FirstEmpty(empty, 1), FirstEmpty(empty, 2), FirstEmpty(empty, 3)};
}

void TorifudaStore(Game& game, int player, std::span<const FudaCode> cards) {
    PlayerRecord& rec = game.Players[player];
    std::uint64_t empty = EmptyToriSlots(rec);
    for (FudaCode card : cards) {
        const FudaSet bit = FudaBit(card);
        if (bit == 0) continue;
        const int kind = kTorifudaKind[card];
        const int slot = FirstEmpty(empty, kind);
        const auto array = TorifudaArray(rec, card);
        if (slot == static_cast<int>(array.size())) continue;
        array[slot] = card;
        empty &= ~(std::uint64_t{1} << (kToriStart[kind] + slot));
        rec.ToriSet |= bit;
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
