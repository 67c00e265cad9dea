#pragma once

#include "dice/RandomSource.h"

#include <deque>
#include <functional>
#include <initializer_list>

// A random source whose draws throw the die values a test scripted; unscripted draws throw 1.
class ScriptedDice final : public RandomSource {
public:
    void reseedFromClock() override {
        ++reseeds;
        if (onReseed) {
            onReseed();
        }
    }

    float next() override {
        ++draws;
        if (m_values.empty()) {
            return 0;
        }
        const int value = m_values.front();
        m_values.pop_front();
        return static_cast<float>((value - 0.5) / 6);
    }

    void script(std::initializer_list<int> values) { m_values.insert(m_values.end(), values); }

    std::function<void()> onReseed;
    int reseeds = 0;
    int draws = 0;

private:
    std::deque<int> m_values;
};
