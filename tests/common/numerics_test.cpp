/*
 * Pins down the numeric helpers at the inputs where they are easiest to get wrong: ties, exact
 * integers, signs, values beyond 32 bits, NaN and infinity. Most tests walk a table of inputs and
 * expected results. Where a result is rounded, it is compared as a double with a small tolerance;
 * integers and special points must match exactly.
 */
#include "common/numerics.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace hilalix {
namespace {

// For negative input FloorInt is TruncInt less one, even for whole numbers: -2.7 gives -3, but
// -3.0 gives -4. Values beyond 32 bits stop at the ends, where TruncInt ends at -2147483647 and
// FloorInt one lower. NaN gives 0.
TEST(Numerics, IntegerParts) {
    struct Case { long double x; std::int32_t floorInt, truncInt; };
    const Case cases[] = {
        {2.7L, 2, 2}, {-2.7L, -3, -2}, {-3.0L, -4, -3}, {0.0L, 0, 0}, {3.0L, 3, 3},
        {-0.1L, -1, 0}, {1e12L, 2147483647, 2147483647}, {-1e12L, -2147483647 - 1, -2147483647},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FloorInt(c.x), c.floorInt) << c.x;
        EXPECT_EQ(TruncInt(c.x), c.truncInt) << c.x;
    }
    EXPECT_EQ(FloorInt(std::numeric_limits<long double>::quiet_NaN()), 0);
}

TEST(Numerics, NearestIntHalvesToEven) {
    struct Case { long double x; std::int32_t nearest; };
    const Case cases[] = {
        {0.5L, 0}, {1.5L, 2}, {2.5L, 2}, {-0.5L, 0}, {-1.5L, -2}, {-2.5L, -2}, {2.4999999999999999999L, 2},
        {-7.5000000000000001L, -8}, {1e12L, 2147483647}, {-1e12L, -2147483647 - 1}, {1e30L, 2147483647},
    };
    for (const Case& c : cases) EXPECT_EQ(NearestInt(c.x), c.nearest) << c.x;
    EXPECT_EQ(NearestInt(std::numeric_limits<long double>::quiet_NaN()), 0);
    // As the library's rounding in the default mode, for arguments of every size.
    for (long double x = 1e-3L; x < 3e9L; x *= 1.0137L) {
        // x grows by 1.37 percent a step from 0.001 to 3e9, past the 32-bit limit, so both signs
        // also reach the saturated ends.
        for (long double y : {x, -x, x + 0.5L, -x - 0.5L}) {
            const long double n = std::nearbyint(y);
            // The limits are compared before the cast, since casting a value that does not fit is
            // undefined.
            const std::int32_t expected = n >= 2147483647.0L ? 2147483647 : n <= -2147483648.0L ? -2147483647 - 1
                                                                                             : static_cast<std::int32_t>(n);
            ASSERT_EQ(NearestInt(y), expected) << y;
        }
    }
}

TEST(Numerics, ReduceAngle) {
    struct Case { long double x, range, expected; };
    const Case cases[] = {
        {-30, 360, 330}, {720, 360, 0}, {1080.5L, 360, 0.5L}, {359.999L, 360, 359.999L},
        {-360, 360, 0}, {-1e-30L, 360, 0}  /* 360 - 1e-30 rounds to 360, which wraps */, {7 * kPi, kTwoPi, kPi},
        {481267.88123421L * 20, 360, std::fmod(481267.88123421L * 20, 360.0L)},
        {-1e25L, 360, 360 + std::fmod(-1e25L, 360.0L)},
    };
    for (const Case& c : cases) {
        // The tolerance alone would accept -1e-13 for 0, so the two bounds below also hold the
        // result to 0 <= r < range.
        const long double r = ReduceAngle(c.x, 0, c.range);
        EXPECT_NEAR(static_cast<double>(r), static_cast<double>(c.expected), 1e-12) << c.x;
        EXPECT_GE(r, 0.0L);
        EXPECT_LT(r, c.range);
    }
    // Inputs that would never reduce come back unchanged instead of hanging.
    EXPECT_TRUE(std::isnan(ReduceAngle(std::numeric_limits<long double>::quiet_NaN(), 0, 360)));
    EXPECT_TRUE(std::isinf(ReduceAngle(std::numeric_limits<long double>::infinity(), 0, 360)));
    // A range of zero offers no step to reduce by, so the input comes back.
    EXPECT_EQ(ReduceAngle(5, 0, 0), 5);
    EXPECT_TRUE(std::isfinite(ReduceAngle(0.2L, 0.5L, 1)));  // a window narrower than range: no hang
}

TEST(Numerics, FullCircleAngle) {
    struct Case { long double y, x, expected; };
    const Case cases[] = {
        {-1, 1, 7 * kPi / 4}, {1, -1, 3 * kPi / 4}, {-1, -1, 5 * kPi / 4}, {1, 1, kPi / 4},
        {0, 1, 0}, {0, -1, kPi}, {1, 0, kPi / 2}, {-1, 0, 3 * kPi / 2},
    };
    for (const Case& c : cases) {
        // The quotient loses the quadrant: -1/-1 gives the same pi/4 as 1/1, and the signs of y
        // and x must turn it into 5 pi/4. With x = 0 the quotient is infinite and atan gives plus
        // or minus pi/2.
        const long double a = std::atan(c.y / c.x);
        EXPECT_NEAR(static_cast<double>(FullCircleAngle(a, c.y, c.x)), static_cast<double>(c.expected), 1e-15)
            << c.y << "," << c.x;
    }
}

TEST(Numerics, InverseTrigonometry) {
    EXPECT_EQ(ArcCos(0), kPi / 2);
    struct Case { long double x, arcCos, arcSin; };
    // Arguments just outside -1..1, as rounding can produce, must give the value at the nearer
    // end, where the standard functions return NaN.
    const Case cases[] = {
        {1, 0, kPi / 2}, {-1, kPi, -kPi / 2}, {0.5L, kPi / 3, kPi / 6}, {-0.5L, 2 * kPi / 3, -kPi / 6},
        {1.0000001L, 0, kPi / 2}, {-1.0000001L, kPi, -kPi / 2}, {0, kPi / 2, 0},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(static_cast<double>(ArcCos(c.x)), static_cast<double>(c.arcCos), 1e-15) << c.x;
        EXPECT_NEAR(static_cast<double>(ArcSin(c.x)), static_cast<double>(c.arcSin), 1e-15) << c.x;
    }
    EXPECT_EQ(ArcSin(1), kPi / 2);
}

TEST(Numerics, TanAndSign) {
    // Zero counts as positive, so the result can be used as a factor without wiping out a product.
    EXPECT_EQ(Sign(0), 1);
    EXPECT_EQ(Sign(-1e-300L), -1);
    EXPECT_NEAR(static_cast<double>(Tan(kPi / 4)), 1.0, 1e-18);
    // Near pi/2 the cosine is tiny but not zero: the ordinary quotient.
    EXPECT_GT(std::fabs(Tan(kPi / 2)), 1e18L);
    EXPECT_TRUE(std::isfinite(Tan(kPi / 2)));
    EXPECT_EQ(Cube(-3), -27);
}

}  // namespace
}  // namespace hilalix
