#include "RowName.h"
#include "ScriptedRandomSource.h"
#include "dice/ClockRandomSource.h"
#include "dice/Die.h"
#include "dice/DieFace.h"

#include <chrono>
#include <cmath>
#include <gtest/gtest.h>
#include <set>
#include <thread>
#include <vector>

namespace {

struct Throw {
    const char* name;
    float r;
    int die;
    friend void PrintTo(const Throw& row, std::ostream* os) { *os << row.name; }
};

class ThrowDie : public ::testing::TestWithParam<Throw> {};

TEST_P(ThrowDie, IsTheWholePartOfSixRPlusOne) {
    ScriptedRandomSource random;
    random.script(GetParam().r);
    EXPECT_EQ(throwDie(random), GetParam().die);
}

// A draw of 0.5 gives 6 * 0.5 + 1 = 4, and the largest draws must give 6, never 7. The row just
// below a sixth is sensitive to precision: 6r is 1 - 2^-24, and adding 1 in float would round to 2
// and throw the wrong die.
INSTANTIATE_TEST_SUITE_P(
    Draws, ThrowDie,
    ::testing::Values(Throw{"zero", 0.0f, 1}, Throw{"half", 0.5f, 4},
                      Throw{"just_below_a_sixth", std::nextafter(1.0f / 6, 0.0f), 1},
                      Throw{"largest_below_one", std::nextafter(1.0f, 0.0f), 6},
                      Throw{"largest_the_source_returns", ClockRandomSource::unitFromBits(~0u), 6}),
    RowName{});

// The conversion keeps 24 bits, so even all bits set stays below 1.
TEST(ClockRandomSource, UnitFromBitsSpansZeroToJustBelowOne) {
    EXPECT_EQ(ClockRandomSource::unitFromBits(0), 0.0f);
    // 16777216 is 2^24, so this is the largest float below 1. Converting 32 set bits straight to
    // float would round up and reach 1 after scaling.
    EXPECT_EQ(ClockRandomSource::unitFromBits(~0u), 1.0f - 1.0f / 16777216.0f);
    EXPECT_LT(ClockRandomSource::unitFromBits(~0u), 1.0f);
}

TEST(ClockRandomSource, DrawsLieInTheUnitRangeAndVary) {
    ClockRandomSource random;
    std::set<float> seen;
    for (int i = 0; i < 10000; ++i) {
        const float r = random.next();
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
        seen.insert(r);
    }
    // Some repeats are expected: 10000 draws among 2^24 values give about three coinciding pairs,
    // so the bound leaves ample room yet catches a stuck source.
    EXPECT_GT(seen.size(), 9900u);
}

std::vector<float> drawsAfterReading(std::int64_t ticks) {
    ClockRandomSource random;
    random.reseedFromReading(ticks);
    // Eight draws are compared together, since a single one could coincide by chance for two
    // different seeds.
    std::vector<float> draws(8);
    for (float& draw : draws) {
        draw = random.next();
    }
    return draws;
}

// The whole reading seeds the dice: two readings 2^32 ticks apart (4.3 s of nanoseconds) must
// not give the same game.
TEST(ClockRandomSource, EveryBitOfTheReadingChangesTheDraws) {
    constexpr std::int64_t reading = 0x0123'4567'89ab'cdefLL;
    // Equal readings must repeat the draws; without this, the inequalities below would also hold
    // for a source that ignored its reading.
    EXPECT_EQ(drawsAfterReading(reading), drawsAfterReading(reading));
    // Bits 31 and 32 lie on either side of the 32-bit boundary, where a seed cut to half its width
    // would lose the reading. Bit 62 is the highest below the sign bit.
    for (const int bit : {0, 31, 32, 40, 62}) {
        SCOPED_TRACE(bit);
        EXPECT_NE(drawsAfterReading(reading),
                  drawsAfterReading(reading ^ (std::int64_t{1} << bit)));
    }
}

std::vector<int> throwsOf(ClockRandomSource& random) {
    std::vector<int> throws(200);
    for (int& die : throws) {
        die = throwDie(random);
    }
    return throws;
}

// Two programs started a moment apart must not throw the same dice: each source is seeded from
// the clock as it is made, to the clock's full resolution. The second is made once the clock
// has moved on from the first, a few microseconds later; 200 throws of different seeds agree by
// chance with odds of 6^-200.
TEST(ClockRandomSource, SourcesMadeAMomentApartThrowDifferentDice) {
    using Clock = std::chrono::high_resolution_clock;
    ClockRandomSource first;
    const auto firstMade = Clock::now();
    while (Clock::now() == firstMade) {
        std::this_thread::sleep_for(std::chrono::microseconds(10));
    }
    ClockRandomSource second;
    EXPECT_NE(throwsOf(first), throwsOf(second));
}

struct ValueFaces {
    const char* name;
    int value;
    DieFace large;
    DieFace small;
    friend void PrintTo(const ValueFaces& row, std::ostream* os) { *os << row.name; }
};

class DieFaceOfValue : public ::testing::TestWithParam<ValueFaces> {};

// Each value has its own large and small store picture, and each picture shows its value.
TEST_P(DieFaceOfValue, MapsBothWays) {
    const auto& row = GetParam();
    EXPECT_EQ(largeDieFace(row.value), row.large);
    EXPECT_EQ(smallDieFace(row.value), row.small);
    EXPECT_EQ(dieFaceValue(row.large), row.value);
    EXPECT_EQ(dieFaceValue(row.small), row.value);
    // Both pictures give the same value, so the size test is what tells them apart.
    EXPECT_TRUE(isLargeDieFace(row.large));
    EXPECT_FALSE(isLargeDieFace(row.small));
}

INSTANTIATE_TEST_SUITE_P(
    Values, DieFaceOfValue,
    ::testing::Values(ValueFaces{"one", 1, DieFace::bigone, DieFace::onedie},
                      ValueFaces{"two", 2, DieFace::bigtwo, DieFace::twodie},
                      ValueFaces{"three", 3, DieFace::bigthree, DieFace::threedie},
                      ValueFaces{"four", 4, DieFace::bigfour, DieFace::fourdie},
                      ValueFaces{"five", 5, DieFace::bigfive, DieFace::fivedie},
                      ValueFaces{"six", 6, DieFace::bigsix, DieFace::sixdie}),
    RowName{});

TEST(DieFace, NamesFollowTheStorePictures) {
    EXPECT_EQ(dieFaceName(DieFace::bigone), "bigone");
    EXPECT_EQ(dieFaceName(DieFace::sixdie), "sixdie");
}

} // namespace
