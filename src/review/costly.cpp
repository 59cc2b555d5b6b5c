/*
 * Grades each of the human's recorded decisions by how much it cost against the best option. For
 * every month whose start was reached, it rebuilds the moment each choice was asked by replaying
 * the month's recorded choices up to it (MonthAskedAt over MonthModelOf). It then runs the strong
 * Search from seat 0's view with a fixed seed and deal count, and measures the played option's
 * mean against the best mean. Worst keeps the graded ones, costliest first, and GradeName labels a
 * grade.
 */
#include "review/costly.h"

#include <algorithm>

#include "lang/tr.h"
#include "review/month_best.h"
#include "search/search.h"
#include "search/seat_view.h"
#include "search/strong_decider.h"

namespace hana {

namespace {

// Stop answers still advance the turn count below, but they are never searched and never counted
// in the progress total.
bool Weighed(const HumanChoice& c) {
    return c.kind != HumanChoice::Stop;
}

// What the human knows of the computer seats: their level, as the hint has it.
SeatPolicies PoliciesOf(const KifuMonth& m) {
    // Seat 0 stays at its default. A level that is neither Normal nor Easy, Strong for example,
    // becomes Unknown, because the human cannot see how it plays.
    SeatPolicies policies{};
    for (int p = 1; p < kPlayers; ++p)
        policies[p] = m.levels[p] == ComLevel::Normal ? SeatPolicy::Rule
                      : m.levels[p] == ComLevel::Easy ? SeatPolicy::Easy
                                                      : SeatPolicy::Unknown;
    return policies;
}

// The option a search candidate stands for, named as the human's choices are.
HumanChoice OptionOf(const MonthMoment& at, HumanChoice::Kind kind, int candidate) {
    // `candidate` is a slot index. For Play it is read from the human's hand, for Take from the
    // field; for a sage answer only the value is kept.
    switch (kind) {
        case HumanChoice::Play:
            return {kind, candidate, at.game.Players[0].Tefuda[candidate]};
        case HumanChoice::Take:
            return {kind, candidate, at.game.BafudaCode[candidate]};
        default:
            return {kind, candidate, kNoFuda};
    }
}

}  // namespace

std::vector<CostlyDecision> CostlyDecisions(const KifuReplayResult& replay,
                                            const CostlyParams& params) {
    // A first pass gives the progress total. `done` counts every weighed choice, even one skipped
    // below because its moment or decision could not be rebuilt.
    int total = 0;
    for (const KifuMonth& m : replay.months)
        if (m.started) total += static_cast<int>(std::count_if(m.human.begin(), m.human.end(), Weighed));
    std::vector<CostlyDecision> out;
    int done = 0;
    for (const KifuMonth& m : replay.months) {
        if (!m.started) continue;
        const MonthModel model = MonthModelOf(m);
        // Starts at -1 so the month's first Play or Stop makes it 0. Take and Sage answers share
        // the turn number of the card played before them.
        int cycle = -1;
        for (std::size_t i = 0; i < m.human.size(); ++i) {
            if (params.cancel != nullptr && params.cancel->load()) return out;
            const HumanChoice& played = m.human[i];
            if (played.kind == HumanChoice::Play || played.kind == HumanChoice::Stop) ++cycle;
            if (!Weighed(played)) continue;
            ++done;
            // Replays the month from its start along the recorded choices and stops where choice i
            // is asked. If the line does not fit, there is no moment and the choice is skipped.
            const auto at = MonthAskedAt(m.start, model, m.human, i);
            if (!at) continue;
            SeatDecision decision;
            // A default decision means choosing a hand card. A Take is judged among the two
            // offered field slots, and a missing card there leaves nothing to compare.
            if (played.kind == HumanChoice::Take) {
                decision = BafudaDecisionOf(at->game, 0, at->s1, at->s2);
                if (decision.card == kNoFuda) continue;
            } else if (played.kind == HumanChoice::Sage) {
                decision.kind = SeatDecision::Kind::Sage;
            }
            SearchParams sp;
            // The seed depends only on the run seed, the month and the choice, so a second look
            // gives the same answer. For example, seed 1, month 3, choice 4 gives 100000 + 300 + 4
            // = 100304.
            sp.seed = params.seed * 100000 + static_cast<std::uint64_t>(m.month * 100) + i;
            sp.maxDeals = params.deals;
            sp.minDeals = params.deals;  // every option on every deal: a fair comparison
            // Since minDeals equals maxDeals, the deal count alone sets how much is sampled.
            sp.seconds = 0;
            sp.cancel = params.cancel;
            sp.policies = PoliciesOf(m);
            const SearchResult result = Search(SeatViewOf(at->game, 0), decision, sp);
            // A search cut short by cancelling is dropped rather than graded on part of its deals.
            if (params.cancel != nullptr && params.cancel->load()) return out;
            CostlyDecision d;
            d.month = m.month;
            d.index = static_cast<int>(i);
            d.cycle = cycle;
            d.played = played;
            d.best = played;
            // Starting far below any mean lets the first candidate win. If the search returns no
            // candidates, `best` stays the played choice.
            double best = -1e9;
            double mean = 0;
            for (std::size_t c = 0; c < result.candidates.size() && c < result.means.size(); ++c) {
                if (result.means[c] > best) {
                    best = result.means[c];
                    d.best = OptionOf(*at, played.kind, result.candidates[c]);
                }
                // The played option is found among the candidates by its slot or answer value.
                if (result.candidates[c] == played.value) mean = result.means[c];
            }
            // The cost is never negative. For example, a best mean of 20 against a played mean of
            // 5 costs 15, which reaches 12 and grades Doubtful; a cost of 36 or more grades Bad.
            d.cost = std::max(0.0, best - mean);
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
    // A stable sort keeps decisions of equal cost in the order they were made.
    std::erase_if(decisions, [](const CostlyDecision& d) { return d.grade == Grade::Fine; });
    std::stable_sort(decisions.begin(), decisions.end(),
                     [](const CostlyDecision& a, const CostlyDecision& b) { return a.cost > b.cost; });
    return decisions;
}

// Fine has no label, so it gives the empty string.
const char* GradeName(Grade grade) {
    switch (grade) {
        case Grade::Doubtful:
            return TrNoop("Review", "疑問手");
        case Grade::Bad:
            return TrNoop("Review", "悪手");
        case Grade::Fine:
            break;
    }
    return "";
}

}  // namespace hana
