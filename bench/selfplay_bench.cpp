#include <benchmark/benchmark.h>

#include "selfplay/self_play.h"

namespace hana::selfplay {
namespace {

// A different deal every iteration. Argument 0: the rules alone; 1: with the invariant
// checks after every turn, as the self-play tool runs.
template <auto Play>
void BM_Play(benchmark::State& state) {
    Stats stats;
    long game = 0;
    for (auto _ : state) {
        if (Play(42, game++, stats, state.range(0) != 0)) state.SkipWithError("invariant broken");
    }
    state.SetItemsProcessed(game);
}
BENCHMARK(BM_Play<PlayGame>)
    ->Name("BM_SelfPlayGame")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Play<PlayMonth>)
    ->Name("BM_SelfPlayMonth")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace hana::selfplay
