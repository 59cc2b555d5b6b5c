/*
 * Keeps the statistics file: one fixed-size record of 16-bit little-endian integers per seat, in
 * seat order. RecordWrite reads the file bounded to three records, checks it with StatsFault, adds
 * the game with RecordAdd, checks again, and only then replaces the file whole. A missing file
 * starts from zeros; an unreadable, overlong or implausible file is left as it is and reported.
 * RecordShowFigures turns the records into text.
 */
#include "store/record_file.h"

#include <algorithm>
#include <cstdint>
#include <span>

#include "core/card_array.h"
#include "core/kan_text.h"
#include "core/score_add.h"
#include "lang/tr.h"

namespace hana {

namespace {

// This field order is the byte order of a record; StatsEncode and StatsDecode both walk it.
template <class Stats, class Visit>
void ForEachStatsField(Stats& s, Visit visit) {
    visit(std::span(s.TyakujunCount));
    visit(std::span(&s.TotalScore, 1));
    visit(std::span(s.BestWorst));
    visit(std::span(s.TotalDekiyakuCount));
    visit(std::span(s.TotalSpecialCount));
    visit(std::span(s.TotalTeyakuCount));
}

template <std::size_t N>
void AddCounts(std::array<std::int16_t, N>& total, const std::array<std::int16_t, N>& game) {
    for (std::size_t i = 0; i < N; ++i) total[i] = AddScore(total[i], game[i]);
}

bool AnyNegative(std::span<const std::int16_t> counts) {
    return std::any_of(counts.begin(), counts.end(), [](std::int16_t n) { return n < 0; });
}

bool AnyStopped(std::span<const std::int16_t> counts) {
    // A count at INT16_MAX is taken to have stopped at the limit, so it no longer tracks the games
    // played.
    return std::any_of(counts.begin(), counts.end(), [](std::int16_t n) { return n == INT16_MAX; });
}

// The sum is a long, so adding several 16-bit counts cannot overflow.
long Sum(std::span<const std::int16_t> counts) {
    long sum = 0;
    for (std::int16_t n : counts) sum += n;
    return sum;
}

// At most once a month each, 飛込み twice; twelve months a game.
constexpr int kMonths = 12;
// The index of 飛込み among the special kinds, the one kind allowed twice a month.
constexpr int kTobikomi = 3;

std::string SeatFault(const StatsRecord& s, int seat) {
    const std::string who = "seat " + std::to_string(seat) + ": ";
    if (AnyNegative(s.TyakujunCount) || AnyNegative(s.TotalDekiyakuCount) ||
        AnyNegative(s.TotalSpecialCount) || AnyNegative(s.TotalTeyakuCount)) {
        return who + "a negative count";
    }
    const int best = s.BestWorst[2];
    const int worst = s.BestWorst[3];
    // Best and worst start at 0, and RecordAdd only raises the one and lowers the other, so
    // neither can cross zero.
    if (best < 0 || worst > 0) return who + "best score below 0 or worst above";
    const long games = Sum(s.TyakujunCount);
    const auto over = [games](std::span<const std::int16_t> counts, auto limit) {
        for (std::size_t i = 0; i < counts.size(); ++i) {
            // For example, after 5 games a seat may hold at most 60 of one dekiyaku or teyaku, and
            // at most 120 of 飛込み.
            if (counts[i] > limit(static_cast<int>(i)) * games) return true;
        }
        return false;
    };
    if (over(s.TotalDekiyakuCount, [](int) { return kMonths; }) ||
        over(s.TotalSpecialCount, [](int k) { return k == kTobikomi ? 2 * kMonths : kMonths; }) ||
        over(s.TotalTeyakuCount, [](int) { return kMonths; })) {
        return who + "more yaku than months played";
    }
    // Each final score lies between the worst and the best, and a sum stopped at a limit
    // only moved toward zero's side of them.
    if (s.TotalScore > best * games || s.TotalScore < worst * games) {
        return who + "a total score beyond the best and worst";
    }
    return {};
}

// Reported when the file could not be read or failed the checks; the old file is kept.
FileResult NotRecorded() {
    return {Arg(Tr("FileError",
                   "ファイル「%1」を読み込めなかったため、このゲームの記録を残せませんでした。"),
                {kRecordFile})};
}

}  // namespace

std::string StatsFault(const StatsFile& stats) {
    // Per-seat rules come first; the cross-seat counts below are compared only while no seat's
    // place count has stopped.
    bool stopped = false;
    for (int p = 0; p < kPlayers; ++p) {
        if (std::string fault = SeatFault(stats[p], p); !fault.empty()) return fault;
        stopped = stopped || AnyStopped(stats[p].TyakujunCount);
    }
    // Every game gives each seat one count: a place, or a draw for all three. A count
    // stopped at the limit no longer says how many games there were.
    if (stopped) return {};
    // For example, if seat 0 counts {3, 2, 1, 2}, that is 2 draws and 6 decided games, and every
    // other seat must show the same 2 and 6.
    const long draws = stats[0].TyakujunCount[3];
    const long decided = Sum(stats[0].TyakujunCount) - draws;
    std::array<long, 3> places{};
    for (const StatsRecord& s : stats) {
        if (s.TyakujunCount[3] != draws || Sum(s.TyakujunCount) - draws != decided) {
            return "the seats counted different numbers of games";
        }
        for (int i = 0; i < 3; ++i) places[i] += s.TyakujunCount[i];
    }
    // A decided game has one first place or two, and one third place or none.
    if (places[0] < decided || places[2] > decided) return "places no game gives";
    return {};
}

std::array<std::uint8_t, kStatsRecordSize * kPlayers> StatsEncode(const StatsFile& stats) {
    std::array<std::uint8_t, kStatsRecordSize * kPlayers> bytes{};
    for (int p = 0; p < kPlayers; ++p) {
        std::size_t at = kStatsRecordSize * p;
        ForEachStatsField(stats[p], [&](std::span<const std::int16_t> field) {
            for (std::int16_t v : field) {
                PutInt16(bytes, at, v);
                at += 2;
            }
        });
    }
    return bytes;
}

StatsFile StatsDecode(std::span<const std::uint8_t> bytes) {
    StatsFile stats{};
    for (int p = 0; p < kPlayers; ++p) {
        std::size_t at = kStatsRecordSize * p;
        ForEachStatsField(stats[p], [&](std::span<std::int16_t> field) {
            for (std::int16_t& v : field) {
                // Integers past the end of the bytes read as 0, so a short or empty file decodes
                // with zeros in its missing tail.
                v = at + 2 <= bytes.size() ? GetInt16(bytes, at) : 0;
                at += 2;
            }
        });
    }
    return stats;
}

void RecordAdd(StatsFile& stats, const Game& game) {
    std::array<std::int16_t, kPlayers> scores{};
    for (int p = 0; p < kPlayers; ++p) scores[p] = game.Players[p].Score;

    // When all three scores are equal the game is a draw, counted in index 3 for every seat.
    if (scores[0] == scores[1] && scores[1] == scores[2]) {
        for (StatsRecord& s : stats) s.TyakujunCount[3] = AddScore(s.TyakujunCount[3], 1);
    } else {
        std::array<std::int16_t, kPlayers> sorted = scores;
        ArraySort(sorted, kPlayers);
        for (int p = 0; p < kPlayers; ++p) {
            // Places are matched by value against sorted[2] for first and sorted[1] for second, so
            // tied seats get the same place.
            const int place = scores[p] == sorted[2] ? 0 : scores[p] == sorted[1] ? 1 : 2;
            stats[p].TyakujunCount[place] = AddScore(stats[p].TyakujunCount[place], 1);
        }
    }
    for (int p = 0; p < kPlayers; ++p) {
        StatsRecord& s = stats[p];
        const PlayerRecord& player = game.Players[p];
        s.TotalScore = AddScore(s.TotalScore, player.Score);
        // Best and worst start at 0, so a seat that never scores above zero keeps a best of 0.
        if (s.BestWorst[2] < player.Score) s.BestWorst[2] = player.Score;
        if (player.Score < s.BestWorst[3]) s.BestWorst[3] = player.Score;
        AddCounts(s.TotalDekiyakuCount, player.GameDekiyakuCount);
        AddCounts(s.TotalSpecialCount, player.GameSpecialCount);
        AddCounts(s.TotalTeyakuCount, player.GameTeyakuCount);
    }
}

namespace {

// The statistics as the file holds them: zeros when there is none, nothing when it is
// damaged (unreadable, longer than the three records, figures no play makes).
std::optional<StatsFile> StatsRead(const std::string& path) {
    // The read is bounded to three records; anything longer is TooLong and counts as damage.
    const BoundedRead file = FileReadBounded(path, kStatsRecordSize * kPlayers);
    // With no file yet, the first game is added to zeros.
    if (file.outcome == BoundedRead::Missing) return StatsFile{};
    if (file.outcome != BoundedRead::Read) return std::nullopt;
    StatsFile stats = StatsDecode(file.bytes);
    if (!StatsFault(stats).empty()) return std::nullopt;
    return stats;
}

}  // namespace

std::optional<StatsFile> RecordRead(const std::string& appPath) {
    return StatsRead(DataFilePath(appPath, kRecordFile));
}

FileResult RecordWrite(const std::string& appPath, const Game& game) {
    const std::string path = DataFilePath(appPath, kRecordFile);
    // A damaged file is kept for the player to look at or erase.
    std::optional<StatsFile> stats = StatsRead(path);
    // An unreadable or implausible file is neither overwritten nor added to.
    if (!stats) return NotRecorded();
    RecordAdd(*stats, game);
    // Never write what the next read would refuse: the old file stays whole instead.
    if (!StatsFault(*stats).empty()) {
        return {Arg(Tr("FileError",
                       "このゲームの成績に誤りがあったため、ファイル「%1」に記録しません"
                       "でした。これまでの記録はそのまま残っています。"),
                    {kRecordFile})};
    }
    // The file is replaced whole, and a failed replace leaves the previous file.
    return FileReplace(path, StatsEncode(*stats));
}

FileResult RecordErase(const std::string& appPath) {
    return FileErase(DataFilePath(appPath, kRecordFile));
}

int WinRate(const StatsRecord& r) {
    long games = 0;
    for (std::int16_t n : r.TyakujunCount) games += n;
    if (games == 0) return 0;
    // Whole percent rounded down: 7 firsts in 9 games give 700 / 9 = 77, with draws counted among
    // the games.
    return static_cast<int>(static_cast<long>(r.TyakujunCount[0]) * 100 / games);
}

std::array<SeatFigures, kPlayers> RecordShowFigures(const StatsFile& stats) {
    std::array<SeatFigures, kPlayers> figures;
    for (int p = 0; p < kPlayers; ++p) {
        const StatsRecord& s = stats[p];
        SeatFigures& f = figures[p];
        for (int i = 0; i < 3; ++i) f.Places[i] = std::to_string(s.TyakujunCount[i]);
        // The percent text goes through Tr, so its format can be translated.
        f.WinRate = Arg(Tr("RecordRoom", "%1％"), {std::to_string(WinRate(s))});
        f.TotalScore = KanText(s.TotalScore, true);
        f.Best = KanText(s.BestWorst[2], true);
        f.Worst = KanText(s.BestWorst[3], true);
        int row = 0;
        for (std::int16_t n : s.TotalDekiyakuCount) f.YakuCounts[row++] = std::to_string(n);
        for (std::int16_t n : s.TotalSpecialCount) f.YakuCounts[row++] = std::to_string(n);
        for (std::int16_t n : s.TotalTeyakuCount) f.YakuCounts[row++] = std::to_string(n);
    }
    return figures;
}

}  // namespace hana
