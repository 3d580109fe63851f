// The librations, the axis and the selenographic Sun against an independent
// computation: the Moon's position from ERFA's Moon98, the Sun's from
// ERFA's Earth ephemeris, the Moon's orientation from the IAU rotation model
// (mean-Earth frame, Archinal et al. 2011), and the position angle on the
// true equator of date from ERFA's precession-nutation matrix. The
// program's librations come from its low-precision Moon theory, which is
// good to a few hundredths of a degree; the tolerances allow for that.
#include <cmath>
#include <cstdio>

#include <erfa.h>
#include <erfam.h>
#include <gtest/gtest.h>

#include "common/numerics.hpp"
#include "lunar/physical_ephemeris.hpp"

namespace hilalix {
namespace {

constexpr double kToDeg = 180.0 / ERFA_DPI;
constexpr double kDegToRad = ERFA_DPI / 180.0;

// Folded difference of two angles in degrees, -180..180.
double AngleDiff(double a, double b) {
    double d = std::fmod(a - b, 360.0);
    if (d > 180.0) d -= 360.0;
    if (d < -180.0) d += 360.0;
    return d;
}

// GCRS to the Moon's body-fixed (mean-Earth) frame at TDB Julian date jd,
// from the IAU rotation elements of the Moon.
void MoonBodyMatrix(double jd, double r[3][3]) {
    const double d = jd - ERFA_DJ00;
    const double T = d / ERFA_DJC;
    auto E = [&](double a, double rate) { return (a + rate * d) * kDegToRad; };
    const double E1 = E(125.045, -0.0529921), E2 = E(250.089, -0.1059842), E3 = E(260.008, 13.0120009);
    const double E4 = E(176.625, 13.3407154), E5 = E(357.529, 0.9856003), E6 = E(311.589, 26.4057084);
    const double E7 = E(134.963, 13.0649930), E8 = E(276.617, 0.3287146), E9 = E(34.226, 1.7484877);
    const double E10 = E(15.134, -0.1589763), E11 = E(119.743, 0.0036096), E12 = E(239.961, 0.1643573);
    const double E13 = E(25.053, 12.9590088);
    const double alpha0 = 269.9949 + 0.0031 * T - 3.8787 * std::sin(E1) - 0.1204 * std::sin(E2) +
                          0.0700 * std::sin(E3) - 0.0172 * std::sin(E4) + 0.0072 * std::sin(E6) -
                          0.0052 * std::sin(E10) + 0.0043 * std::sin(E13);
    const double delta0 = 66.5392 + 0.0130 * T + 1.5419 * std::cos(E1) + 0.0239 * std::cos(E2) -
                          0.0278 * std::cos(E3) + 0.0068 * std::cos(E4) - 0.0029 * std::cos(E6) +
                          0.0009 * std::cos(E7) + 0.0008 * std::cos(E10) - 0.0009 * std::cos(E13);
    const double W = 38.3213 + 13.17635815 * d - 1.4e-12 * d * d + 3.5610 * std::sin(E1) +
                     0.1208 * std::sin(E2) - 0.0642 * std::sin(E3) + 0.0158 * std::sin(E4) +
                     0.0252 * std::sin(E5) - 0.0066 * std::sin(E6) - 0.0047 * std::sin(E7) -
                     0.0046 * std::sin(E8) + 0.0028 * std::sin(E9) + 0.0052 * std::sin(E10) +
                     0.0040 * std::sin(E11) + 0.0019 * std::sin(E12) - 0.0044 * std::sin(E13);
    eraIr(r);
    eraRz((alpha0 + 90.0) * kDegToRad, r);
    eraRx((90.0 - delta0) * kDegToRad, r);
    eraRz(W * kDegToRad, r);
}

// Selenographic longitude and latitude (degrees) of a GCRS direction seen from the Moon.
void Selenographic(double r[3][3], double v[3], double& lon, double& lat) {
    double b[3];
    eraRxp(r, v, b);
    double theta, phi;
    eraC2s(b, &theta, &phi);
    lon = theta * kToDeg;
    lat = phi * kToDeg;
}

struct Reference {
    double l = 0, b = 0, P = 0, l0 = 0, b0 = 0;  // geocentric, degrees
    double lTopo = 0, bTopo = 0, PTopo = 0;       // from the place
};

// The reference values at Julian date jd (the program's time argument, used
// as TT and as UT alike, so both sides see the same configuration) for a
// place at latitude, east longitude (degrees) and height (m).
Reference ReferenceAt(double jd, double latitude, double longitude, double height) {
    Reference ref;
    double moon[2][3];
    eraMoon98(jd, 0.0, moon);  // geocentric GCRS, au
    double pvh[2][3], pvb[2][3];
    eraEpv00(jd, 0.0, pvh, pvb);
    double sun[3];
    eraSxp(-1.0, pvh[0], sun);  // geocentric Sun

    double body[3][3];
    MoonBodyMatrix(jd, body);
    double toEarth[3], toSun[3];
    eraSxp(-1.0, moon[0], toEarth);
    eraPmp(sun, moon[0], toSun);
    Selenographic(body, toEarth, ref.l, ref.b);
    Selenographic(body, toSun, ref.l0, ref.b0);

    // The observer on the true equator of date, then in the GCRS.
    double npb[3][3];
    eraPnm06a(jd, 0.0, npb);
    double itrs[3];
    eraGd2gc(1, longitude * kDegToRad, latitude * kDegToRad, height, itrs);
    const double gast = eraGst06a(jd, 0.0, jd, 0.0);
    double tod[3], gcrs[3];
    double spin[3][3];
    eraIr(spin);
    eraRz(-gast, spin);
    eraRxp(spin, itrs, tod);
    eraTrxp(npb, tod, gcrs);
    eraSxp(1.0 / ERFA_DAU, gcrs, gcrs);
    double toPlace[3];
    eraPmp(gcrs, moon[0], toPlace);
    Selenographic(body, toPlace, ref.lTopo, ref.bTopo);

    // Position angle of the Moon's north pole at the Moon's place, true equator of date.
    double pole[3] = {body[2][0], body[2][1], body[2][2]};
    auto positionAngle = [&](double seen[3]) {
        double a[3], p[3];
        eraRxp(npb, seen, a);
        eraRxp(npb, pole, p);
        double ra, dec, pra, pdec;
        eraC2s(a, &ra, &dec);
        eraC2s(p, &pra, &pdec);
        return eraAnp(eraPas(ra, dec, pra, pdec)) * kToDeg;
    };
    ref.P = positionAngle(moon[0]);
    double topoMoon[3];
    eraSxp(-1.0, toPlace, topoMoon);
    ref.PTopo = positionAngle(topoMoon);
    return ref;
}

struct Site {
    const char* name;
    double latitude, longitude, height;
};

// The theory's few hundredths of a degree in the Moon's place go into l, b,
// P and the Sun's selenographic place one to one; the corrections to the
// place (up to a degree) are first-order formulas good to about 1 %.
constexpr double kLibrationToleranceDeg = 0.05;
constexpr double kCorrectionToleranceDeg = 0.02;

TEST(LibrationAgainstErfa, EverySixHoursOverAMonth) {
    const Site sites[] = {{"Makkah", 21.4225, 39.8262, 277.0}, {"Tromso", 69.65, 18.96, 10.0}};
    const double starts[] = {2448724.5, 2460371.5};  // 1992 April 12, 2024 March 1
    constexpr long double kToDegExtended = 57.29577951308232L;
    for (const Site& s : sites) {
        for (double start : starts) {
            for (int i = 0; i < 4 * 30; ++i) {
                const double jd = start + i * 0.25;
                const long double dn = static_cast<long double>(start) - 2415020.0L;
                const long double ut = 6.0L * i;
                const LunarEphemerisInputs in =
                    LunarEphemerisInputsAt(dn, ut, ut, s.latitude, s.longitude, 0.0L, 2000);
                const LunarPhysicalEphemeris geo = ComputeLunarPhysicalEphemeris(in, false, true).ephemeris;
                const LunarPhysicalEphemeris topo = ComputeLunarPhysicalEphemeris(in, true, false).ephemeris;
                const Reference ref = ReferenceAt(jd, s.latitude, s.longitude, s.height);
                struct Check {
                    const char* what;
                    long double got;
                    double want, tolerance;
                };
                const Check checks[] = {
                    {"l", TotalLibrationLongitude(geo) * kToDegExtended, ref.l, kLibrationToleranceDeg},
                    {"b", TotalLibrationLatitude(geo) * kToDegExtended, ref.b, kLibrationToleranceDeg},
                    {"P", geo.P * kToDegExtended, ref.P, kLibrationToleranceDeg},
                    {"l0", geo.l0 * kToDegExtended, ref.l0, kLibrationToleranceDeg},
                    {"b0", geo.b0 * kToDegExtended, ref.b0, kLibrationToleranceDeg},
                    {"c0", geo.c0, AngleDiff(90.0, ref.l0), kLibrationToleranceDeg},
                    {"topocentric l - geocentric l",
                     (TotalLibrationLongitude(topo) - TotalLibrationLongitude(geo)) * kToDegExtended,
                     AngleDiff(ref.lTopo, ref.l), kCorrectionToleranceDeg},
                    {"topocentric b - geocentric b",
                     (TotalLibrationLatitude(topo) - TotalLibrationLatitude(geo)) * kToDegExtended, ref.bTopo - ref.b,
                     kCorrectionToleranceDeg},
                    {"topocentric P - geocentric P", (topo.P - geo.P) * kToDegExtended, AngleDiff(ref.PTopo, ref.P),
                     kCorrectionToleranceDeg},
                };
                for (const Check& c : checks) {
                    EXPECT_LE(std::fabs(AngleDiff(static_cast<double>(c.got), c.want)), c.tolerance)
                        << c.what << " at " << s.name << ", JD " << jd << ": got " << static_cast<double>(c.got)
                        << ", reference " << c.want;
                }
            }
        }
    }
}

}  // namespace
}  // namespace hilalix
