#include "dice/ClockRandomSource.h"

#include <chrono>

ClockRandomSource::ClockRandomSource() {
    reseedFromClock();
}

void ClockRandomSource::reseedFromClock() {
    reseedFromReading(std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

void ClockRandomSource::reseedFromReading(std::int64_t ticks) {
    const auto bits = static_cast<std::uint64_t>(ticks);
    // Both halves of the clock reading go into the seed, so tables loaded within the same
    // second, or whose readings differ only in the high bits, still get different sequences.
    std::seed_seq seed{static_cast<std::uint32_t>(bits), static_cast<std::uint32_t>(bits >> 32)};
    m_generator.seed(seed);
}

float ClockRandomSource::next() {
    return unitFromBits(static_cast<std::uint32_t>(m_generator()));
}

float ClockRandomSource::unitFromBits(std::uint32_t bits) {
    constexpr float twoToMinus24 = 1.0f / 16777216.0f;
    return static_cast<float>(bits >> 8) * twoToMinus24;
}
