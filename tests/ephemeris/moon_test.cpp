#include "ephemeris/moon.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "common/numerics.hpp"
#include "ephemeris/sun.hpp"
#include "ephemeris_fixture.hpp"
#include "time/calendar.hpp"

namespace hilalix {
namespace {

using test::AngleDifference;
using test::kRadToDeg;

TEST(MoonPosition, WorkedValuesOfJanuary2000) {
    struct Case {
        const char* what;
        std::int16_t day;
        long double hours;
        long double longitude, latitude, elongation, distanceKm;
        long double latitudeTolerance, distanceTolerance;
    };
    const Case cases[] = {
        {"new moon", 6, 18.0L + 14.0L / 60.0L, 285.73L, 1.63L, 0.01L, 404700.0L, 0.005L, 100.0L},
        {"full moon", 21, 4.0L + 40.0L / 60.0L, 120.43L, -0.30L, 180.02L, 360760.0L, 0.005L, 100.0L},
    };
    for (const Case& c : cases) {
        const long double dn = DayNumberFromDate(2000, 1, c.day);
        const MoonPositionResult m = MoonPosition(dn, c.hours);
        const SunPositionResult s = SunPosition(dn, c.hours);
        EXPECT_NEAR(m.MoonLongitude * kRadToDeg, c.longitude, 0.005L) << c.what;
        EXPECT_NEAR(m.MoonLatitude * kRadToDeg, c.latitude, c.latitudeTolerance) << c.what;
        // The plain difference of the two longitudes, not folded.
        EXPECT_NEAR(std::fabs(m.MoonLongitude - s.SunLongitude) * kRadToDeg, c.elongation, 0.005L) << c.what;
        EXPECT_NEAR(m.MoonDistanceKm, c.distanceKm, c.distanceTolerance) << c.what;
    }
}

TEST(MoonPosition, StaysWithinTheLunarRanges) {
    // Hourly-ish samples over centuries either side of 1900 (negative and
    // positive day counts): longitude in one turn, latitude below 5.3
    // degrees, parallax 0.90..1.03 degrees, distance 355 000..407 000 km.
    for (long double dn = -200000.0L; dn < 80000.0L; dn += 3.137L) {
        const MoonPositionResult m = MoonPosition(dn, 5.25L);
        ASSERT_GE(m.MoonLongitude, 0.0L) << dn;
        ASSERT_LT(m.MoonLongitude, kTwoPi) << dn;
        ASSERT_LT(std::fabs(m.MoonLatitude * kRadToDeg), 5.35L) << dn;
        ASSERT_GT(m.MoonParallax * kRadToDeg, 0.895L) << dn;
        ASSERT_LT(m.MoonParallax * kRadToDeg, 1.03L) << dn;
        ASSERT_GT(m.MoonDistanceKm, 355000.0L) << dn;
        ASSERT_LT(m.MoonDistanceKm, 407500.0L) << dn;
    }
}

TEST(MoonPosition, OperationLeavesEveryResult) {
    Program p;
    MoonPosition(p, 36530.5L, 18.25L);
    const MoonPositionResult m = MoonPosition(36530.5L, 18.25L);
    EXPECT_EQ(p.eph.MoonLongitude, m.MoonLongitude);
    EXPECT_EQ(p.eph.MoonLatitude, m.MoonLatitude);
    EXPECT_EQ(p.eph.MoonParallax, m.MoonParallax);
    EXPECT_EQ(static_cast<long double>(p.eph.MoonDistanceKm), RoundToReal6(m.MoonDistanceKm));
    EXPECT_EQ(p.eph.SunMeanAnomaly, m.SunMeanAnomaly);
    EXPECT_EQ(p.eph.MoonMeanAnomaly, m.MoonMeanAnomaly);
}

}  // namespace
}  // namespace hilalix
