#include "time/delta_t.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "time/calendar.hpp"

namespace hilalix {
namespace {

// The 1800-1987 polynomials are fits good to about a second: compare them
// with observed values of Delta T at the start of a few years.
TEST(DeltaT, PolynomialsFollowObservedValues) {
    struct Case { std::int16_t year; long double observedSeconds; };
    const Case cases[] = {{1800, 13.7L}, {1850, 7.1L}, {1870, 1.6L}, {1900, -2.7L},
                          {1920, 21.2L}, {1940, 24.3L}, {1960, 33.1L}, {1980, 50.5L}};
    for (const Case& c : cases) {
        EXPECT_NEAR(static_cast<double>(DeltaT(c.year, 1, 1) * 3600), static_cast<double>(c.observedSeconds), 1.5)
            << c.year;
    }
}

TEST(DeltaT, TableAndFormulas) {
    // The 1900-1987 polynomial written out term by term, T from 1900 January 1.
    const long double t = (DayNumberFromDate(1950, 6, 15) - DayNumberFromDate(1900, 1, 1.0L)) / 36525.0L;
    const long double c[] = {-0.00002L, 0.000297L, 0.025184L, -0.181133L, 0.553040L, -0.861938L, 0.677066L, -0.212591L};
    long double days1950 = 0;
    for (int i = 0; i < 8; ++i) days1950 += c[i] * std::pow(t, static_cast<long double>(i));

    struct Case { std::int16_t year, month, day; long double seconds, tolerance; };
    const Case cases[] = {
        {2000, 1, 1, 65.53L, 1e-7L},   {2000, 12, 31, 65.53L, 1e-7L}, {2050, 6, 1, 75, 1e-7L},
        {2011, 1, 1, 75, 1e-7L},       {2010, 1, 1, 75, 1e-7L},       {1988, 3, 3, 56.05L, 1e-7L},
        {1950, 6, 15, days1950 * 86400, 1e-6L},
        {1950, 6, 15, 29.1L, 0.5L},    // within half a second of the observed value
        {1620, 1, 1, 124, 1e-7L},      {1683, 5, 5, 13.5L, 1e-7L},    {1799, 12, 31, 14, 1e-7L},
        {1800, 1, 1, 13.7L, 0.5L},     // 1800-1899 polynomial, near the observed value
        {1900, 1, 1, -1.73L, 0.1L},
        // Before 1620: parabolas in centuries from 2000 January 1.
        {1600, 1, 1, 50.6L + 67.5L * -4 + 22.5L * 16, 0.01L},
        {500, 1, 1, 2715.6L + 573.36L * -15 + 46.5L * 225, 0.5L},  // T is -14.9995 (Julian dates)
    };
    for (const Case& k : cases) {
        const long double hours = DeltaT(k.year, k.month, k.day);
        EXPECT_NEAR(static_cast<double>(hours * 3600), static_cast<double>(k.seconds), static_cast<double>(k.tolerance))
            << k.year << "-" << k.month << "-" << k.day;
    }
}

}  // namespace
}  // namespace hilalix
