// The physical ephemeris against Meeus's worked example and the rules of its
// edge cases; the operations on Program against the pure sequence.
#include "lunar/physical_ephemeris.hpp"

#include <cmath>

#include <gtest/gtest.h>

#include "common/numerics.hpp"
#include "ephemeris/coordinates.hpp"
#include "ephemeris/moon.hpp"
#include "ephemeris/sun.hpp"
#include "state/program.hpp"
#include "time/local_time.hpp"

namespace hilalix {
namespace {

constexpr long double kDeg = kPi / 180.0L;
constexpr long double kToDeg = 180.0L / kPi;

// Meeus, Astronomical Algorithms, example of the physical ephemeris: 1992
// April 12 at 0h TD (JDE 2448724.5), with his Moon, nutation and obliquity.
LunarEphemerisInputs MeeusExampleInputs() {
    LunarEphemerisInputs in;
    in.dayNumber = 2448724.5L - 2415020.0L;
    in.universalHours = 0.0L;
    in.moonLongitude = 133.162655L * kDeg;  // geometric
    in.moonLatitude = -3.229126L * kDeg;
    in.moonParallax = std::asin(6378.14L / 368409.7L);
    in.nutationLongitude = 0.004610L;
    in.obliquity = 23.440636L;
    in.moonRightAscension = 134.688470L * kDeg;
    in.moonDeclination = 13.768368L * kDeg;
    // The Sun from the program's own theory (good to 0.01 degree).
    const SunPositionResult sun = SunPosition(in.dayNumber, 0.0L);
    in.sunDistance = sun.SunDistance;
    in.sunLongitude = sun.SunLongitude;
    return in;
}

// The book prints l', b' to 0.001 degree and the rest to 0.01. The working
// longitude here carries the nutation in longitude (as the book's first
// edition has it; the second leaves it out), which moves l' by Δψ = 0.0046°.
constexpr long double kThreeDecimalsDeg = 0.0006L;
constexpr long double kTwoDecimalsDeg = 0.006L;
constexpr long double kNutationShiftDeg = 0.0047L;

TEST(LunarPhysicalEphemeris, MeeusWorkedExample) {
    const LunarEphemerisResult r = ComputeLunarPhysicalEphemeris(MeeusExampleInputs(), false, true);
    const LunarPhysicalEphemeris& e = r.ephemeris;
    EXPECT_NEAR(e.lPrime * kToDeg, -1.206L, kThreeDecimalsDeg + kNutationShiftDeg);
    EXPECT_NEAR(e.bPrime * kToDeg, 4.194L, kThreeDecimalsDeg);
    EXPECT_NEAR(TotalLibrationLongitude(e) * kToDeg, -1.23L, kTwoDecimalsDeg);
    EXPECT_NEAR(TotalLibrationLatitude(e) * kToDeg, 4.20L, kTwoDecimalsDeg);
    EXPECT_NEAR(e.lDoublePrime * kToDeg, -0.025L, kThreeDecimalsDeg);
    EXPECT_NEAR(e.bDoublePrime * kToDeg, 0.006L, kThreeDecimalsDeg);
    EXPECT_NEAR(e.P * kToDeg, 15.08L, kTwoDecimalsDeg);
    // The Sun's optical longitude is folded like the Moon's, so l0 is held as
    // 67.90 - 360 degrees; the colongitude is 90 - l0 folded into [0, 360).
    EXPECT_NEAR(ReduceAngle(e.l0 * kToDeg, 0.0L, 360.0L), 67.90L, kTwoDecimalsDeg);
    EXPECT_NEAR(e.b0 * kToDeg, 1.46L, kTwoDecimalsDeg);
    EXPECT_NEAR(e.c0, 22.10L, kTwoDecimalsDeg);
    EXPECT_EQ(e.deltaL, 0.0L);
    EXPECT_EQ(e.deltaB, 0.0L);
    EXPECT_EQ(e.deltaP, 0.0L);
}

TEST(LunarPhysicalEphemeris, ArgumentsCountFromJ2000InUniversalTime) {
    // 2000 January 1, 12h: T = 0, every argument its constant term.
    const LunarArguments a = ComputeLunarArguments(2451545.0L - 2415020.0L - 0.5L, 12.0L);
    EXPECT_DOUBLE_EQ(static_cast<double>(a.JD), 2451545.0);
    EXPECT_EQ(a.T, 0.0L);
    EXPECT_NEAR(a.F * kToDeg, 93.2720993L, 1e-12L);
    EXPECT_NEAR(a.D * kToDeg, 297.8502042L, 1e-12L);
    EXPECT_NEAR(a.M * kToDeg, 357.5291092L, 1e-12L);
    EXPECT_NEAR(a.Mprime * kToDeg, 134.9634114L, 1e-12L);
    EXPECT_NEAR(a.K1 * kToDeg, 119.75L, 1e-12L);
    EXPECT_NEAR(a.K2 * kToDeg, 72.56L, 1e-12L);
    EXPECT_NEAR(a.Omega * kToDeg, 125.044555L, 1e-12L);
    EXPECT_EQ(a.E, 1.0L);
}

TEST(LunarPhysicalEphemeris, ColongitudeFoldsNinetyMinusSunLongitude) {
    const struct {
        long double l0, c0;
    } cases[] = {{100.0L, 350.0L}, {-20.0L, 110.0L}, {90.0L, 0.0L}, {67.9L - 360.0L, 22.1L}, {-270.0L, 0.0L}};
    for (const auto& c : cases) {
        EXPECT_NEAR(SunColongitude(c.l0), c.c0, 1e-12L) << "l0 " << static_cast<double>(c.l0);
    }
}

TEST(LunarPhysicalEphemeris, OpticalLongitudeFoldsAboveTenDegrees) {
    // Along the node (W = 0) at latitude 0, A is 0 and l' = -F.
    const struct {
        long double F, lPrime;  // degrees
    } cases[] = {{0.5L, -0.5L}, {359.5L, 0.5L}, {350.01L, 9.99L}, {349.99L, -349.99L}, {180.0L, -180.0L}};
    for (const auto& c : cases) {
        LunarArguments a;
        a.F = c.F * kDeg;
        const OpticalLibrationResult o = OpticalLibrationOfDirection(a, 0.0L, 0.0L);
        EXPECT_NEAR(o.lPrime * kToDeg, c.lPrime, 1e-9L) << "F " << static_cast<double>(c.F);
        EXPECT_NEAR(o.A, 0.0L, 1e-15L);
    }
}

TEST(LunarPhysicalEphemeris, AxisAngleWithYZeroTakesOmegaPi) {
    // rho = -I and an obliquity of 0 make X and Y exactly 0.
    LunarArguments a;
    PhysicalLibrationResult ph;
    ph.rho = -kLunarEquatorInclination;
    const AxisPositionAngleResult r = ComputeAxisPositionAngle(a, ph, 0.0L, 0.0L, 1.0L, 0.0L);
    EXPECT_EQ(r.omega, kPi);
    EXPECT_EQ(r.P, 0.0L);
}

TEST(LunarPhysicalEphemeris, TopocentricSettingAddsTheCorrections) {
    LunarEphemerisInputs in = LunarEphemerisInputsAt(33704.5L, 20.0L, 23.0L, 21.4225L, 39.8262L, 45.0L, 1992);
    const LunarPhysicalEphemeris geo = ComputeLunarPhysicalEphemeris(in, false, false).ephemeris;
    const LunarPhysicalEphemeris topo = ComputeLunarPhysicalEphemeris(in, true, false).ephemeris;
    EXPECT_EQ(geo.deltaL, 0.0L);
    EXPECT_NE(topo.deltaL, 0.0L);
    EXPECT_EQ(topo.lPrime, geo.lPrime + topo.deltaL);
    EXPECT_EQ(topo.bPrime, geo.bPrime + topo.deltaB);
    EXPECT_EQ(topo.P, geo.P + topo.deltaP);
    // The physical libration is that of the geocentric optical solution.
    EXPECT_EQ(topo.lDoublePrime, geo.lDoublePrime);
    // Without the Sun's part its fields stay 0.
    EXPECT_EQ(geo.l0, 0.0L);
    EXPECT_EQ(geo.c0, 0.0L);
}

// A Program at a place and a UT instant, with the Moon, nutation and Sun the
// close-up computes before the physical ephemeris.
Program CloseUpProgram(std::uint8_t topocentric) {
    Program p;
    p.CurrentPlace.latitude = 33.5L;
    p.CurrentPlace.longitude = -7.6L;
    p.CurrentPlace.zone = 15.0L;
    p.CurrentPlace.height = 50;
    p.settings.timeMode = 1;
    p.settings.topocentric = topocentric;
    p.time.CurrentDateTime = {2024, 3, 11, 19, 30, 0};
    ConvertEnteredTime(p);
    const long double dn = p.time.MidnightDayNumber, ut = p.time.UniversalHours;
    MoonPosition(p, dn, ut);
    Nutation(p, dn);
    Obliquity(p, dn);
    SunPosition(p, dn, ut, 0);
    return p;
}

TEST(LunarPhysicalEphemeris, OperationOnProgramMatchesThePureSequence) {
    for (std::uint8_t topocentric : {0, 1}) {
        SCOPED_TRACE(topocentric ? "topocentric" : "geocentric");
        Program p = CloseUpProgram(topocentric);
        const LunarEphemerisInputs in =
            LunarEphemerisInputsAt(p.time.MidnightDayNumber, p.time.UniversalHours, p.time.LocalHours,
                                   p.CurrentPlace.latitude, p.CurrentPlace.longitude, p.CurrentPlace.zone,
                                   p.time.CurrentDateTime.year);
        const LunarEphemerisResult want = ComputeLunarPhysicalEphemeris(in, topocentric == 1, true);
        ComputeLunarPhysicalEphemeris(p);
        const LunarPhysicalEphemeris& got = p.lunar.PhysicalEphemeris;
        EXPECT_EQ(p.lunar.Arguments.JD, want.arguments.JD);
        EXPECT_EQ(got.lPrime, want.ephemeris.lPrime);
        EXPECT_EQ(got.bPrime, want.ephemeris.bPrime);
        EXPECT_EQ(got.lDoublePrime, want.ephemeris.lDoublePrime);
        EXPECT_EQ(got.bDoublePrime, want.ephemeris.bDoublePrime);
        EXPECT_EQ(got.P, want.ephemeris.P);
        EXPECT_EQ(got.deltaL, want.ephemeris.deltaL);
        EXPECT_EQ(got.l0, want.ephemeris.l0);
        EXPECT_EQ(got.b0, want.ephemeris.b0);
        EXPECT_EQ(got.c0, want.ephemeris.c0);
        EXPECT_EQ(got.A, want.ephemeris.A);  // the Sun's A is left behind
        // The geocentric place without nutation is left in the coordinate results.
        EXPECT_EQ(p.eph.RightAscension, in.moonRightAscension);
        EXPECT_EQ(p.eph.Declination, in.moonDeclination);
    }
}

TEST(LunarPhysicalEphemeris, StepOperationsOnProgramFollowEachOther) {
    Program p = CloseUpProgram(1);
    ComputeLunarPhysicalEphemeris(p);
    const LunarPhysicalEphemeris first = p.lunar.PhysicalEphemeris;
    // A geocentric pass after a topocentric one leaves no correction behind.
    p.settings.topocentric = 0;
    ComputeLunarPhysicalEphemeris(p);
    EXPECT_EQ(p.lunar.PhysicalEphemeris.deltaL, 0.0L);
    EXPECT_EQ(p.lunar.PhysicalEphemeris.lPrime, first.lPrime - first.deltaL);
    // The Sun's optical libration keeps the Moon's l' and b'.
    const long double lPrime = p.lunar.PhysicalEphemeris.lPrime;
    ComputeSelenographicSun(p, p.eph.MoonLongitude, p.eph.NutationLongitude, p.eph.MoonLatitude,
                            p.eph.MoonParallax, p.eph.SunDistance, p.eph.SunLongitude);
    EXPECT_EQ(p.lunar.PhysicalEphemeris.lPrime, lPrime);
    // heliocentric 1 works on the Sun's stored direction and makes it l', b'.
    ComputeOpticalLibration(p, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1);
    EXPECT_EQ(p.lunar.PhysicalEphemeris.lPrime, p.lunar.PhysicalEphemeris.l0Prime);
    EXPECT_EQ(p.lunar.PhysicalEphemeris.bPrime, p.lunar.PhysicalEphemeris.b0Prime);
}

}  // namespace
}  // namespace hilalix
