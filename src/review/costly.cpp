#include "review/costly.h"

#include <algorithm>

#include "review/month_best.h"
#include "search/search.h"
#include "search/seat_view.h"

namespace hana {

namespace {

// The human's hand-card decisions of a month, as turn cycles: the slot played, or -1 for
// a sage stop.
std::vector<int> CyclesOf(const KifuMonth& m) {
    std::vector<int> cycles;
    for (const HumanChoice& c : m.human) {
        if (c.kind == HumanChoice::Play) cycles.push_back(c.value);
        if (c.kind == HumanChoice::Stop) cycles.push_back(-1);
    }
    return cycles;
}

}  // namespace

std::vector<CostlyDecision> CostlyDecisions(const KifuReplayResult& replay,
                                            const CostlyParams& params) {
    int total = 0;
    for (const KifuMonth& m : replay.months) {
        if (!m.started) continue;
        for (int slot : CyclesOf(m)) total += slot >= 0 ? 1 : 0;
    }
    std::vector<CostlyDecision> out;
    int done = 0;
    for (const KifuMonth& m : replay.months) {
        if (!m.started) continue;
        const MonthModel model = MonthModelOf(m);
        const std::vector<int> cycles = CyclesOf(m);
        for (int k = 0; k < static_cast<int>(cycles.size()); ++k) {
            if (params.cancel != nullptr && params.cancel->load()) return out;
            if (cycles[k] < 0) continue;
            const auto position = MonthPlayedTo(m.start, model, m.human, k);
            ++done;
            if (!position) continue;
            SeatDecision decision;
            decision.kind = SeatDecision::Kind::Tefuda;
            SearchParams sp;
            sp.seed = params.seed * 1000 + static_cast<std::uint64_t>(m.month * 10 + k);
            sp.maxDeals = params.deals;
            sp.minDeals = params.deals;  // every option on every deal: a fair comparison
            sp.seconds = 0;
            sp.cancel = params.cancel;
            const SearchResult result = Search(SeatViewOf(position->game, 0), decision, sp);
            CostlyDecision d;
            d.month = m.month;
            d.cycle = k;
            d.playedSlot = cycles[k];
            d.played = position->game.Players[0].Tefuda[cycles[k]];
            double best = -1e9;
            double played = 0;
            for (std::size_t i = 0; i < result.candidates.size() && i < result.means.size(); ++i) {
                if (result.means[i] > best) {
                    best = result.means[i];
                    d.bestSlot = result.candidates[i];
                }
                if (result.candidates[i] == cycles[k]) played = result.means[i];
            }
            if (d.bestSlot >= 0) d.best = position->game.Players[0].Tefuda[d.bestSlot];
            d.cost = std::max(0.0, best - played);
            d.grade = d.cost >= kBadCost       ? Grade::Bad
                      : d.cost >= kDoubtfulCost ? Grade::Doubtful
                                                : Grade::Fine;
            out.push_back(d);
            if (params.progress) params.progress(done, total);
        }
    }
    return out;
}

std::vector<CostlyDecision> Worst(std::vector<CostlyDecision> decisions) {
    std::erase_if(decisions, [](const CostlyDecision& d) { return d.grade == Grade::Fine; });
    std::stable_sort(decisions.begin(), decisions.end(),
                     [](const CostlyDecision& a, const CostlyDecision& b) { return a.cost > b.cost; });
    return decisions;
}

const char* GradeName(Grade grade) {
    switch (grade) {
        case Grade::Doubtful:
            return "疑問手";
        case Grade::Bad:
            return "悪手";
        case Grade::Fine:
            break;
    }
    return "";
}

}  // namespace hana
