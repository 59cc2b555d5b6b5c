/*
 * Counts the special yaku at a month's end and supplies their names, values and sums. SpecialCheck
 * writes each seat's DekiyakuCount from its card points, chaff count, SanbonMonth pieces and
 * teyaku flags. The month settlement then reads those counts through SpecialTotal,
 * TobikomiNukeyakuTotal and SpecialEndCheck.
 */
#include "play/special_yaku.h"

#include <array>

#include "core/card_array.h"
#include "core/fatal.h"
#include "lang/tr.h"
#include "play/dekiyaku.h"

namespace hana {

namespace {

constexpr std::array<const char*, kSpecialKinds> kSpecialNames{
    TrNoop("Yaku", "素十六"), TrNoop("Yaku", "総八"), TrNoop("Yaku", "二八"),
    TrNoop("Yaku", "飛込み"), TrNoop("Yaku", "抜け役")};
constexpr std::array<int, kSpecialKinds> kSpecialValues{144, 120, 120, 12, 12};

// The month of a two-digit piece of SanbonMonth ("03"), or 0 for an empty or broken piece.
int SanbonPieceMonth(const std::string& text, int piece) {
    // Piece n reads characters 2n and 2n+1; e.g. "0311" gives 3 for piece 0 and 11 for piece 1.
    const std::size_t at = static_cast<std::size_t>(piece) * 2;
    if (text.size() < at + 2) return 0;
    const char hi = text[at];
    const char lo = text[at + 1];
    if (hi < '0' || hi > '9' || lo < '0' || lo > '9') return 0;
    const int month = (hi - '0') * 10 + (lo - '0');
    // A month outside 1..12, such as "13" or "00", also gives 0.
    return month >= 1 && month <= 12 ? month : 0;
}

}  // namespace

int TorifudaPoint(const Game& game, int player) {
    // Filled slots up to the first empty one, of each kind.
    const auto filled = TorifudaFilled(game.Players[player]);
    // Example: 1 light, 2 animals, 3 ribbons and 10 chaff give 20 + 20 + 15 + 10 = 65.
    return 20 * filled[0] + 10 * filled[1] + 5 * filled[2] + filled[3];
}

int SuCount(const Game& game, int player) {
    int count = TorifudaFilled(game.Players[player])[3];
    // Each of cards 40 to 42 captured adds one to the chaff count.
    for (int card : {40, 41, 42}) {
        if (TorifudaCheck(game, player, card)) ++count;
    }
    return count;
}

void SpecialCheck(Game& game) {
    // 総八 goes to the current dealer, whoever that is; seat 2's points are not checked.
    if (TorifudaPoint(game, 0) == 88 && TorifudaPoint(game, 1) == 88) {
        game.Players[game.OyaPlayer].DekiyakuCount[kSouhachi] = 1;
    }
    for (int p = 0; p < kPlayers; ++p) {
        auto& count = game.Players[p].DekiyakuCount;
        const int points = TorifudaPoint(game, p);
        // 二八 needs at least 168 points; 素十六 needs 16 or more chaff.
        if (points - 88 >= 80) count[kNihachi] = 1;
        if (SuCount(game, p) > 15) count[kSu16] = 1;
        for (int piece = 0; piece < 2; ++piece) {
            const int m = SanbonPieceMonth(game.SanbonMonth[p], piece);
            if (m == 0) continue;
            // Month m is taken as codes 4(m-1) to 4(m-1)+2, e.g. month 3 checks 8, 9 and 10. All
            // three captured adds one 飛込み, so two pieces can add two.
            const int first = 4 * (m - 1);
            if (TorifudaCheck(game, p, first) && TorifudaCheck(game, p, first + 1) &&
                TorifudaCheck(game, p, first + 2)) {
                ++count[kTobikomi];
            }
        }
        const auto& teyaku = game.TeyakuFlags[p];
        // 抜け役 needs any of teyaku flags 4 to 7 and more than 88 card points.
        if ((teyaku[4] || teyaku[5] || teyaku[6] || teyaku[7]) && points > 88) {
            count[kNukeyaku] = 1;
        }
    }
}

std::string SpecialNameReturn(int index) {
    // An out-of-range index reaches Fatal before any array read.
    if (index < 0 || index >= kSpecialKinds) Fatal("エラー発生");
    return Tr("Yaku", kSpecialNames[index]);
}

int SpecialValue(int index) {
    if (index < 0 || index >= kSpecialKinds) Fatal("エラー発生");
    return kSpecialValues[index];
}

int SpecialTotal(const Game& game, int player) {
    int total = 0;
    for (int i = 0; i < kSpecialKinds; ++i) {
        total += game.Players[player].DekiyakuCount[i] * SpecialValue(i);
    }
    return total;
}

int TobikomiNukeyakuTotal(const Game& game, int player) {
    const auto& count = game.Players[player].DekiyakuCount;
    // Counts are multiplied, so two 飛込み pay 24.
    return 12 * count[kTobikomi] + 12 * count[kNukeyaku];
}

// Zeroing these two makes SpecialTotal and TobikomiNukeyakuTotal drop them as well.
void TobikomiNukeyakuClear(Game& game) {
    for (PlayerRecord& rec : game.Players) {
        rec.DekiyakuCount[kTobikomi] = 0;
        rec.DekiyakuCount[kNukeyaku] = 0;
    }
}

// Only the three big counts matter; 飛込み and 抜け役 never make a special end.
bool SpecialEndCheck(const Game& game) {
    for (const PlayerRecord& rec : game.Players) {
        if (rec.DekiyakuCount[kSu16] != 0 || rec.DekiyakuCount[kSouhachi] != 0 ||
            rec.DekiyakuCount[kNihachi] != 0) {
            return true;
        }
    }
    return false;
}

}  // namespace hana
