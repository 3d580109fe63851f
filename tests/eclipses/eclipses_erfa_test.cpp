// The eclipses of 1900-2100 against the shadow geometry of ERFA's Sun
// (eraEpv00) and Moon (eraMoon98). For a solar eclipse gamma is the least
// distance of the axis of the Moon's shadow from the Earth's centre, for a
// lunar one the least distance of the Moon's centre from the axis of the
// Earth's shadow, in Earth radii, positive to the north; greatest eclipse is
// the instant of that least distance.
#include <erfa.h>
#include <gtest/gtest.h>

#include <cmath>

#include "eclipses/eclipses_of_year.hpp"
#include "ephemeris/phases.hpp"

namespace hilalix {
namespace {

constexpr double kEarthRadiiPerAu = 149597870.7 / 6378.137;
// Over these two centuries the method's instants stay within 1.5 minutes of
// ERFA's, its solar gamma within 0.0025 and its lunar gamma (whose shadow
// is placed with mean elements) within 0.008.
constexpr double kTimeToleranceMinutes = 2.0;
constexpr double kSolarGammaTolerance = 0.004;
constexpr double kLunarGammaTolerance = 0.01;

double SignedAxisDistance(double jd, bool lunar) {
    double pvh[2][3], pvb[2][3], moon[2][3];
    eraEpv00(jd, 0.0, pvh, pvb);
    eraMoon98(jd, 0.0, moon);
    double axis[3], sun[3];
    for (int i = 0; i < 3; ++i) {
        sun[i] = -pvh[0][i];
        axis[i] = lunar ? -sun[i] : moon[0][i] - sun[i];
    }
    double length, unit[3];
    eraPn(axis, &length, unit);
    // The perpendicular from the axis (through the Moon, or through the
    // Earth's centre) to the other body.
    const double along = eraPdp(moon[0], unit);
    double perpendicular[3];
    for (int i = 0; i < 3; ++i) perpendicular[i] = moon[0][i] - along * unit[i];
    const double d = eraPm(perpendicular) * kEarthRadiiPerAu;
    return perpendicular[2] >= 0 ? d : -d;
}

struct Least {
    double jd, gamma;
};

// Golden-section search for the least distance within 6 hours of jd.
Least LeastAxisDistance(double jd, bool lunar) {
    const double g = (std::sqrt(5.0) - 1.0) / 2.0;
    double a = jd - 0.25, b = jd + 0.25;
    for (int i = 0; i < 30; ++i) {
        const double c = b - g * (b - a), d = a + g * (b - a);
        if (std::fabs(SignedAxisDistance(c, lunar)) < std::fabs(SignedAxisDistance(d, lunar)))
            b = d;
        else
            a = c;
    }
    const double m = (a + b) / 2;
    return {m, SignedAxisDistance(m, lunar)};
}

template <typename E>
void Check(const E& e, bool lunar, double gammaTolerance) {
    const double jd = static_cast<double>(e.terms.t + kJulianDayOfDayNumberZero);
    const Least least = LeastAxisDistance(jd, lunar);
    EXPECT_NEAR((least.jd - jd) * 1440.0, 0.0, kTimeToleranceMinutes) << "JDE " << jd;
    EXPECT_NEAR(least.gamma, static_cast<double>(e.terms.gamma), gammaTolerance) << "JDE " << jd;
}

TEST(EclipsesAgainstErfa, GreatestEclipseAndGamma) {
    for (int year = 1900; year <= 2100; year += 2) {
        SCOPED_TRACE(year);
        const EclipsesOfYear list = ComputeEclipsesOfYear(year);
        for (const SolarEclipse& e : list.solar) Check(e, false, kSolarGammaTolerance);
        for (const LunarEclipse& e : list.lunar) Check(e, true, kLunarGammaTolerance);
    }
}

}  // namespace
}  // namespace hilalix
