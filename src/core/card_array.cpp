#include "core/card_array.h"

#include <utility>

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

template <typename Array>
FudaSet SetOf(const Array& array) {
    FudaSet set = 0;
    for (FudaCode code : array) set |= FudaBit(code);
    return set;
}

}  // namespace

FudaSet TorifudaSet(const Game& game, int player) {
    const PlayerRecord& rec = game.Players[player];
    return (SetOf(rec.ToriHikari) & kHikari) | (SetOf(rec.ToriTane) & kTane) |
           (SetOf(rec.ToriTan) & kTan) | (SetOf(rec.ToriKasu) & kKasu);
}

BafudaMatch MatchBafuda(const Game& game, int card) {
    BafudaMatch match;
    for (int s = 0; s < kBafudaSlots; ++s) {
        if (SameMonth(game.BafudaCode[s], card) && match.count < 4) {
            match.slots[match.count++] = s;
        }
    }
    return match;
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
        switch (FudaPoint(card)) {
            case 20:
                AppendFuda(rec.ToriHikari, card);
                break;
            case 10:
                AppendFuda(rec.ToriTane, card);
                break;
            case 5:
                AppendFuda(rec.ToriTan, card);
                break;
            case 1:
                AppendFuda(rec.ToriKasu, card);
                break;
            default:
                break;
        }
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
