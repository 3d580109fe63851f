#include "ephemeris/fast_math.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "common/numerics.hpp"

namespace hilalix {
namespace {

// Agreement with the C library's long double functions to double precision
// (a few units of 2^-53 relative to the argument's size), across the ranges
// the ephemeris uses and beyond.
TEST(SinCos, MatchesTheLibrary) {
    const long double ulp = std::numeric_limits<double>::epsilon();
    struct Range {
        long double from, to, step;
    };
    const Range ranges[] = {
        {-7.0L, 7.0L, 0.000731L},   // one turn either way, dense
        {-0.001L, 0.001L, 1.3e-7L}, // tiny arguments
        {-3000.0L, 3000.0L, 0.917L},
        {9.9e5L, 1.001e6L, 7.31L},  // across the fallback limit
    };
    for (const Range& r : ranges) {
        long double worst = 0;
        for (long double x = r.from; x < r.to; x += r.step) {
            const SinCosValue v = SinCos(x);
            // Absolute error relative to the size of the argument's reduction.
            const long double scale = std::fmax(1.0L, std::fabs(x)) * ulp;
            worst = std::fmax(worst, std::fabs(v.sin - std::sin(x)) / scale);
            worst = std::fmax(worst, std::fabs(v.cos - std::cos(x)) / scale);
        }
        EXPECT_LT(worst, 4.0L) << r.from;
    }
}

TEST(SinCos, SpecialValues) {
    EXPECT_EQ(SinCos(0.0L).sin, 0.0L);
    EXPECT_EQ(SinCos(0.0L).cos, 1.0L);
    EXPECT_TRUE(std::isnan(SinCos(std::numeric_limits<long double>::quiet_NaN()).sin));
    EXPECT_TRUE(std::isnan(SinCos(std::numeric_limits<long double>::infinity()).cos));
    EXPECT_GT(FastTan(1.5707963267948966192L), 1e15L);
    EXPECT_NEAR(FastTan(0.7853981633974483096L), 1.0L, 4e-16L);
}

// The double-precision inverse functions against the long double ones:
// within a few units of 2^-53 (of pi for the inverse cosine), and exactly
// the same at the guarded and saturated arguments.
TEST(FastInverseTrigonometry, MatchesTheLongDoubleFunctions) {
    const long double ulp = std::numeric_limits<double>::epsilon();
    long double worst = 0;
    for (long double x = -1.0009L; x < 1.001L; x += 0.0000731L) {
        worst = std::fmax(worst, std::fabs(FastArcCos(x) - ArcCos(x)) / (kPi * ulp));
        worst = std::fmax(worst, std::fabs(FastArcSin(x) - ArcSin(x)) / ulp);
    }
    for (long double x = -3000.0L; x < 3000.0L; x += 0.0917L) {
        worst = std::fmax(worst, std::fabs(FastAtan(x) - std::atan(x)) / ulp);
    }
    EXPECT_LT(worst, 4.0L);

    const long double exact[] = {0.0L, 1.0L, -1.0L, 1.0000001L, -1.0000001L};
    for (long double x : exact) {
        EXPECT_EQ(FastArcCos(x), ArcCos(x)) << x;
        EXPECT_EQ(FastArcSin(x), ArcSin(x)) << x;
    }
    EXPECT_NEAR(FastAtan(std::numeric_limits<long double>::infinity()), kPi / 2.0L, 1e-16L);
    EXPECT_NEAR(FastAtan(std::numeric_limits<long double>::max()), kPi / 2.0L, 1e-16L);
    EXPECT_TRUE(std::isnan(FastAtan(std::numeric_limits<long double>::quiet_NaN())));
}

TEST(FastIntegerParts, AgreeWithTheNumericHelpers) {
    const long double xs[] = {0.0L, 2.7L, -2.7L, -3.0L, 3.0L, 1e-30L, -1e-30L, 123456.999L, -98765.5L,
                              4e9L, -4e9L, std::numeric_limits<long double>::quiet_NaN()};
    for (long double x : xs) {
        EXPECT_EQ(FloorIntValue(x), static_cast<long double>(FloorInt(x))) << x;
        EXPECT_EQ(TruncIntValue(x), static_cast<long double>(TruncInt(x))) << x;
    }
}

}  // namespace
}  // namespace hilalix
