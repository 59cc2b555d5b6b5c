#pragma once

#include <cstdint>

#include "core/random.h"

namespace hana {

// splitmix64: one step, good enough to turn a counter into a well-spread seed.
inline std::uint64_t SearchMix(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// 0..n-1 from the top 32 bits of a step (n is at most 48 here, so the bias is nil).
inline std::uint32_t SearchBelow(std::uint64_t& state, std::uint32_t n) {
    return static_cast<std::uint32_t>(((SearchMix(state) >> 32) * n) >> 32);
}

// A uniform number in [0, 1) from one step.
inline double SearchUniform(std::uint64_t& state) {
    return static_cast<double>(SearchMix(state) >> 11) * 0x1.0p-53;
}

// Chance inside a playout: fixed by its seed, so every candidate meets the same draws.
class SearchRandom final : public Random {
  public:
    explicit SearchRandom(std::uint64_t seed) : state_(seed) {}
    void Reseed() override {}
    double Next() override { return SearchUniform(state_); }

  private:
    std::uint64_t state_;
};

}  // namespace hana
