/*
 * Picks the answer to a seat's decision by playing every live candidate out on the same sampled
 * deals with the same chance draws, so results compare deal by deal. A deal is a light shuffle of
 * the gathered deck when that draw is taken and succeeds, otherwise it comes from the
 * history-weighted sampler, or is uniform when inference is off. From minDeals on, a paired test
 * against the leader drops candidates clearly behind, and the search stops once all the rest lie
 * within kEqualMargin.
 */
#include "search/search.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>

#include "search/gathered_deal.h"
#include "search/search_random.h"

namespace hana {

namespace {

using Clock = std::chrono::steady_clock;

// Candidates whose results differ by less than this (in the score's unit, a twelfth of a
// kan) with that confidence count as equal, and the search stops among them.
constexpr double kEqualMargin = 0.5;

struct Paired {
    double mean = 0;
    double halfWidth = 0;
};

// Mean of the per-deal differences a[i]-b[i] over the first n deals, and halfWidth as z standard
// errors; differences 3 and 1 give mean 2, sample variance 2 and standard error 1, so halfWidth
// equals z.
Paired PairedDiff(const std::vector<int>& a, const std::vector<int>& b, int n, double z) {
    double sum = 0;
    double sq = 0;
    for (int i = 0; i < n; ++i) {
        const double d = a[i] - b[i];
        sum += d;
        sq += d * d;
    }
    const double mean = sum / n;
    // Clamped at zero because this sum-of-squares form can dip below zero by rounding; with one
    // deal there is no spread, so halfWidth is 0.
    const double var = n > 1 ? std::max(0.0, (sq - n * mean * mean) / (n - 1)) : 0.0;
    return {mean, z * std::sqrt(var / n)};
}

}  // namespace

int StandingWeight(int tuki, int weight) {
    if (tuki >= 12) return weight;
    // Integer halving: the default weight of 60 gives 30 in month 11.
    if (tuki == 11) return weight / 2;
    return 0;
}

int PlayoutValue(const Game& start, const Game& end, int seat, int weight) {
    int value = end.Players[seat].Score - start.Players[seat].Score;
    if (weight == 0) return value;
    int top = end.Players[0].Score;
    for (const PlayerRecord& rec : end.Players) top = std::max<int>(top, rec.Score);
    if (end.Players[seat].Score != top) return value;
    // Tied leaders split the weight by integer division: weight 60 with two seats on top adds 30
    // to each.
    int ties = 0;
    for (const PlayerRecord& rec : end.Players) ties += rec.Score == top;
    return value + weight / ties;
}

SearchResult Search(const SeatView& view, const SeatDecision& decision,
                    const SearchParams& params) {
    SearchResult result;
    int slots[kTefudaSlots];
    const int k = Candidates(view.game, view.seat, decision, slots);
    result.candidates.assign(slots, slots + k);
    result.means.assign(k, 0.0);
    // With no candidates the choice stays -1; a single candidate needs no playouts.
    if (k == 0) return result;
    result.choice = slots[0];
    if (k == 1) return result;

    const auto start = Clock::now();
    const auto timeUp = [&] {
        if (params.cancel && params.cancel->load()) return true;
        return params.seconds > 0 &&
               std::chrono::duration<double>(Clock::now() - start).count() >= params.seconds;
    };
    std::vector<std::vector<int>> values(k);
    std::vector<bool> alive(k, true);
    std::vector<double> sums(k, 0.0);
    int liveCount = k;
    std::uint64_t seeds = params.seed;
    const int standing = StandingWeight(view.game.TukiNo, params.standingWeight);
    std::optional<HistoryModel> model;
    std::optional<HandSampler> sampler;
    std::optional<GatheredDeal> gathered;
    if (params.inference) {
        model.emplace(view, params.policies);
        sampler.emplace(view, *model, SearchMix(seeds), params.chainSteps);
        if (params.gathered) gathered.emplace(view, *model);
    }
    // How often a deal is drawn as a light shuffle of the gathering: as often as that is
    // what happened, given what the seat saw.
    const double light = gathered ? gathered->LightShare() : 0.0;

    int n = 0;
    while (n < params.maxDeals && liveCount > 1) {
        // Both seeds advance the one counter, so a fixed params.seed with seconds 0 repeats the
        // whole search.
        std::uint64_t dealState = SearchMix(seeds);
        const std::uint64_t drawSeed = SearchMix(seeds);
        Game deal;
        // The gathered deal is tried only when the uniform draw falls below light; if it fails,
        // the deal falls back below.
        const bool fromGathering =
            light > 0 && SearchUniform(dealState) < light && gathered->Deal(dealState, deal);
        if (!fromGathering) deal = sampler ? sampler->Deal(dealState) : SampleDeal(view, dealState);
        // Each live candidate gets the same deal and drawSeed, which is what pairs the
        // differences.
        for (int c = 0; c < k; ++c) {
            if (!alive[c]) continue;
            const int v = PlayoutValue(
                deal, PlayoutGame(deal, view.seat, decision, slots[c], drawSeed, params.lookahead),
                view.seat, standing);
            values[c].push_back(v);
            sums[c] += v;
            ++result.playouts;
        }
        ++n;
        if (timeUp()) break;
        // Candidates are tested only on every eighth deal once minDeals is reached.
        if (n < params.minDeals || n % 8 != 0) continue;

        // The leader among the live candidates, and who falls clearly behind it.
        int best = -1;
        // Each live candidate has all n results, so comparing sums is comparing means.
        for (int c = 0; c < k; ++c)
            if (alive[c] && (best < 0 || sums[c] > sums[best])) best = c;
        bool allEqual = true;
        for (int c = 0; c < k; ++c) {
            if (!alive[c] || c == best) continue;
            const Paired d = PairedDiff(values[best], values[c], n, params.dropZ);
            // Dropped when even the low end of the interval favours the leader.
            if (d.mean - d.halfWidth > 0) {
                alive[c] = false;
                --liveCount;
            } else if (d.mean + d.halfWidth > kEqualMargin) {
                allEqual = false;
            }
        }
        if (allEqual) break;
    }
    result.deals = n;

    int best = -1;
    for (int c = 0; c < k; ++c) {
        const int played = static_cast<int>(values[c].size());
        result.means[c] = played ? sums[c] / played : 0.0;
        // The leader is never dropped, so best is always set; dropped candidates keep means over
        // fewer deals but cannot be chosen.
        if (alive[c] && (best < 0 || sums[c] > sums[best])) best = c;
    }
    result.choice = slots[best];
    return result;
}

}  // namespace hana
