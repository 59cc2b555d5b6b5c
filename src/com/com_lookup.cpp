/*
 * Answers per-month questions about a game for the computer player: whether the field or any
 * captured pile holds a card of month m, the lowest or the count of a hand's cards of that month,
 * and who holds a month's best pair. Months are tested by code range, four consecutive codes per
 * month, and DecisionFuda combines three such answers through DecisionRule.
 */
#include "com/com_lookup.h"

#include "core/card_array.h"
#include "core/fatal.h"

namespace hana {

namespace {

// A range test, so an empty slot (-1, which divides into January) never matches.
bool IsOfTuki(int code, int m) {
    // For month 3 the codes 8..11 pass as 0..3; code 12 gives 4 and fails, and -1 gives -9, which
    // wraps far above 4 as unsigned.
    return static_cast<unsigned>(code - (m - 1) * 4) < 4u;
}

// Every slot is tested, without an early exit, so that the loop vectorises.
template <typename Array>
bool HoldsTuki(const Array& array, int m) {
    int found = 0;
    for (FudaCode code : array) found |= IsOfTuki(code, m);
    return found != 0;
}

}  // namespace

bool BaTukiExist(const Game& game, int m) {
    return HoldsTuki(game.BafudaCode, m);
}

int TefudaTukiLowest(const Game& game, int player, int m) {
    const auto& hand = game.Players[player].Tefuda;
    int lowest = -1;
    for (int s = 0; s < kTefudaSlots; ++s) {
        // Compares codes, not slots, so the result is the slot of the month's smallest code
        // whatever order the hand is in.
        if (IsOfTuki(hand[s], m) && (lowest == -1 || hand[s] < hand[lowest])) lowest = s;
    }
    return lowest;
}

int TefudaTukiCount(const Game& game, int player, int m) {
    int count = 0;
    for (FudaCode code : game.Players[player].Tefuda) count += IsOfTuki(code, m) ? 1 : 0;
    return count;
}

bool TukiToriExist(const Game& game, int m) {
    for (const PlayerRecord& rec : game.Players) {
        if (HoldsTuki(rec.ToriHikari, m) || HoldsTuki(rec.ToriTane, m) ||
            HoldsTuki(rec.ToriTan, m) || HoldsTuki(rec.ToriKasu, m)) {
            return true;
        }
    }
    return false;
}

bool DecisionFuda(const Game& game, int player, int slot) {
    if (slot < 0 || slot >= kTefudaSlots) Fatal("エラー発生(DecisionFuda)");
    const int card = game.Players[player].Tefuda[slot];
    if (card == kNoFuda) Fatal("エラー発生(DecisionFuda)");
    const int m = TukiOf(card);
    // f counts the field cards this card matches; h includes this card itself, so it is at least
    // 1.
    const int f = MatchBafuda(game, card).count;
    const int h = TefudaTukiCount(game, player, m);
    const bool t = TukiToriExist(game, m);
    return DecisionRule(f, h, t);
}

int KaburareFuda(const Game& game, int m) {
    return KaburareFuda(TorifudaSets(game), m);
}

int KaburareFuda(const std::array<FudaSet, kPlayers>& captured, int m) {
    if (m < 1 || m > 12) Fatal("エラー発生。(KaburareFuda)");
    const int first = (m - 1) * 4;
    // Month 1 needs codes 0 and 1 both in one player's captured set; month 12 needs code 44 alone.
    // The first player in index order who has them is returned.
    const FudaSet best = m == 12 ? FudaBit(44) : FudaBit(first) | FudaBit(first + 1);
    for (int p = 0; p < kPlayers; ++p) {
        if ((captured[p] & best) == best) return p;
    }
    return -1;
}

}  // namespace hana
