// The Sun, Moon, nutation and new-moon instants checked against ERFA (the
// IAU SOFA library) over 1600-2100. The low-precision theories promise about
// 0.01 degree for the Sun and the Moon and a minute or so for the phases;
// any larger error would be a transcription fault in a term.
//
// The theories take Terrestrial Time (the program adds Delta T to the
// Universal hours); most checks here leave Delta T at zero and give ERFA the
// same numerical instant, so that only the theories are compared. The last
// ones give Universal instants with the program's Delta T, as a screen does.
#include <erfa.h>
#include <erfam.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "ephemeris/coordinates.hpp"
#include "ephemeris/moon.hpp"
#include "ephemeris/phases.hpp"
#include "ephemeris/sun.hpp"
#include "ephemeris_fixture.hpp"
#include "time/calendar.hpp"
#include "time/delta_t.hpp"

namespace hilalix {
namespace {

using test::AngleDifference;
using test::kRadToDeg;

constexpr long double kJulianDayOffset = 2415020.0L;

// Instants spread over 1600-2100, at varying times of day.
template <typename F>
void ForSpreadOfInstants(F&& f) {
    const long double first = DayNumberFromDate(1600, 1, 1), last = DayNumberFromDate(2100, 1, 1);
    const int count = 400;
    for (int i = 0; i <= count; ++i) {
        const long double dn = std::floor(first + (last - first) * i / count) + 0.5L;
        const long double hours = std::fmod(i * 7.37L, 24.0L);
        f(dn, hours);
    }
}

struct Ecliptic {
    double longitude, latitude, distance;  // degrees, degrees, AU
};

Ecliptic ToEclipticOfDate(double jd, double p[3]) {
    double rm[3][3], v[3];
    eraEcm06(jd, 0.0, rm);
    eraRxp(rm, p, v);
    double lon, lat;
    eraC2s(v, &lon, &lat);
    return {eraAnp(lon) * ERFA_DR2D, lat * ERFA_DR2D, eraPm(v)};
}

// Geocentric Sun: geometric, and with the annual aberration.
void ErfaSun(double jd, double geometric[3], double apparent[3]) {
    double pvh[2][3], pvb[2][3];
    eraEpv00(jd, 0.0, pvh, pvb);
    for (int i = 0; i < 3; ++i) geometric[i] = -pvh[0][i];
    double u[3], r;
    eraPn(geometric, &r, u);
    double v[3];
    for (int i = 0; i < 3; ++i) v[i] = pvb[1][i] / ERFA_CMPS * ERFA_DAU / ERFA_DAYSEC;
    const double uv = eraPdp(u, v);
    for (int i = 0; i < 3; ++i) apparent[i] = r * (u[i] + v[i] - uv * u[i]);
}

// Right ascension and declination (degrees) on the true equator and equinox
// of date (IAU 1976 precession, 1980 nutation).
void TrueEquatorial(double jd, double p[3], double& raDeg, double& decDeg) {
    double rnpb[3][3], v[3];
    eraPnm80(jd, 0.0, rnpb);
    eraRxp(rnpb, p, v);
    double ra, dec;
    eraC2s(v, &ra, &dec);
    raDeg = eraAnp(ra) * ERFA_DR2D;
    decDeg = dec * ERFA_DR2D;
}

struct Worst {
    const char* what;
    long double value = 0;
    void See(long double x) { value = std::fmax(value, std::fabs(x)); }
    ~Worst() { std::printf("  worst %-34s %.6Lf\n", what, value); }
};

TEST(ErfaCheck, NutationAndObliquity) {
    Worst dpsi{"nutation in longitude (arcsec)"}, deps{"nutation in obliquity (arcsec)"},
        eps{"mean obliquity (arcsec)"};
    ForSpreadOfInstants([&](long double dn, long double) {
        const double jd = static_cast<double>(dn + kJulianDayOffset);
        double dp, de;
        eraNut80(jd, 0.0, &dp, &de);
        const NutationResult n = Nutation(dn);
        dpsi.See(n.NutationLongitude * 3600.0L - dp * ERFA_DR2AS);
        deps.See(n.NutationObliquity * 3600.0L - de * ERFA_DR2AS);
        eps.See(MeanObliquity(dn) * 3600.0L - eraObl80(jd, 0.0) * ERFA_DR2AS);
    });
    // The short series drops terms below 0.01"; their sum stays under 1".
    EXPECT_LT(dpsi.value, 1.0L);
    EXPECT_LT(deps.value, 0.5L);
    EXPECT_LT(eps.value, 0.01L);
}

TEST(ErfaCheck, SunPosition) {
    Worst lon{"Sun longitude (deg)"}, dist{"Sun distance (AU)"}, ra{"Sun apparent RA (deg)"},
        dec{"Sun apparent Dec (deg)"};
    ForSpreadOfInstants([&](long double dn, long double hours) {
        const double jd = static_cast<double>(dn + kJulianDayOffset + hours / 24.0L);
        double geometric[3], apparent[3];
        ErfaSun(jd, geometric, apparent);
        const Ecliptic e = ToEclipticOfDate(jd, geometric);

        Program p;
        Nutation(p, dn);
        SunPosition(p, dn, hours, 1);
        lon.See(AngleDifference(p.eph.SunLongitude * kRadToDeg, e.longitude));
        dist.See(p.eph.SunDistance - e.distance);

        EclipticToEquatorial(p, SunApparentLongitude(p.eph.SunLongitude, p.eph.NutationLongitude), 0.0L, dn,
                             hours, 'x');
        double raDeg, decDeg;
        TrueEquatorial(jd, apparent, raDeg, decDeg);
        ra.See(AngleDifference(p.eph.RightAscension * kRadToDeg, raDeg) * std::cos(decDeg * ERFA_DD2R));
        dec.See(p.eph.Declination * kRadToDeg - decDeg);
    });
    EXPECT_LT(lon.value, 0.01L);
    EXPECT_LT(dist.value, 0.0001L);
    EXPECT_LT(ra.value, 0.01L);
    EXPECT_LT(dec.value, 0.01L);
}

TEST(ErfaCheck, MoonPosition) {
    Worst lon{"Moon longitude (deg)"}, lat{"Moon latitude (deg)"}, dist{"Moon distance (km)"},
        ra{"Moon apparent RA (deg)"}, dec{"Moon apparent Dec (deg)"};
    ForSpreadOfInstants([&](long double dn, long double hours) {
        const double jd = static_cast<double>(dn + kJulianDayOffset + hours / 24.0L);
        double pv[2][3];
        eraMoon98(jd, 0.0, pv);
        const Ecliptic e = ToEclipticOfDate(jd, pv[0]);

        Program p;
        Nutation(p, dn);
        MoonPosition(p, dn, hours);
        lon.See(AngleDifference(p.eph.MoonLongitude * kRadToDeg, e.longitude));
        lat.See(p.eph.MoonLatitude * kRadToDeg - e.latitude);
        dist.See(p.eph.MoonDistanceKm - e.distance * ERFA_DAU / 1000.0);

        EclipticToEquatorial(p, p.eph.MoonLongitude + p.eph.NutationLongitude * kDegree, p.eph.MoonLatitude, dn,
                             hours, 'x');
        double raDeg, decDeg;
        TrueEquatorial(jd, pv[0], raDeg, decDeg);
        ra.See(AngleDifference(p.eph.RightAscension * kRadToDeg, raDeg) * std::cos(decDeg * ERFA_DD2R));
        dec.See(p.eph.Declination * kRadToDeg - decDeg);
    });
    EXPECT_LT(lon.value, 0.02L);
    EXPECT_LT(lat.value, 0.01L);
    EXPECT_LT(dist.value, 50.0L);  // the 30 parallax terms: a few tens of km
    EXPECT_LT(ra.value, 0.02L);
    EXPECT_LT(dec.value, 0.01L);
}

// A Universal instant with the program's Delta T against ERFA at TT = UT +
// Delta T: the Moon moves half a degree an hour, so leaving Delta T out
// would put it 38' off in 622 (0.95 h) and 0.6' off today. The 7th-century
// evenings are where the first Hijri months were seen. Far from 2000 the two
// Moon theories part quadratically in time (their secular accelerations
// differ by some 2" a century squared): 0.1 degree in 622, so the Moon's
// tolerance grows as T squared.
TEST(ErfaCheck, UniversalInstantsWithDeltaT) {
    struct Case { int year, month, day; long double hours; } cases[] = {
        {622, 7, 16, 15.0L}, {623, 1, 5, 14.5L}, {700, 3, 1, 17.0L}, {1000, 6, 10, 18.0L},
        {1650, 9, 1, 16.0L}, {1900, 1, 1, 0.0L}, {2026, 3, 19, 15.5L}, {2090, 11, 30, 16.0L},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.year << "-" << c.month << "-" << c.day);
        const long double dn = DayNumberFromDate(static_cast<std::int16_t>(c.year), static_cast<std::int16_t>(c.month), c.day);
        Program p;
        p.time.DeltaTHours = DeltaT(static_cast<std::int16_t>(c.year), static_cast<std::int16_t>(c.month),
                                    static_cast<std::int16_t>(c.day));
        const double jdTt = static_cast<double>(dn + kJulianDayOffset + (c.hours + p.time.DeltaTHours) / 24.0L);
        double pv[2][3];
        eraMoon98(jdTt, 0.0, pv);
        const Ecliptic moon = ToEclipticOfDate(jdTt, pv[0]);
        double geometric[3], apparent[3];
        ErfaSun(jdTt, geometric, apparent);
        const Ecliptic sun = ToEclipticOfDate(jdTt, geometric);

        Nutation(p, dn);
        MoonPosition(p, dn, c.hours);
        SunPosition(p, dn, c.hours, 1);
        const long double centuries = (dn - DayNumberFromDate(2000, 1, 1.5L)) / 36525.0L;
        const long double moonTolerance = 0.03L + 6e-4L * centuries * centuries;
        EXPECT_LT(std::fabs(AngleDifference(p.eph.MoonLongitude * kRadToDeg, moon.longitude)), moonTolerance);
        EXPECT_LT(std::fabs(p.eph.MoonLatitude * kRadToDeg - moon.latitude), 0.01L);
        EXPECT_LT(std::fabs(AngleDifference(p.eph.SunLongitude * kRadToDeg, sun.longitude)), 0.01L);
    }
}

// Apparent elongation in longitude (degrees) of the Moon from the Sun at a
// Terrestrial Time jd, from ERFA.
double ErfaElongation(double jd) {
    double pv[2][3], geometric[3], apparent[3];
    eraMoon98(jd, 0.0, pv);
    ErfaSun(jd, geometric, apparent);
    return AngleDifference(ToEclipticOfDate(jd, pv[0]).longitude, ToEclipticOfDate(jd, apparent).longitude);
}

// Newton steps on f from t (days); the start is within minutes of the root,
// so four steps are plenty.
template <typename F>
double Root(F&& f, double t) {
    for (int i = 0; i < 4; ++i) {
        const double slope = (f(t + 0.01) - f(t - 0.01)) / 0.02;
        t -= f(t) / slope;
    }
    return t;
}

TEST(ErfaCheck, NewAndFullMoonInstants) {
    Worst newMoon{"new moon instant (minutes)"}, fullMoon{"full moon instant (minutes)"};
    const long double kFirst = LunationNumber(1600.0L), kLast = LunationNumber(2100.0L);
    for (long double k = kFirst; k <= kLast; k += 41.0L) {
        // The instants of apparent conjunction and opposition in longitude.
        const long double jdNew = ComputePhaseTerms(k, false).phaseDayNumber + kJulianDayOffset;
        const double tNew = Root([](double t) { return ErfaElongation(t); }, static_cast<double>(jdNew));
        newMoon.See((jdNew - tNew) * 1440.0L);
        const long double jdFull = ComputePhaseTerms(k, true).phaseDayNumber + kJulianDayOffset;
        const double tFull = Root([](double t) { return AngleDifference(ErfaElongation(t), 180.0L); },
                                  static_cast<double>(jdFull));
        fullMoon.See((jdFull - tFull) * 1440.0L);
    }
    EXPECT_LT(newMoon.value, 1.5L);
    EXPECT_LT(fullMoon.value, 1.5L);
}

// Geocentric distance of the Moon (km) from ERFA.
double ErfaMoonDistance(double jd) {
    double pv[2][3];
    eraMoon98(jd, 0.0, pv);
    return eraPm(pv[0]) * ERFA_DAU / 1000.0;
}

TEST(ErfaCheck, PerigeeAndApogeeInstants) {
    // The series are known to be good to about half an hour for the perigee
    // and a few minutes for the apogee (the distance is flat near its turning
    // points, so the instants are less sharp than the phases').
    Worst perigee{"perigee instant (minutes)"}, apogee{"apogee instant (minutes)"};
    auto rate = [](double t) { return (ErfaMoonDistance(t + 0.001) - ErfaMoonDistance(t - 0.001)) / 0.002; };
    for (long double k = -5200.0L; k <= 1300.0L; k += 43.0L) {
        const long double p = PerigeeJDEOfApsis(k), a = ApogeeJDEOfApsis(k + 0.5L);
        perigee.See((p - Root(rate, static_cast<double>(p))) * 1440.0L);
        apogee.See((a - Root(rate, static_cast<double>(a))) * 1440.0L);
    }
    EXPECT_LT(perigee.value, 40.0L);
    EXPECT_LT(apogee.value, 10.0L);
}

}  // namespace
}  // namespace hilalix
