#pragma once

// The program's one pseudo-random sequence.
class RandomSource {
public:
    virtual ~RandomSource() = default;

    // Starts a new sequence from the clock; the game never chooses a seed.
    virtual void reseedFromClock() = 0;

    // The next number r of the sequence, 0 <= r < 1.
    virtual float next() = 0;
};
