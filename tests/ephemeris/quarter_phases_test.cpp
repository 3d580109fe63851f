#include "ephemeris/quarter_phases.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <erfa.h>
#include <erfam.h>

#include "ephemeris/phases.hpp"

namespace hilalix {
namespace {

TEST(QuarterPhases, LastQuarterOfJanuary2044) {
    // Meeus's worked example: the last quarter of 2044 January, k = 544.75,
    // JDE 2467636.49186 (January 21, 23h48m TD).
    const PhaseTerms t = ComputeQuarterTerms(544.0L, true);
    EXPECT_EQ(t.phaseK, 544.75L);
    EXPECT_NEAR(t.phaseDayNumber + kJulianDayOfDayNumberZero, 2467636.49186L, 0.00002L);
}

// Apparent geocentric ecliptic longitude of date (degrees) of the Moon minus
// that of the Sun, from ERFA's theories.
double ErfaElongationInLongitude(double jdTt) {
    double rm[3][3];
    eraEcm06(jdTt, 0.0, rm);
    double pvh[2][3], pvb[2][3], moon[2][3];
    eraEpv00(jdTt, 0.0, pvh, pvb);
    eraMoon98(jdTt, 0.0, moon);
    double sun[3], u[3], r, v[3];
    for (int i = 0; i < 3; ++i) sun[i] = -pvh[0][i];
    eraPn(sun, &r, u);
    for (int i = 0; i < 3; ++i) v[i] = pvb[1][i] / ERFA_CMPS * ERFA_DAU / ERFA_DAYSEC;
    const double uv = eraPdp(u, v);
    for (int i = 0; i < 3; ++i) sun[i] = r * (u[i] + v[i] - uv * u[i]);  // annual aberration
    double s[3], m[3], lonS, latS, lonM, latM;
    eraRxp(rm, sun, s);
    eraRxp(rm, moon[0], m);
    eraC2s(s, &lonS, &latS);
    eraC2s(m, &lonM, &latM);
    return eraAnp(lonM - lonS) * ERFA_DR2D;
}

TEST(QuarterPhases, MoonStandsAQuarterCircleFromTheSunInErfa) {
    // Lunations from 1901 to 2099: at the instant found, the Moon's longitude
    // exceeds the Sun's by 90 (first quarter) or 270 degrees (last quarter).
    // The Moon gains about 0.5 degrees an hour on the Sun: 0.01 degrees is
    // about a minute of time.
    double worst = 0;
    for (long double k = -1221.0L; k <= 1224.0L; k += 37.0L) {
        for (bool last : {false, true}) {
            const PhaseTerms t = ComputeQuarterTerms(k, last);
            const double jd = static_cast<double>(t.phaseDayNumber + kJulianDayOfDayNumberZero);
            const double off = ErfaElongationInLongitude(jd) - (last ? 270.0 : 90.0);
            worst = std::fmax(worst, std::fabs(off));
        }
    }
    EXPECT_LT(worst, 0.01);
}

}  // namespace
}  // namespace hilalix
