#include <benchmark/benchmark.h>

#include <initializer_list>

#include "com/card_priority.h"
#include "com/com_choice.h"
#include "core/card_array.h"
#include "core/month_start.h"
#include "support/fake_table.h"

namespace hana {
namespace {

struct Layout {
    std::initializer_list<FudaCode> hand;
    std::initializer_list<FudaCode> field;
    std::initializer_list<FudaCode> captured[kPlayers];
};

Game MakeGame(const Layout& layout) {
    Game game;
    test::FakeTable table(game);
    MonthReset(game, table);
    CardPriorityMake(game);
    int s = 0;
    for (FudaCode card : layout.hand) game.Players[1].Tefuda[s++] = card;
    s = 0;
    for (FudaCode card : layout.field) game.BafudaCode[s++] = card;
    for (int p = 0; p < kPlayers; ++p) TorifudaStore(game, p, layout.captured[p]);
    return game;
}

void Run(benchmark::State& state, const Layout& layout) {
    Game game = MakeGame(layout);
    const ComChoice choice = ComTefudaChoiceWithPass(game, 1);
    for (auto _ : state) {
        benchmark::DoNotOptimize(ComTefudaChoice(game, 1));
        benchmark::ClobberMemory();
    }
    state.SetLabel("pass " + std::to_string(choice.pass));
}

// Two turns each played: five cards in hand, six on the field, a few pairs taken.
void BM_ComTefudaChoiceMidMonth(benchmark::State& state) {
    Run(state, {{10, 18, 30, 47, 39},
                {9, 17, 26, 46, 33, 2},
                {{1, 3, 29, 31}, {21, 23, 12, 14}, {5, 6, 36, 38}}});
}
BENCHMARK(BM_ComTefudaChoiceMidMonth);

// Nothing to take and every month aimed at: the whole cascade runs to the last pass.
void BM_ComTefudaChoiceLastPass(benchmark::State& state) {
    Run(state, {{10, 39, 11, 38}, {16, 20, 24, 45, 43}, {{1, 2, 5, 6}, {}, {21, 22, 33, 35}}});
}
BENCHMARK(BM_ComTefudaChoiceLastPass);

}  // namespace
}  // namespace hana
