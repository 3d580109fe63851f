#include "ephemeris/fast_math.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "ephemeris/numerics.hpp"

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
