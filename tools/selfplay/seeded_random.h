#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "core/random.h"

namespace hana::selfplay {

// splitmix64: spreads neighbouring seeds (one per game) far apart.
inline std::uint64_t SplitMix(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// wyrand: one add and one wide multiply a step, and a whole run follows from one seed.
inline std::uint64_t WyRand(std::uint64_t& state) {
    state += 0xA0761D6478BD642Full;
    const unsigned __int128 product =
        static_cast<unsigned __int128>(state) * (state ^ 0xE7037ED1A0B428DBull);
    return static_cast<std::uint64_t>(product >> 64) ^ static_cast<std::uint64_t>(product);
}

// The rules reseed from the clock before every shuffle; here a reseed changes nothing, so
// that a game is a function of its seed. Each step gives two draws of 32 bits: plenty for
// choosing among 48 cards, and half the steps for a shuffle's thousand draws.
class SeededRandom final : public Random {
  public:
    explicit SeededRandom(std::uint64_t seed) : state_(seed) {}
    void Reseed() override {}
    double Next() override {
        if (spare_) {
            spare_ = false;
            return Low(bits_);
        }
        bits_ = WyRand(state_);
        spare_ = true;
        return High(bits_);
    }
    void FillScaled(std::span<int> draws, int n) override {
        // A draw is u / 2^32 for a 32-bit u, and below 2^21 n times it is exact in a double,
        // so Scale gives exactly (u * n) >> 32.
        if (n < 1 || n > (1 << 21)) return Random::FillScaled(draws, n);
        const auto scale = [n](std::uint64_t u) { return static_cast<int>(u * n >> 32); };
        std::size_t i = 0;
        if (spare_ && i < draws.size()) {
            spare_ = false;
            draws[i++] = scale(bits_ & 0xFFFFFFFFu);
        }
        for (; i + 2 <= draws.size(); i += 2) {
            const std::uint64_t bits = WyRand(state_);
            draws[i] = scale(bits >> 32);
            draws[i + 1] = scale(bits & 0xFFFFFFFFu);
        }
        if (i < draws.size()) draws[i] = Scale(Next(), n);
    }
    // 0..n-1.
    int Below(int n) { return R(*this, n); }

  private:
    // Through a signed type: the conversion from it is a single instruction.
    static double High(std::uint64_t bits) {
        return static_cast<double>(static_cast<std::int64_t>(bits >> 32)) * 0x1.0p-32;
    }
    static double Low(std::uint64_t bits) {
        return static_cast<double>(static_cast<std::int64_t>(bits & 0xFFFFFFFFu)) * 0x1.0p-32;
    }

    std::uint64_t state_;
    std::uint64_t bits_ = 0;
    bool spare_ = false;
};

}  // namespace hana::selfplay
