/*
 * Turns each seat's statistics into display strings. Place counts appear as plain numbers, and the
 * win rate as a whole percent of all games, draws included. Total, best and worst go through
 * KanText, followed by one string per yaku kind.
 */
#include "store/record_figures.h"

#include "core/kan_text.h"

namespace hana {

std::array<SeatFigures, kPlayers> RecordShowFigures(const StatsFile& stats) {
    std::array<SeatFigures, kPlayers> figures;
    for (int p = 0; p < kPlayers; ++p) {
        const StatsRecord& s = stats[p];
        SeatFigures& f = figures[p];
        long games = 0;
        for (std::int16_t n : s.TyakujunCount) games += n;
        for (int i = 0; i < 3; ++i) f.Places[i] = std::to_string(s.TyakujunCount[i]);
        // The percent is rounded down: 7 firsts in 9 games give 700 / 9 = 77％, and no games give
        // 0％.
        f.WinRate = std::to_string(games == 0 ? 0 : s.TyakujunCount[0] * 100L / games) + "％";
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
