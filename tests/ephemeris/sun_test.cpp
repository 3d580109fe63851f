#include "ephemeris/sun.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "common/numerics.hpp"
#include "ephemeris/coordinates.hpp"
#include "ephemeris_fixture.hpp"
#include "time/calendar.hpp"

namespace hilalix {
namespace {

using test::kRadToDeg;

TEST(SunPosition, WorkedValueAtJ2000) {
    const SunPositionResult s = SunPosition(36524.5L, 12.0L);
    EXPECT_NEAR(s.SunLongitude * kRadToDeg, 280.377L, 0.001L);
    EXPECT_NEAR(s.SunDistance, 0.98332L, 0.000005L);
}

TEST(SunPosition, LongitudeStaysInOneTurn) {
    // Before 1900 (negative T) and across many years, the reduction of the
    // longitude must keep it in [0, 2 pi).
    for (long double dn = -150000.0L; dn < 75000.0L; dn += 997.37L) {
        for (long double hours : {0.0L, 7.5L, 23.99L}) {
            const SunPositionResult s = SunPosition(dn, hours);
            ASSERT_GE(s.SunLongitude, 0.0L) << dn;
            ASSERT_LT(s.SunLongitude, kTwoPi) << dn;
            ASSERT_NEAR(s.SunDistance, 1.0L, 0.0175L) << dn;
        }
    }
}

TEST(SolveKepler, CircularOrbitAndConvergence) {
    struct Case {
        long double M, e;
    };
    const Case cases[] = {{0.5L, 0.0L},  {4.0L, 0.0L},   {-1.0L, 0.0L},   {7.0L, 0.0L},
                          {1.0L, 0.0167L}, {3.0L, 0.0167L}, {6.2L, 0.0167L}, {2.0L, 0.9L}};
    for (const Case& c : cases) {
        const KeplerResult k = SolveKepler(c.M, c.e);
        const long double reduced = c.M - kTwoPi * std::floor(c.M / kTwoPi);
        EXPECT_LT(k.iterations, kKeplerIterationCap);
        EXPECT_NEAR(k.SunEccentricAnomaly - c.e * std::sin(k.SunEccentricAnomaly), reduced, 1e-10L);
        if (c.e == 0.0L) {
            EXPECT_NEAR(k.SunEccentricAnomaly, reduced, 1e-15L);
            // The principal arctangent: v = E below pi, E - 2 pi above.
            const long double v = reduced < kPi ? reduced : reduced - kTwoPi;
            EXPECT_NEAR(k.SunTrueAnomaly, v, 1e-15L);
        }
    }
}

TEST(SolveKepler, StopsAtTheCapWhenNewtonCannotConverge) {
    // An eccentricity near 1 at M just above 0 makes Newton's steps wander;
    // the cap ends the loop whatever happens.
    const KeplerResult k = SolveKepler(1e-9L, 0.999999999L);
    EXPECT_LE(k.iterations, kKeplerIterationCap);
}

TEST(SunPositionOperation, EquatorialOnlyWhenAsked) {
    Program p = test::ProgramAt(test::kGreenwich, 2000, 1, 1, 12);
    p.eph.RightAscension = 123.0L;
    p.eph.Declination = 456.0L;
    Nutation(p, p.time.MidnightDayNumber);
    // J2000 is 12 h TT: the operation adds p.time.DeltaTHours to the UT given.
    const long double ut = 12.0L - p.time.DeltaTHours;
    SunPosition(p, p.time.MidnightDayNumber, ut, 1);
    EXPECT_EQ(p.eph.RightAscension, 123.0L);
    EXPECT_EQ(p.eph.Declination, 456.0L);
    EXPECT_NEAR(p.eph.SunLongitude * kRadToDeg, 280.377L, 0.001L);

    SunPosition(p, p.time.MidnightDayNumber, ut, 0);
    // Apparent place at J2000: RA 18h45m10s, Dec -23.03 degrees (geocentric).
    EXPECT_NEAR(p.eph.RightAscension * kRadToDeg / 15.0L, 18.7528L, 0.0015L);
    EXPECT_NEAR(p.eph.Declination * kRadToDeg, -23.033L, 0.01L);
}

}  // namespace
}  // namespace hilalix
