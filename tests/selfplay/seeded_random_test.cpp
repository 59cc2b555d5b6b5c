#include "selfplay/seeded_random.h"

#include <gtest/gtest.h>

#include <vector>

namespace hana::selfplay {
namespace {

// The shuffle takes its draws already scaled; they must be the very numbers Scale(Next())
// would have given, or a seed would deal different months depending on the path taken.
TEST(SeededRandomTest, ScaledDrawsAreScaleOfNext) {
    for (const int n : {1, 2, 3, 48, 1000, 1 << 21, (1 << 21) + 1, 1 << 30}) {
        for (const int skip : {0, 1}) {  // also when a spare half of a step is waiting
            for (const int count : {0, 1, 2, 7, 1000}) {
                SeededRandom bulk(42 + n);
                SeededRandom single(42 + n);
                for (int i = 0; i < skip; ++i) {
                    bulk.Next();
                    single.Next();
                }
                std::vector<int> draws(count);
                bulk.FillScaled(draws, n);
                for (int i = 0; i < count; ++i)
                    ASSERT_EQ(draws[i], Scale(single.Next(), n))
                        << "n " << n << ", skip " << skip << ", draw " << i << " of " << count;
                EXPECT_EQ(bulk.Next(), single.Next()) << "n " << n << ", count " << count;
            }
        }
    }
}

}  // namespace
}  // namespace hana::selfplay
