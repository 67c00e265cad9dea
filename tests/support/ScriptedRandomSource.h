#pragma once

#include "dice/RandomSource.h"

#include <deque>
#include <gtest/gtest.h>
#include <initializer_list>

// A random source that returns the numbers a test scripted, in order.
class ScriptedRandomSource final : public RandomSource {
public:
    void reseedFromClock() override { ++reseeds; }

    float next() override {
        if (m_numbers.empty()) {
            ADD_FAILURE() << "the game drew more numbers than the test scripted";
            return 0;
        }
        const float r = m_numbers.front();
        m_numbers.pop_front();
        ++draws;
        return r;
    }

    void script(float r) { m_numbers.push_back(r); }

    // Scripts the numbers that throw these die values, in order.
    void scriptDice(std::initializer_list<int> values) {
        for (const int value : values) {
            script(static_cast<float>((value - 0.5) / 6));
        }
    }

    bool exhausted() const { return m_numbers.empty(); }

    int reseeds = 0;
    int draws = 0;

private:
    std::deque<float> m_numbers;
};
