#include "RowName.h"
#include "ScriptedRandomSource.h"
#include "dice/ClockRandomSource.h"
#include "dice/Die.h"
#include "dice/DieFace.h"

#include <cmath>
#include <gtest/gtest.h>
#include <set>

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
    EXPECT_GT(seen.size(), 9900u);
}

TEST(DieFace, NamesAndValuesFollowTheStorePictures) {
    EXPECT_EQ(dieFaceName(DieFace::bigone), "bigone");
    EXPECT_EQ(dieFaceName(DieFace::sixdie), "sixdie");
    EXPECT_EQ(dieFaceValue(DieFace::bigsix), 6);
    EXPECT_EQ(dieFaceValue(DieFace::onedie), 1);
    EXPECT_EQ(dieFaceValue(DieFace::threedie), 3);
    EXPECT_TRUE(isLargeDieFace(DieFace::bigsix));
    EXPECT_FALSE(isLargeDieFace(DieFace::onedie));
}

} // namespace
