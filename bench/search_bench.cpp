// The strong player's cost: one playout to the month's end, and whole decisions at the
// window's default (about 200 ms, stopping early on clear choices) over positions taken
// from rule-based self-play, one core.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

#include "search/search.h"
#include "support/played_month.h"

namespace {

using namespace hana;

// A dealt month after `turns` rule-based turns, waiting for seat `turns % 3`.
Game Position(unsigned seed, int turns) {
    return test::RulePlayedMonth(seed, turns, 4);
}

void BM_Playout(benchmark::State& state) {
    const Game game = Position(1, 0);
    std::uint64_t seed = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Playout(game, 0, SeatDecision{}, 0, ++seed));
    }
}
BENCHMARK(BM_Playout);

// The same with the seat looking ahead at each of its later choices on the deal.
void BM_PlayoutLookahead(benchmark::State& state) {
    const Game game = Position(1, 0);
    std::uint64_t seed = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Playout(game, 0, SeatDecision{}, 0, ++seed, {7, 0}));
    }
}
BENCHMARK(BM_PlayoutLookahead)->Unit(benchmark::kMicrosecond);

// The hands the history makes likely collected once, and one deal drawn from them, halfway
// through a month in which every seat played by the cascade.
void BM_SampleDealGiven(benchmark::State& state) {
    const SeatView view = SeatViewOf(Position(3, 9), 0);
    const SeatPolicies rule{SeatPolicy::Rule, SeatPolicy::Rule, SeatPolicy::Rule};
    const HistoryModel model(view, rule);
    std::uint64_t seed = 0;
    for (auto _ : state) {
        const HandSampler sampler(view, model, ++seed);
        benchmark::DoNotOptimize(sampler.Deal(seed));
    }
}
BENCHMARK(BM_SampleDealGiven)->Unit(benchmark::kMicrosecond);

// A hand decision at the default limits, early in the month and halfway through.
void BM_DefaultDecision(benchmark::State& state) {
    const int turns = static_cast<int>(state.range(0));
    std::vector<SeatView> views;
    for (unsigned seed = 1; seed <= 8; ++seed)
        views.push_back(SeatViewOf(Position(seed, turns), turns % 3));
    std::size_t i = 0;
    long deals = 0;
    for (auto _ : state) {
        const SearchResult result =
            Search(views[i % views.size()], SeatDecision{}, DefaultSearchParams(i + 1));
        ++i;
        deals += result.deals;
    }
    state.counters["deals"] = benchmark::Counter(static_cast<double>(deals) / state.iterations());
}
BENCHMARK(BM_DefaultDecision)->Arg(0)->Arg(9)->Unit(benchmark::kMillisecond)->Iterations(16);

}  // namespace
