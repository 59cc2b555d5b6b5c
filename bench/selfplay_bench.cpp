#include <benchmark/benchmark.h>

#include "selfplay/self_play.h"

namespace hana::selfplay {
namespace {

// A different deal every iteration; the figures are per game and per month.
void BM_SelfPlayGame(benchmark::State& state) {
    Stats stats;
    long game = 0;
    for (auto _ : state) {
        if (PlayGame(42, game++, stats)) state.SkipWithError("invariant broken");
    }
    state.counters["months"] = benchmark::Counter(static_cast<double>(stats.months));
    state.SetItemsProcessed(game);
}
BENCHMARK(BM_SelfPlayGame)->Unit(benchmark::kMicrosecond);

void BM_SelfPlayMonth(benchmark::State& state) {
    Stats stats;
    long game = 0;
    for (auto _ : state) {
        if (PlayMonth(42, game++, stats)) state.SkipWithError("invariant broken");
    }
    state.SetItemsProcessed(game);
}
BENCHMARK(BM_SelfPlayMonth)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace hana::selfplay
