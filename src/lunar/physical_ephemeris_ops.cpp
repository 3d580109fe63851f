// The physical ephemeris as operations on the program state: each step
// leaves its results in p.lunar for the next one and for the screens.
#include "ephemeris/coordinates.hpp"
#include "lunar/physical_ephemeris.hpp"
#include "state/program.hpp"
#include "time/sidereal.hpp"

namespace hilalix {

void ComputeLunarArguments(Program& p, long double dayNumber, long double universalHours) noexcept {
    p.lunar.Arguments = ComputeLunarArguments(dayNumber, universalHours);
}

void ComputeOpticalLibration(Program& p, long double lambda, long double beta, long double nutationDegrees,
                             long double parallax, long double phi, long double delta, long double alpha,
                             long double obliquityDegrees, long double H, std::uint8_t heliocentric) noexcept {
    (void)obliquityDegrees;  // the position angle step takes the obliquity itself
    LunarState& s = p.lunar;
    LunarPhysicalEphemeris& e = s.PhysicalEphemeris;
    OpticalLibrationResult o;
    if (heliocentric == 1) {
        o = OpticalLibrationOfDirection(s.Arguments, s.SunWorkingLongitude, s.SunWorkingLatitude);
    } else {
        o = ComputeOpticalLibration(s.Arguments, lambda, beta, nutationDegrees);
        s.TopocentricLatitude = phi;
        s.MoonDeclination = delta;
        s.MoonRightAscension = alpha;
        s.MoonHourAngle = H;
        s.MoonParallax = parallax;
        e.deltaL = e.deltaB = e.deltaP = 0.0L;
    }
    e.lPrime = o.lPrime;
    e.bPrime = o.bPrime;
    e.A = o.A;
}

void ComputePhysicalLibration(Program& p) noexcept {
    LunarPhysicalEphemeris& e = p.lunar.PhysicalEphemeris;
    StorePhysicalLibration(e, ComputePhysicalLibration(p.lunar.Arguments, e.A, e.bPrime));
}

void ComputeAxisPositionAngle(Program& p, long double lambda, long double beta, long double nutationDegrees,
                              long double obliquityDegrees, long double alpha) noexcept {
    (void)lambda;
    (void)beta;
    LunarPhysicalEphemeris& e = p.lunar.PhysicalEphemeris;
    e.P = ComputeAxisPositionAngle(p.lunar.Arguments, StoredLibrationSeries(e), nutationDegrees, obliquityDegrees, alpha,
                                   e.bPrime + e.bDoublePrime)
              .P;
}

void ComputeTopocentricLibration(Program& p) noexcept {
    if (p.settings.topocentric != 1) return;
    LunarState& s = p.lunar;
    LunarPhysicalEphemeris& e = s.PhysicalEphemeris;
    ApplyTopocentricLibration(e, TopocentricLibrationCorrection(s.TopocentricLatitude, s.MoonDeclination,
                                                                s.MoonHourAngle, s.MoonParallax, e.P, e.bPrime));
}

void ComputeSelenographicSun(Program& p, long double lambda, long double nutationDegrees, long double beta,
                             long double parallax, long double sunDistance, long double sunLongitude) noexcept {
    LunarState& s = p.lunar;
    LunarPhysicalEphemeris& e = s.PhysicalEphemeris;
    const SelenographicSunResult r = ComputeSelenographicSun(s.Arguments, StoredLibrationSeries(e), lambda,
                                                             nutationDegrees, beta, parallax, sunDistance,
                                                             sunLongitude);
    s.SunWorkingLongitude = r.lambdaH;
    s.SunWorkingLatitude = r.betaH;
    StoreSelenographicSun(e, r);
}

void ComputeLunarPhysicalEphemeris(Program& p) {
    const long double dn = p.time.MidnightDayNumber;
    const long double ut = p.time.UniversalHours;
    const long double lambda = p.eph.MoonLongitude, beta = p.eph.MoonLatitude, parallax = p.eph.MoonParallax;
    const long double nutation = p.eph.NutationLongitude;
    // The Moon's geocentric place without nutation, and its local hour angle.
    EclipticToEquatorial(p, lambda, beta, dn, ut, 'x');
    const long double obliquity = p.eph.Obliquity;
    const long double alpha = p.eph.RightAscension, delta = p.eph.Declination;
    const long double H = 15.0L * HourAngleHours(p, dn, alpha / kDegree, p.time.LocalHours) * kDegree;

    ComputeLunarArguments(p, dn, ut);
    ComputeOpticalLibration(p, lambda, beta, nutation, parallax, p.CurrentPlace.latitude, delta, alpha,
                            obliquity, H, 0);
    ComputePhysicalLibration(p);
    ComputeAxisPositionAngle(p, lambda, beta, nutation, obliquity, alpha);
    ComputeTopocentricLibration(p);
    ComputeSelenographicSun(p, lambda, nutation, beta, parallax, p.eph.SunDistance, p.eph.SunLongitude);
}

}  // namespace hilalix
