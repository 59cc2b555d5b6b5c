#pragma once

#include <cstdint>
#include <span>

#include "core/random.h"

namespace hana::selfplay {

// splitmix64: one multiply-xorshift step per draw, and a whole run follows from one seed.
inline std::uint64_t SplitMix(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// The rules reseed from the clock before every shuffle; here a reseed changes nothing, so
// that a game is a function of its seed.
class SeededRandom final : public Random {
  public:
    explicit SeededRandom(std::uint64_t seed) : state_(seed) {}
    void Reseed() override {}
    double Next() override { return Draw(); }
    void Fill(std::span<double> draws) override {
        for (double& draw : draws) draw = Draw();
    }
    // 0..n-1.
    int Below(int n) { return R(*this, n); }

  private:
    double Draw() { return static_cast<double>(SplitMix(state_) >> 11) * 0x1.0p-53; }

    std::uint64_t state_;
};

}  // namespace hana::selfplay
