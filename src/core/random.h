#pragma once

#include <cstdint>
#include <random>
#include <span>

namespace hana {

// The integer part of n times the draw: 0..n-1.
inline int Scale(double draw, int n) {
    const int value = static_cast<int>(draw * n);
    return value < n ? value : n - 1;
}

// Chance, as the rules draw it: uniform numbers in [0, 1), reseeded from the clock.
class Random {
  public:
    virtual ~Random() = default;
    virtual void Reseed() = 0;
    virtual double Next() = 0;
    // Successive draws scaled to 0..n-1, each as Scale(Next(), n) gives it. A shuffle
    // takes a thousand at once, so a source may override this to save the call and the
    // floating-point work per draw.
    virtual void FillScaled(std::span<int> draws, int n) {
        for (int& draw : draws) draw = Scale(Next(), n);
    }
};

// A uniform draw scaled to 0..n-1.
inline int R(Random& random, int n) {
    return Scale(random.Next(), n);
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
