/*
 * Tests the six-byte real format through its three ways in: the byte codec (EncodeReal6 and
 * DecodeReal6), the rounding function RoundToReal6 and the Real6 type. Known values fix the byte
 * layout, and further tests cover ties, both ends of the range, infinities and NaN. A long sweep
 * then holds the rounding function to the codec's result, so a change to one must be matched in
 * the other.
 */
#include "common/real6.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace hilalix {
namespace {

TEST(Real6, EncodesKnownValues) {
    struct Case { long double value; Real6Bytes bytes; };
    // The first byte is the exponent plus 129, the top bit of the last byte is the sign, and the
    // leading 1 of the fraction is not stored. 10 is 1.25 * 2^3: 129 + 3 = 0x84, and 0.25 of 128
    // is 0x20. Zero is six zero bytes.
    const Case cases[] = {
        {10.0L, {0x84, 0, 0, 0, 0, 0x20}},
        {1.0L, {0x81, 0, 0, 0, 0, 0}},
        {-1.0L, {0x81, 0, 0, 0, 0, 0x80}},
        {0.5L, {0x80, 0, 0, 0, 0, 0}},
        {0.0L, {0, 0, 0, 0, 0, 0}},
        {-2.5L, {0x82, 0, 0, 0, 0, 0xA0}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EncodeReal6(c.value), c.bytes) << static_cast<double>(c.value);
        EXPECT_EQ(DecodeReal6(c.bytes), c.value);
    }
}

TEST(Real6, RoundsToThirtyNineFractionBits) {
    const long double x = 0.2L;
    const long double r = RoundToReal6(x);
    EXPECT_NEAR(static_cast<double>(r), 0.2, 1e-12);
    EXPECT_EQ(RoundToReal6(r), r);                    // stable once stored
    EXPECT_EQ(DecodeReal6(EncodeReal6(r)), r);
    // Half-way between two representable values goes to the even one.
    const long double ulp = std::ldexp(1.0L, -39);
    // 1 + ulp/2 lies between 1 and 1 + ulp and goes down; 1 + 3 ulp/2 lies between 1 + ulp and 1 +
    // 2 ulp and goes up.
    EXPECT_EQ(RoundToReal6(1.0L + ulp / 2), 1.0L);
    EXPECT_EQ(RoundToReal6(1.0L + 3 * ulp / 2), 1.0L + 2 * ulp);
}

TEST(Real6, OutOfRangeValuesSaturateOrVanish) {
    EXPECT_EQ(RoundToReal6(1e-60L), 0.0L);
    EXPECT_GT(RoundToReal6(1e60L), 1e38L);
    EXPECT_EQ(EncodeReal6(1e60L)[0], 255);
}

TEST(Real6, InfinitiesSaturateAndNaNStoresAsZero) {
    const long double inf = std::numeric_limits<long double>::infinity();
    const Real6Bytes largest = EncodeReal6(1e60L);
    struct Case {
        const char* name;
        long double x;
        Real6Bytes bytes;
    };
    Real6Bytes negativeLargest = largest;
    // The negative counterpart differs in the sign bit alone.
    negativeLargest[5] |= 0x80;
    const Case cases[] = {
        {"+inf", inf, largest},
        {"-inf", -inf, negativeLargest},
        {"NaN", std::numeric_limits<long double>::quiet_NaN(), Real6Bytes{}},
        {"-NaN", -std::numeric_limits<long double>::quiet_NaN(), Real6Bytes{}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(EncodeReal6(c.x), c.bytes);
        EXPECT_EQ(RoundToReal6(c.x), DecodeReal6(c.bytes));
        EXPECT_EQ(Real6(c.x).Value(), DecodeReal6(c.bytes));
    }
    EXPECT_TRUE(std::isfinite(RoundToReal6(inf)));
    // The largest value is just under 2^127, about 1.7014e38.
    EXPECT_GT(RoundToReal6(inf), 1.7e38L);
    EXPECT_LT(RoundToReal6(-inf), -1.7e38L);
}

}  // namespace
}  // namespace hilalix

namespace hilalix {
namespace {

// The fast rounding path must agree with the byte codec everywhere.
TEST(Real6, FastRoundingAgreesWithCodec) {
    long double x = 1.0e-38L;
    unsigned seed = 12345;
    for (int i = 0; i < 200000; ++i) {
        // The generator starts from a fixed seed and wraps as unsigned arithmetic, so a failure
        // repeats on every run. Its lowest bit alternates, and so does the sign of v.
        seed = seed * 1103515245u + 12345u;
        const long double v = x * (1.0L + (seed % 100000) / 7919.0L) * ((seed & 1) ? -1 : 1);
        ASSERT_EQ(RoundToReal6(v), DecodeReal6(EncodeReal6(v))) << static_cast<double>(v);
        // 200000 steps take x from 1e-38 to about 88.
        x *= 1.00046L;
    }
    const long double carry = 2.0L - std::ldexp(1.0L, -45);  // rounds up into the next power of two
    EXPECT_EQ(RoundToReal6(carry), 2.0L);
}

}  // namespace
}  // namespace hilalix
