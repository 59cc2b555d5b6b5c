#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "core/game.h"
#include "store/file_bytes.h"

namespace hana {

// The statistics file "Record": three 66-byte records, one per seat, player 0 first.
inline constexpr char kRecordFile[] = "Record";
inline constexpr std::size_t kStatsRecordSize = 66;
inline constexpr int kYakuRows = kDekiyakuKinds + kSpecialKinds + kTeyakuKinds;

struct StatsRecord {
    std::array<std::int16_t, 4> TyakujunCount{};  // [0..2] first..third places, [3] all equal
    std::int16_t TotalScore = 0;
    std::array<std::int16_t, 4> BestWorst{};  // [0], [1] unused, [2] best, [3] worst
    std::array<std::int16_t, kDekiyakuKinds> TotalDekiyakuCount{};
    std::array<std::int16_t, kSpecialKinds> TotalSpecialCount{};
    std::array<std::int16_t, kTeyakuKinds> TotalTeyakuCount{};
};
using StatsFile = std::array<StatsRecord, kPlayers>;

std::array<std::uint8_t, kStatsRecordSize * kPlayers> StatsEncode(const StatsFile& stats);
// Bytes missing at the end read as zeros, so a missing or short file starts from nothing.
StatsFile StatsDecode(std::span<const std::uint8_t> bytes);

// Empty when the statistics are what finished games add up to; otherwise what no play
// makes: a negative count, a best score below 0 or a worst above, seats that counted
// different numbers of games or places no game gives, more yaku than months played, a
// total beyond what the best and worst scores allow. Sums stopped at the 16-bit limit
// are allowed for.
std::string StatsFault(const StatsFile& stats);

// Adds a finished game: places (ties share the better place), total, best and worst
// score, and the game's yaku counts. Sums stop at the 16-bit limits instead of wrapping.
void RecordAdd(StatsFile& stats, const Game& game);

// The statistics; zeros when there is no file. Nothing when a file exists but cannot be
// read, is longer than the three records, or holds figures no play makes (StatsFault).
std::optional<StatsFile> RecordRead(const std::string& appPath);
// Adds the finished game to the file. A file that exists but cannot be read, or is
// damaged, is left alone: only the player erases it. A game whose figures would make the
// file one RecordRead refuses is not added either, and the old file stays.
FileResult RecordWrite(const std::string& appPath, const Game& game);
// Deletes the statistics; a missing file is no failure.
FileResult RecordErase(const std::string& appPath);

// What the records room shows for one seat.
struct SeatFigures {
    std::array<std::string, 3> Places;  // first, second and third places
    std::string WinRate;                // "33％"
    std::string TotalScore;             // KanText with the ten shown
    std::string Best;
    std::string Worst;
    std::array<std::string, kYakuRows> YakuCounts;  // dekiyaku, special yaku, teyaku
};

// Whole per cent of games won; 0 when no game was counted.
int WinRate(const StatsRecord& record);
std::array<SeatFigures, kPlayers> RecordShowFigures(const StatsFile& stats);

}  // namespace hana
