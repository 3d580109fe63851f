// The half-hourly tables of the Sun and the Moon against the theories they
// are made from, at instants between the nodes over four days around dates
// from 1600 to 2090.
#include "ephemeris/position_tables.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "ephemeris/moon.hpp"
#include "ephemeris/sun.hpp"

namespace hilalix {
namespace {

double AngleApart(double a, long double b) {
    const double d = std::remainder(a - static_cast<double>(b), 2.0 * M_PI);
    return std::fabs(d);
}

// The nodes are Universal instants; the theories are taken at each plus
// Delta T (0.95 h in 622, about a minute today).
TEST(PositionTables, InterpolateTheTheories) {
    struct Case { long double day, deltaTHours; } cases[] = {
        {-109575.5L, 0.0L}, {-466264.5L, 0.95L}, {0.5L, -0.0008L}, {36890.5L, 64.0L / 3600}, {45360.5L, 75.0L / 3600},
        {69400.5L, 0.0L},
    };
    for (const Case& c : cases) {
        const long double day = c.day;
        SCOPED_TRACE(static_cast<double>(day));
        const PositionTables t(day - 1.5L, 4.0L, c.deltaTHours);
        double sun = 0, distance = 0, moon = 0, latitude = 0, parallax = 0;
        for (long double hours = -35.0L; hours < 59.0L; hours += 0.3719L) {
            ASSERT_TRUE(t.Covers(day, hours));
            const SunPositionResult s = SunPosition(day, hours + c.deltaTHours);
            const MoonPositionResult m = MoonPosition(day, hours + c.deltaTHours);
            const TabulatedSun ts = t.Sun(day, hours);
            const TabulatedMoon tm = t.Moon(day, hours);
            sun = std::fmax(sun, AngleApart(ts.longitude, s.SunLongitude));
            distance = std::fmax(distance, std::fabs(ts.distance - static_cast<double>(s.SunDistance)));
            moon = std::fmax(moon, AngleApart(tm.longitude, m.MoonLongitude));
            latitude = std::fmax(latitude, std::fabs(tm.latitude - static_cast<double>(m.MoonLatitude)));
            parallax = std::fmax(parallax, std::fabs(tm.parallax - static_cast<double>(m.MoonParallax)));
        }
        // The theory stops Kepler's equation at a residual of 1e-10: near
        // perihelion and aphelion its longitude jumps by up to that much
        // where the count of steps changes, which a table cannot follow.
        EXPECT_LT(sun, 2e-10);
        EXPECT_LT(distance, 1e-12);
        EXPECT_LT(moon, 1e-11);
        EXPECT_LT(latitude, 1e-11);
        EXPECT_LT(parallax, 1e-12);
    }
}

TEST(PositionTables, CoverTheirSpanOnly) {
    const PositionTables t(100.0L, 4.0L, 0.02L);
    EXPECT_FALSE(t.Covers(100.0L, 0.0L));   // the first interval has no node before it
    EXPECT_TRUE(t.Covers(100.0L, 0.5L));
    EXPECT_TRUE(t.Covers(101.0L, 60.0L));
    EXPECT_FALSE(t.Covers(104.0L, 0.0L));
    EXPECT_FALSE(t.Covers(90.0L, 12.0L));
}

}  // namespace
}  // namespace hilalix
