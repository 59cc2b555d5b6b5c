/*
 * Finds the five dekiyaku in a player's captured cards, records which ones a check newly adds, and
 * turns indexes into names and values. DekiyakuCheck only sets flags and never clears them, so
 * NewDekiyakuCheck finds the new ones by comparing with a copy taken before the check. It stores
 * them in NewDekiyaku and in the month log, and NewDekiyakuNames reads them back from NewDekiyaku.
 */
#include "play/dekiyaku.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>

#include "core/card_array.h"
#include "core/fatal.h"

namespace hana {

namespace {

constexpr std::array<const char*, kDekiyakuKinds> kDekiyakuNames{"五光", "四光", "七短", "青短",
                                                                 "赤短"};
// Kan values by index, in the order of kDekiyakuNames.
constexpr std::array<int, kDekiyakuKinds> kDekiyakuValues{144, 120, 120, 84, 84};

// True when every card of cards is among captured.
bool HoldsAll(FudaSet captured, FudaSet cards) {
    return (captured & cards) == cards;
}

}  // namespace

int TanCount(const Game& game, int player) {
    int count = 0;
    // Entries that are kNoFuda or card code 42 are not counted.
    for (FudaCode c : game.Players[player].ToriTan) count += int{c != kNoFuda} & int{c != 42};
    return count;
}

void DekiyakuCheck(Game& game, int player) {
    auto& flags = game.Players[player].DekiyakuFlag;
    const FudaSet captured = HikariTanSet(game, player);
    // The November light makes five lights, but four with it are not 四光.
    if (HoldsAll(captured, kDekiyakuCards[kGokou])) {
        flags[kGokou] = true;
    } else if (HoldsAll(captured, kDekiyakuCards[kShikou])) {
        flags[kShikou] = true;
    }
    // At least seven counted tan make 七短.
    if (TanCount(game, player) > 6) flags[kNanatan] = true;
    if (HoldsAll(captured, kDekiyakuCards[kAotan])) flags[kAotan] = true;
    if (HoldsAll(captured, kDekiyakuCards[kAkatan])) flags[kAkatan] = true;
}

bool NewDekiyakuCheck(Game& game, int player) {
    PlayerRecord& rec = game.Players[player];
    const auto before = rec.DekiyakuFlag;
    DekiyakuCheck(game, player);
    // Flags 0 and 1 never change in one check, so four places always suffice.
    int n = 0;
    for (int j = 0; j < kDekiyakuKinds && n < 4; ++j) {
        if (rec.DekiyakuFlag[j] == before[j]) continue;
        // Marks the places after the current one empty, so the list ends after the last new entry.
        std::fill(rec.NewDekiyaku.begin() + n, rec.NewDekiyaku.end(), std::int16_t{-1});
        rec.NewDekiyaku[n] = static_cast<std::int16_t>(j);
        game.Log.Append({MonthLogKind::DekiyakuMade, static_cast<std::int8_t>(player), kNoFuda, 0,
                         static_cast<std::int16_t>(j)});
        ++n;
    }
    return n > 0;
}

std::string NewDekiyakuNames(const Game& game, int player) {
    std::string names;
    for (std::int16_t index : game.Players[player].NewDekiyaku) {
        if (index == -1) continue;
        // Names are joined with ､ between them.
        if (!names.empty()) names += "､";
        names += DekiyakuNameReturn(index);
    }
    return names;
}

std::string DekiyakuNameReturn(int index) {
    if (index < 0 || index >= kDekiyakuKinds) Fatal("エラー発生(DekiyakuNameReturn)");
    return kDekiyakuNames[index];
}

int DekiyakuValue(int index) {
    // Unlike DekiyakuNameReturn, an index out of range gives 0 instead of stopping.
    if (index < 0 || index >= kDekiyakuKinds) return 0;
    return kDekiyakuValues[index];
}

int DekiyakuTotal(const Game& game, int player) {
    int total = 0;
    for (int v = 0; v < kDekiyakuKinds; ++v) {
        // Example: holding 青短 and 赤短 gives 84 + 84 = 168.
        if (game.Players[player].DekiyakuFlag[v]) total += DekiyakuValue(v);
    }
    return total;
}

}  // namespace hana
