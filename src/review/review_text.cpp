/*
 * Turns a replayed record into readable text. ChoiceText and LineText name decisions through
 * translated phrases. ReviewMonths runs the best-line search for each month that was both started
 * and settled, and can time each search. ReviewText prints the game header, any replay fault, each
 * month's played and best totals with its best line, the marked decisions in Worst's order, and
 * the scores.
 */
#include "review/review_text.h"

#include <chrono>
#include <cstdio>
#include <sstream>

#include "core/fuda_name.h"
#include "core/kan_text.h"
#include "lang/tr.h"

namespace hana {

std::string ChoiceText(const HumanChoice& c) {
    // No card (a sage answer) has no name at all.
    const std::string card = FudaNameText(c.card);
    switch (c.kind) {
        case HumanChoice::Play:
            return Arg(Tr("Review", "%1を出す"), {card});
        case HumanChoice::Take:
            return Arg(Tr("Review", "%1を取る"), {card});
        case HumanChoice::Sage:
            // For Sage, a nonzero value reads as 下げる and zero as 止める.
            return c.value != 0 ? Tr("Review", "下げる") : Tr("Review", "止める");
        // Stop, like any kind value outside the four, falls through to the text after the switch.
        case HumanChoice::Stop:
            break;
    }
    return Tr("Review", "下げを取り消す");
}

std::string LineText(const std::vector<HumanChoice>& line) {
    std::string out;
    for (const HumanChoice& c : line) {
        // The separator goes only between choices; an empty line gives empty text.
        if (!out.empty()) out += Tr("Review", "、");
        out += ChoiceText(c);
    }
    return out;
}

std::vector<MonthReview> ReviewMonths(const KifuReplayResult& replay,
                                      std::vector<double>* seconds) {
    std::vector<MonthReview> out;
    for (const KifuMonth& m : replay.months) {
        // Skipping these here keeps `seconds` aligned one-for-one with the returned months.
        if (!m.started || !m.settled) continue;
        MonthReview r;
        r.month = m.month;
        r.played = m.Played();
        // The clock measures only the search.
        const auto start = std::chrono::steady_clock::now();
        r.best = MonthBestSearch(m.start, MonthModelOf(m));
        if (seconds != nullptr)
            seconds->push_back(
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        out.push_back(std::move(r));
    }
    return out;
}

std::string ReviewText(const Kifu& kifu, const KifuReplayResult& replay,
                       const std::vector<MonthReview>& months,
                       const std::vector<CostlyDecision>& decisions) {
    std::ostringstream out;
    const KifuHeader& h = kifu.header;
    out << "game " << h.started << "  " << h.names[0] << " / " << h.names[1] << " / "
        << h.names[2] << "  levels " << ComLevelKey(kifu.LastLevels()[1]) << "\n";
    if (replay.fault) out << "refused: " << KifuFaultText(*replay.fault) << "\n";
    for (const MonthReview& r : months) {
        out << r.month << "月  played " << KanText(r.played, true) << "  best "
            << KanText(r.best.best, true) << (r.best.exact ? "" : " (estimate)") << "\n";
        out << "  best line: " << LineText(r.best.line) << "\n";
    }
    const std::vector<CostlyDecision> worst = Worst(decisions);
    if (!worst.empty()) out << "marked decisions, the costliest first:\n";
    for (const CostlyDecision& d : worst) {
        char cost[32];
        // The cost is shown with one decimal, so 12.345 prints as 12.3.
        std::snprintf(cost, sizeof cost, "%.1f", d.cost);
        // Cycles count from zero, so cycle 0 is shown as 1巡目.
        out << "  " << d.month << "月 " << d.cycle + 1 << "巡目  " << GradeName(d.grade) << "  "
            << ChoiceText(d.played) << " (better " << ChoiceText(d.best) << ", about " << cost
            << " ten)\n";
    }
    const auto scores = kifu.LastScores();
    // "final" appears only when the replay reached the end; otherwise the scores are labelled "so
    // far".
    out << (replay.finished ? "final" : "so far") << " " << KanText(scores[0], true) << " / "
        << KanText(scores[1], true) << " / " << KanText(scores[2], true) << "\n";
    return out.str();
}

}  // namespace hana
