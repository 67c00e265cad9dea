#pragma once

#include "FuzzBytes.h"
#include "dice/RandomSource.h"

#include <cmath>

// Draws the dice from the fuzzer's bytes, so the fuzzer chooses every roll.
class ByteRandomSource final : public RandomSource {
public:
    explicit ByteRandomSource(FuzzBytes& bytes) : m_bytes(bytes) {}

    void reseedFromClock() override {}

    // One byte a draw: b / 256, except that 255 gives the largest float below 1, the draw
    // closest to throwing a 7.
    float next() override {
        ++draws;
        const auto byte = m_bytes.next();
        return byte == 255 ? std::nextafter(1.0f, 0.0f) : static_cast<float>(byte) / 256.0f;
    }

    int draws = 0;

private:
    FuzzBytes& m_bytes;
};
