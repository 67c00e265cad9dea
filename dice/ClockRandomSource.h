#pragma once

#include "dice/RandomSource.h"

#include <cstdint>
#include <random>

// The production source: a Mersenne Twister seeded from the high-resolution clock.
class ClockRandomSource final : public RandomSource {
public:
    ClockRandomSource();

    void reseedFromClock() override;
    float next() override;

    // Seeds the generator from one reading of the clock, in ticks of any length.
    void reseedFromReading(std::int64_t ticks);

    // Maps 32 random bits to [0, 1). Only the top 24 bits are kept, so the result is an exact
    // float k / 2^24 and the largest value, 1 - 2^-24, cannot round up to 1.
    static float unitFromBits(std::uint32_t bits);

private:
    std::mt19937 m_generator;
};
