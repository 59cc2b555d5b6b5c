#pragma once

#include <cstdint>

#include "core/random.h"

namespace hana::test {

// A fixed stream of uniform draws from a seed: the same game on every run. Reseeding
// from the clock is ignored, so a whole game stays reproducible.
class SteadyRandom final : public Random {
  public:
    explicit SteadyRandom(std::uint64_t seed) : state_(seed) {}
    void Reseed() override {}
    double Next() override {
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<double>(state_ >> 11) / 9007199254740992.0;
    }

  private:
    std::uint64_t state_;
};

}  // namespace hana::test
