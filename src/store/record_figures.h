/*
 * Holds each seat's statistics in memory and the text figures shown for each seat: three place
 * counts, a win rate, the total, best and worst scores, and one count per yaku kind.
 */
#pragma once
// Stand-in for the statistics file's figures until that code joins this branch.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "core/game.h"

namespace hana {

// One row per dekiyaku, special and teyaku kind, in that order, as RecordShowFigures fills
// YakuCounts.
inline constexpr int kYakuRows = kDekiyakuKinds + kSpecialKinds + kTeyakuKinds;

struct StatsRecord {
    // Indices 0 to 2 count first to third places, and index 3 counts draws.
    std::array<std::int16_t, 4> TyakujunCount{};
    std::int16_t TotalScore = 0;
    // Only entries 2 (best) and 3 (worst) are read or updated.
    std::array<std::int16_t, 4> BestWorst{};
    std::array<std::int16_t, kDekiyakuKinds> TotalDekiyakuCount{};
    std::array<std::int16_t, kSpecialKinds> TotalSpecialCount{};
    std::array<std::int16_t, kTeyakuKinds> TotalTeyakuCount{};
};
using StatsFile = std::array<StatsRecord, kPlayers>;

struct SeatFigures {
    std::array<std::string, 3> Places;
    std::string WinRate;
    std::string TotalScore;
    std::string Best;
    std::string Worst;
    std::array<std::string, kYakuRows> YakuCounts;
};

std::array<SeatFigures, kPlayers> RecordShowFigures(const StatsFile& stats);

}  // namespace hana
