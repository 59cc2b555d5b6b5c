/*
 * Hands out scripted draws in queue order; a test that asks for more than it scripted aborts with
 * the number already drawn.
 */
#include "support/scripted_random.h"

#include <cstdio>
#include <cstdlib>

namespace hana::test {

void ScriptedRandom::PushInt(int k, int n) {
    draws_.push_back((k + 0.5) / n);
}

double ScriptedRandom::Next() {
    if (draws_.empty()) {
        std::fprintf(stderr, "ScriptedRandom: no draw left after %d draws\n", drawn);
        std::abort();
    }
    ++drawn;
    const double draw = draws_.front();
    draws_.pop_front();
    return draw;
}

}  // namespace hana::test
