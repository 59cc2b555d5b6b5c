#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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
        const std::uint64_t times = static_cast<std::uint64_t>(n);
        int* out = draws.data();
        int* const end = out + draws.size();
        if (spare_ && out != end) {
            spare_ = false;
            *out++ = static_cast<int>((bits_ & 0xFFFFFFFFu) * times >> 32);
        }
        // Most of this source's time goes to a shuffle's thousand draws: the state stays in
        // a local, and the four halves of two steps are scaled by two vector multiplies.
        std::uint64_t state = state_;
#if defined(__SSE2__)
        const __m128i factor = _mm_set1_epi32(n);
        const __m128i highHalves = _mm_set_epi32(-1, 0, -1, 0);
        for (; end - out >= 4; out += 4) {
            const std::uint64_t first = WyRand(state);
            const std::uint64_t second = WyRand(state);
            const __m128i both =
                _mm_set_epi64x(static_cast<long long>(second), static_cast<long long>(first));
            const __m128i high = _mm_mul_epu32(_mm_srli_epi64(both, 32), factor);
            const __m128i low = _mm_mul_epu32(both, factor);
            // Each step's high half first, as Next gives them.
            const __m128i scaled =
                _mm_or_si128(_mm_srli_epi64(high, 32), _mm_and_si128(low, highHalves));
            std::memcpy(out, &scaled, sizeof scaled);
        }
#endif
        for (; end - out >= 2; out += 2) {
            const std::uint64_t bits = WyRand(state);
            out[0] = static_cast<int>((bits >> 32) * times >> 32);
            out[1] = static_cast<int>((bits & 0xFFFFFFFFu) * times >> 32);
        }
        state_ = state;
        if (out != end) *out = Scale(Next(), n);
    }
    // 0..n-1.
    int Below(int n) {
        return R(*this, n);
    }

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
