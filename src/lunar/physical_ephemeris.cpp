#include "lunar/physical_ephemeris.hpp"

#include <cmath>

#include "ephemeris/coordinates.hpp"
#include "ephemeris/fast_math.hpp"
#include "ephemeris/moon.hpp"
#include "common/numerics.hpp"
#include "ephemeris/sun.hpp"
#include "time/delta_t.hpp"
#include "time/sidereal.hpp"

namespace hilalix {
namespace {

#include "lunar/physical_libration_terms.inc"

constexpr long double kRadiansToDegrees = 57.29577951308232L;

// A polynomial angle in degrees, reduced into [0, 360) and given in radians.
long double ArgumentRadians(long double degrees) noexcept {
    return ReduceAngle(degrees, 0.0L, 360.0L) * kDegree;
}

template <std::size_t N>
long double SumTerms(const LibrationTerm (&terms)[N], const LunarArguments& a) noexcept {
    long double sum = 0.0L;
    for (const LibrationTerm& t : terms) {
        const long double arg = t.d * a.D + t.m * a.M + t.mp * a.Mprime + t.f * a.F + t.omega * a.Omega +
                                t.k1 * a.K1 + t.k2 * a.K2;
        const SinCosValue v = SinCos(arg);
        long double term = t.coefficient * (t.cosine ? v.cos : v.sin);
        for (int i = 0; i < t.ePower; ++i) term *= a.E;
        sum += term;
    }
    return sum * kDegree;
}

// The arctangent of y / x placed in its quadrant, 0..2 pi.
long double QuadrantAngle(long double y, long double x) noexcept {
    return FullCircleAngle(FastAtan(y / x), y, x);
}

}  // namespace

LunarArguments ComputeLunarArguments(long double dayNumber, long double universalHours) noexcept {
    LunarArguments a;
    a.JD = dayNumber + 2415020.0L + universalHours / 24.0L;
    const long double T = (a.JD - 2451545.0L) / 36525.0L;
    a.T = T;
    a.T2 = T * T;
    a.T3 = a.T2 * T;
    a.T4 = a.T3 * T;
    a.F = ArgumentRadians(93.2720993L + 483202.0175273L * T - 0.0034029L * a.T2 - a.T3 / 3526000.0L +
                          a.T4 / 863310000.0L);
    a.D = ArgumentRadians(297.8502042L + 445267.1115168L * T - 0.00163L * a.T2 + a.T3 / 545868.0L -
                          a.T4 / 113065000.0L);
    a.M = ArgumentRadians(357.5291092L + 35999.0502909L * T - 0.0001536L * a.T2 + a.T3 / 24490000.0L);
    a.Mprime = ArgumentRadians(134.9634114L + 477198.8676313L * T + 0.008997L * a.T2 + a.T3 / 69699.0L -
                               a.T4 / 14712000.0L);
    a.E = 1.0L - 0.002516L * T - 7.4e-06L * a.T2;
    a.K1 = ArgumentRadians(119.75L + 131.849L * T);
    a.K2 = ArgumentRadians(72.56L + 20.186L * T);
    a.Omega = ArgumentRadians(125.044555L - 1934.1361849L * T + 0.0020762L * a.T2 + a.T3 / 467410.0L -
                              a.T4 / 60616000.0L);
    return a;
}

OpticalLibrationResult OpticalLibrationOfDirection(const LunarArguments& a, long double workingLongitude,
                                                   long double workingLatitude) noexcept {
    const SinCosValue w = SinCos(workingLongitude - a.Omega);
    const SinCosValue beta = SinCos(workingLatitude);
    const SinCosValue inc = SinCos(kLunarEquatorInclination);
    OpticalLibrationResult r;
    r.bPrime = FastArcSin(-w.sin * beta.cos * inc.sin - beta.sin * inc.cos);
    r.A = QuadrantAngle(w.sin * beta.cos * inc.cos - beta.sin * inc.sin, w.cos * beta.cos);
    // Small negative librations come out just below 360 degrees: fold them
    // back so the longitude libration runs through 0 smoothly.
    long double l = ReduceAngle((r.A - a.F) * kRadiansToDegrees, 0.0L, 360.0L);
    if (l > 10.0L) l -= 360.0L;
    r.lPrime = l * kDegree;
    return r;
}

OpticalLibrationResult ComputeOpticalLibration(const LunarArguments& a, long double lambda, long double beta,
                                               long double nutationDegrees) noexcept {
    return OpticalLibrationOfDirection(a, lambda + nutationDegrees * kDegree, beta);
}

PhysicalLibrationResult PhysicalLibrationSeries(const LunarArguments& a) noexcept {
    PhysicalLibrationResult r;
    r.rho = SumTerms(kRhoTerms, a);
    r.sigma = SumTerms(kSigmaTerms, a);
    r.tau = SumTerms(kTauTerms, a);
    return r;
}

namespace {
// l'' and b'' of an optical solution A, b' for the series in r.
void AddPhysicalLibration(PhysicalLibrationResult& r, long double A, long double bPrime) noexcept {
    const SinCosValue v = SinCos(A);
    r.lDoublePrime = -r.tau + (r.rho * v.cos + r.sigma * v.sin) * FastTan(bPrime);
    r.bDoublePrime = r.sigma * v.cos - r.rho * v.sin;
}
}  // namespace

PhysicalLibrationResult ComputePhysicalLibration(const LunarArguments& a, long double A, long double bPrime) noexcept {
    PhysicalLibrationResult r = PhysicalLibrationSeries(a);
    AddPhysicalLibration(r, A, bPrime);
    return r;
}

AxisPositionAngleResult ComputeAxisPositionAngle(const LunarArguments& a, const PhysicalLibrationResult& physical,
                                                 long double nutationDegrees, long double obliquityDegrees,
                                                 long double alpha, long double totalLatitude) noexcept {
    const long double V = a.Omega + nutationDegrees * kDegree + physical.sigma / Sin(kLunarEquatorInclination);
    const SinCosValue v = SinCos(V);
    const SinCosValue ip = SinCos(kLunarEquatorInclination + physical.rho);
    const SinCosValue eps = SinCos(obliquityDegrees * kDegree);
    const long double X = ip.sin * v.sin;
    const long double Y = ip.sin * v.cos * eps.cos - ip.cos * eps.sin;
    AxisPositionAngleResult r;
    r.omega = Y == 0.0L ? kPi : QuadrantAngle(X, Y);
    const long double s = std::sqrt(X * X + Y * Y) * Cos(alpha - r.omega) / Cos(totalLatitude);
    r.P = ReduceAngle(FastArcSin(s) * kRadiansToDegrees, 0.0L, 360.0L) * kDegree;
    return r;
}

TopocentricLibrationResult TopocentricLibrationCorrection(long double latitudeDegrees, long double delta,
                                                          long double H, long double parallax, long double P,
                                                          long double bPrime) noexcept {
    const SinCosValue phi = SinCos(latitudeDegrees * kDegree), d = SinCos(delta), h = SinCos(H);
    TopocentricLibrationResult r;
    r.Q = QuadrantAngle(phi.cos * h.sin, d.cos * phi.sin - d.sin * phi.cos * h.cos);
    r.z = FastArcCos(d.sin * phi.sin + d.cos * phi.cos * h.cos);
    r.piPrime = parallax * (Sin(r.z) + 0.0084L * Sin(2.0L * r.z));
    const SinCosValue qp = SinCos(r.Q - P);
    r.deltaL = -r.piPrime * qp.sin / Cos(bPrime);
    r.deltaB = r.piPrime * qp.cos;
    r.deltaP = r.deltaL * Sin(bPrime + r.deltaB) - r.piPrime * Sin(r.Q) * FastTan(delta);
    return r;
}

long double SunColongitude(long double l0Degrees) noexcept {
    return ReduceAngle(90.0L - l0Degrees, 0.0L, 360.0L);
}

SelenographicSunResult ComputeSelenographicSun(const LunarArguments& a, const PhysicalLibrationResult& physical,
                                               long double lambda, long double nutationDegrees, long double beta,
                                               long double parallax, long double sunDistance,
                                               long double sunLongitude) noexcept {
    const long double lambdaA = lambda + nutationDegrees * kDegree;
    const long double betaA = beta;
    // Earth-Moon over Earth-Sun distance from the two parallaxes (8.794" is the Sun's at 1 au).
    const long double ratio = 8.794L / (parallax * kRadiansToDegrees * 3600.0L * sunDistance);
    SelenographicSunResult r;
    r.lambdaH = sunLongitude + kPi + ratio * 57.296L * kDegree * Cos(betaA) * Sin(sunLongitude - lambdaA);
    r.betaH = ratio * betaA;
    const OpticalLibrationResult o = OpticalLibrationOfDirection(a, r.lambdaH, r.betaH);
    r.l0Prime = o.lPrime;
    r.b0Prime = o.bPrime;
    r.A = o.A;
    PhysicalLibrationResult sunPhysical = physical;
    AddPhysicalLibration(sunPhysical, o.A, o.bPrime);
    r.l0DoublePrime = sunPhysical.lDoublePrime;
    r.b0DoublePrime = sunPhysical.bDoublePrime;
    r.l0 = r.l0Prime + r.l0DoublePrime;
    r.b0 = r.b0Prime + r.b0DoublePrime;
    r.c0 = SunColongitude(r.l0 * kRadiansToDegrees);
    return r;
}

void StorePhysicalLibration(LunarPhysicalEphemeris& e, const PhysicalLibrationResult& r) noexcept {
    e.rho = r.rho;
    e.sigma = r.sigma;
    e.tau = r.tau;
    e.lDoublePrime = r.lDoublePrime;
    e.bDoublePrime = r.bDoublePrime;
}

void StoreSelenographicSun(LunarPhysicalEphemeris& e, const SelenographicSunResult& r) noexcept {
    e.A = r.A;
    e.l0Prime = r.l0Prime;
    e.b0Prime = r.b0Prime;
    e.l0DoublePrime = r.l0DoublePrime;
    e.b0DoublePrime = r.b0DoublePrime;
    e.l0 = r.l0;
    e.b0 = r.b0;
    e.c0 = r.c0;
}

void ApplyTopocentricLibration(LunarPhysicalEphemeris& e, const TopocentricLibrationResult& t) noexcept {
    e.deltaL = t.deltaL;
    e.deltaB = t.deltaB;
    e.deltaP = t.deltaP;
    e.lPrime += t.deltaL;
    e.bPrime += t.deltaB;
    e.P += t.deltaP;
}

PhysicalLibrationResult StoredLibrationSeries(const LunarPhysicalEphemeris& e) noexcept {
    PhysicalLibrationResult r;
    r.rho = e.rho;
    r.sigma = e.sigma;
    r.tau = e.tau;
    return r;
}

LunarEphemerisResult ComputeLunarPhysicalEphemeris(const LunarEphemerisInputs& in, bool topocentric,
                                                   bool withSun) noexcept {
    LunarEphemerisResult out;
    out.arguments = ComputeLunarArguments(in.dayNumber, in.universalHours);
    const LunarArguments& a = out.arguments;
    LunarPhysicalEphemeris& e = out.ephemeris;

    const OpticalLibrationResult o = ComputeOpticalLibration(a, in.moonLongitude, in.moonLatitude,
                                                             in.nutationLongitude);
    e.lPrime = o.lPrime;
    e.bPrime = o.bPrime;
    e.A = o.A;
    const PhysicalLibrationResult ph = ComputePhysicalLibration(a, e.A, e.bPrime);
    StorePhysicalLibration(e, ph);
    e.P = ComputeAxisPositionAngle(a, ph, in.nutationLongitude, in.obliquity, in.moonRightAscension,
                                   e.bPrime + e.bDoublePrime)
              .P;
    // The corrections need the geocentric P, so they come after it.
    if (topocentric) {
        ApplyTopocentricLibration(e, TopocentricLibrationCorrection(in.latitude, in.moonDeclination, in.hourAngle,
                                                                    in.moonParallax, e.P, e.bPrime));
    }
    if (withSun) {
        StoreSelenographicSun(e, ComputeSelenographicSun(a, ph, in.moonLongitude, in.nutationLongitude,
                                                         in.moonLatitude, in.moonParallax, in.sunDistance,
                                                         in.sunLongitude));
    }
    return out;
}

LunarEphemerisInputs LunarEphemerisInputsFrom(const MoonPositionResult& moon, long double dayNumber,
                                              long double universalHours, long double localHours,
                                              long double nutationLongitude, long double obliquity,
                                              long double latitudeDegrees, long double longitudeDegrees,
                                              long double zoneDegrees, std::int16_t year) noexcept {
    LunarEphemerisInputs in;
    in.dayNumber = dayNumber;
    in.universalHours = universalHours;
    in.moonLongitude = moon.MoonLongitude;
    in.moonLatitude = moon.MoonLatitude;
    in.moonParallax = moon.MoonParallax;
    in.nutationLongitude = nutationLongitude;
    in.obliquity = obliquity;
    // Geocentric and without nutation, as the optical libration works.
    const EquatorialResult eq = EclipticToEquatorial(in.moonLongitude, in.moonLatitude, obliquity);
    in.moonRightAscension = eq.RightAscension;
    in.moonDeclination = eq.Declination;
    const SiderealResult sidereal =
        ClockToSidereal(dayNumber, localHours, zoneDegrees / 15.0L, longitudeDegrees / 15.0L, year);
    long double hourAngle = sidereal.third - in.moonRightAscension / kDegree / 15.0L;
    if (hourAngle < 0.0L) hourAngle += 24.0L;
    in.hourAngle = 15.0L * hourAngle * kDegree;
    in.latitude = latitudeDegrees;
    return in;
}

LunarEphemerisInputs LunarEphemerisInputsAt(long double dayNumber, long double universalHours,
                                            long double localHours, long double latitudeDegrees,
                                            long double longitudeDegrees, long double zoneDegrees,
                                            std::int16_t year) noexcept {
    const NutationResult nutation = Nutation(dayNumber);
    const long double tt = universalHours + DeltaTOfDayNumber(dayNumber);
    LunarEphemerisInputs in = LunarEphemerisInputsFrom(
        MoonPosition(dayNumber, tt), dayNumber, universalHours, localHours,
        nutation.NutationLongitude, MeanObliquity(dayNumber) + nutation.NutationObliquity, latitudeDegrees,
        longitudeDegrees, zoneDegrees, year);
    const SunPositionResult sun = SunPosition(dayNumber, tt);
    in.sunDistance = sun.SunDistance;
    in.sunLongitude = sun.SunLongitude;
    return in;
}

}  // namespace hilalix
