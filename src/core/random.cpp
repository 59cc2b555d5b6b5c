#include "core/random.h"

#include <chrono>

namespace hana {

ClockRandom::ClockRandom() {
    Reseed();
}

void ClockRandom::Reseed() {
    // Mixed with a device draw so that two reseeds within one clock tick still differ.
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    std::random_device device;
    engine_.seed(static_cast<std::uint64_t>(ticks) ^ (std::uint64_t{device()} << 32));
}

double ClockRandom::Next() {
    return std::generate_canonical<double, 53>(engine_);
}

}  // namespace hana
