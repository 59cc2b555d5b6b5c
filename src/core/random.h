#pragma once

#include <cstdint>
#include <random>

namespace hana {

// Chance, as the rules draw it: uniform numbers in [0, 1), reseeded from the clock.
class Random {
  public:
    virtual ~Random() = default;
    virtual void Reseed() = 0;
    virtual double Next() = 0;
};

// The integer part of n times a uniform draw: 0..n-1.
inline int R(Random& random, int n) {
    const int value = static_cast<int>(random.Next() * n);
    return value < n ? value : n - 1;
}

class ClockRandom final : public Random {
  public:
    ClockRandom();
    void Reseed() override;
    double Next() override;

  private:
    std::mt19937_64 engine_;
};

}  // namespace hana
