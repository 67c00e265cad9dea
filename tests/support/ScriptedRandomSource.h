#pragma once

#include "dice/RandomSource.h"

#include <deque>
#include <functional>
#include <initializer_list>

// A random source that returns the numbers a test scripted, in order. A draw past the script
// returns 0 (a die of 1) and calls onOverdraw, so each test framework can report it its way.
class ScriptedRandomSource final : public RandomSource {
public:
    void reseedFromClock() override {
        ++reseeds;
        if (onReseed) {
            onReseed();
        }
    }

    float next() override {
        ++draws;
        if (m_numbers.empty()) {
            if (onOverdraw) {
                onOverdraw();
            }
            return 0;
        }
        const float r = m_numbers.front();
        m_numbers.pop_front();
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

    std::function<void()> onReseed;
    std::function<void()> onOverdraw;
    int reseeds = 0;
    int draws = 0;

private:
    std::deque<float> m_numbers;
};
