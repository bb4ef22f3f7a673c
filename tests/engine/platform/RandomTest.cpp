/*
 * Pins down the random numbers the engine draws, so that a seed gives the same sequence on each
 * platform. The first tests tie Random to the standard 64-bit Mersenne Twister and to exact
 * formulas for range and value. The later ones check bounds, empty ranges and an even spread.
 * Seeds are fixed, so the statistical checks give the same result on each run.
 */
#include "engine/platform/Random.hpp"

#include <array>
#include <climits>
#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>
#include <random>

namespace engine {
namespace {

TEST(Random, TheGeneratorIsTheStandardOne) {
    // The C++ standard fixes this value: the 10000th number of a 64-bit Mersenne
    // Twister seeded with 5489. Any platform that gives another would break replays.
    Random random(5489);
    // Runs 9999 times, so the call after the loop yields the 10000th number.
    for (int i = 1; i < 10000; ++i)
        random.next();
    EXPECT_EQ(random.next(), 9981545732273789042ull);
}

TEST(Random, TheSameSeedGivesTheSameNumbers) {
    Random a(42);
    Random b(7);
    // Reseeding must wipe out the state left by seed 7.
    b.seed(42);
    // Mixing the calls also checks that both sides use up the same count of raw numbers; one extra
    // draw would shift all that follow.
    for (int i = 0; i < 200; ++i) {
        EXPECT_EQ(a.range(100, 2000), b.range(100, 2000));
        EXPECT_EQ(a.value(), b.value());
        const glm::quat qa = a.rotationUniform();
        const glm::quat qb = b.rotationUniform();
        EXPECT_EQ(qa.w, qb.w);
        EXPECT_EQ(qa.x, qb.x);
    }
    Random c(43);
    int same = 0;
    // A new generator, because a has already moved on. Over a million values, 100 pairs should
    // hardly match even once.
    Random d(42);
    for (int i = 0; i < 100; ++i)
        same += c.range(0, 1000000) == d.range(0, 1000000);
    EXPECT_LT(same, 3);
}

TEST(Random, MappingsFollowFromTheRawNumbersAlone) {
    // Our own mappings, spelled out from the standard engine, so no library's
    // distribution can slip in.
    Random random(2024);
    std::mt19937_64 raw(2024);
    for (int i = 0; i < 1000; ++i) {
        // The width is 4 - (-3) = 7, so a raw 9 gives 9 % 7 = 2 and the result -1. The remainder
        // is made signed before -3 is added, or the sum would wrap.
        EXPECT_EQ(random.range(-3, 4), static_cast<int>(-3 + static_cast<std::int64_t>(raw() % 7)));
        // The top 24 bits fit a float exactly. Dividing by 2^24 - 1 makes the largest result
        // exactly 1.
        EXPECT_EQ(random.value(), static_cast<float>(raw() >> 40) / 16777215.0f);
    }
}

TEST(Random, RangeStaysWithinItsBoundsAndReachesEveryValue) {
    Random random(1);
    std::array<int, 7> seen{};
    for (int i = 0; i < 7000; ++i) {
        const int v = random.range(-3, 4);
        ASSERT_GE(v, -3);
        ASSERT_LT(v, 4);
        // Shifts -3..3 to 0..6. The ASSERTs above keep a bad value from indexing outside the
        // array.
        ++seen[static_cast<std::size_t>(v + 3)];
    }
    for (int count : seen) {
        // 7000 draws over 7 values average 1000 each, and chance moves a count by about 30, so 150
        // either way is generous.
        EXPECT_GT(count, 850);
        EXPECT_LT(count, 1150);
    }
    for (int i = 0; i < 1000; ++i) {
        const int v = random.range(100, 2000);
        EXPECT_GE(v, 100);
        EXPECT_LE(v, 1999);
        // The width of this range is 2^32 - 1, which overflows an int.
        EXPECT_LT(random.range(INT_MIN, INT_MAX), INT_MAX);
    }
}

// Equal or reversed bounds leave no value to choose and a remainder by zero must not happen, so
// the minimum comes back.
TEST(Random, AnEmptyRangeGivesItsMinimum) {
    Random random(1);
    EXPECT_EQ(random.range(5, 5), 5);
    EXPECT_EQ(random.range(5, 4), 5);
    EXPECT_EQ(random.range(9, 10), 9);
}

TEST(Random, ValueLiesInTheUnitInterval) {
    Random random(3);
    double sum = 0;
    for (int i = 0; i < 10000; ++i) {
        const float v = random.value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        sum += v;
    }
    EXPECT_NEAR(sum / 10000, 0.5, 0.01);
}

TEST(Random, RotationsAreUnitAndSpreadEvenly) {
    // For rotations drawn evenly, each quaternion component squared averages 1/4 and
    // a turned axis points nowhere in particular.
    Random random(11);
    constexpr int kSamples = 40000;
    glm::dvec4 squares(0);
    glm::dvec3 turnedAxis(0);
    for (int i = 0; i < kSamples; ++i) {
        const glm::quat q = random.rotationUniform();
        ASSERT_NEAR(glm::length(q), 1.0f, 1e-5f);
        squares += glm::dvec4(q.w * q.w, q.x * q.x, q.y * q.y, q.z * q.z);
        // Summed in double, so that 40000 additions do not lose the small differences being
        // measured.
        turnedAxis += glm::dvec3(q * glm::vec3(0, 0, 1));
    }
    for (int c = 0; c < 4; ++c)
        EXPECT_NEAR(squares[c] / kSamples, 0.25, 0.01) << c;
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(turnedAxis[c] / kSamples, 0.0, 0.02) << c;
}

} // namespace
} // namespace engine
