#include "dice/ClockRandomSource.h"
#include "dice/Die.h"

#include <array>
#include <chrono>
#include <cstddef>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace {

constexpr int rolls = 600'000;

// Upper 1e-7 quantiles of the chi-square distribution (the regularised upper incomplete gamma
// function solved for 1e-7): with the three statistics below a correct generator fails this
// test with a chance below 3e-7.
constexpr double chiSquareLimit5 = 40.86;
constexpr double chiSquareLimit35 = 96.95;

template <std::size_t cells> double chiSquare(const std::array<int, cells>& counts, int total) {
    const double expected = static_cast<double>(total) / cells;
    double sum = 0;
    for (const int count : counts) {
        sum += (count - expected) * (count - expected) / expected;
    }
    return sum;
}

// Pairs thrown as a roll throws them, die1 drawn before die2.
TEST(DiceFairness, EachDieIsUniformAndThePairsAreIndependent) {
    ClockRandomSource random;

    std::array<int, 6> firstDie{};
    std::array<int, 6> secondDie{};
    std::array<int, 36> pairs{};
    for (int roll = 0; roll < rolls; ++roll) {
        const int die1 = throwDie(random);
        const int die2 = throwDie(random);
        ASSERT_TRUE(die1 >= 1 && die1 <= 6 && die2 >= 1 && die2 <= 6);
        ++firstDie[die1 - 1];
        ++secondDie[die2 - 1];
        ++pairs[(die1 - 1) * 6 + die2 - 1];
    }

    EXPECT_LT(chiSquare(firstDie, rolls), chiSquareLimit5);
    EXPECT_LT(chiSquare(secondDie, rolls), chiSquareLimit5);
    EXPECT_LT(chiSquare(pairs, rolls), chiSquareLimit35);
}

// A fresh source, reseeded as a loading table reseeds it.
std::vector<int> diceAfterReseeding() {
    ClockRandomSource random;
    random.reseedFromClock();
    std::vector<int> dice;
    for (int throws = 0; throws < 24; ++throws) {
        dice.push_back(throwDie(random));
    }
    return dice;
}

// Each source is seeded only by the clock, so sources seeded apart must differ. Equal dice by
// chance would take 24 equal throws: 6^-24, about 2e-19.
TEST(DiceFairness, SourcesSeededMillisecondsApartThrowDifferentDice) {
    const std::vector<int> first = diceAfterReseeding();
    std::this_thread::sleep_for(std::chrono::milliseconds(3));
    const std::vector<int> second = diceAfterReseeding();
    EXPECT_NE(first, second);
}

} // namespace
