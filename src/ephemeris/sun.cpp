#include "ephemeris/sun.hpp"

#include <cmath>

#include "common/numerics.hpp"
#include "ephemeris/coordinates.hpp"
#include "ephemeris/fast_math.hpp"
#include "state/program.hpp"

namespace hilalix {
namespace {

// 360 x frac(rate x T) in degrees, frac by truncation (negative for T < 0).
long double Turns(long double rate, long double T) noexcept {
    const long double x = rate * T;
    return 360.0L * (x - TruncIntValue(x));
}

}  // namespace

KeplerResult SolveKepler(long double meanAnomaly, long double e) noexcept {
    KeplerResult r;
    const long double M = meanAnomaly - kTwoPi * FloorIntValue(meanAnomaly / kTwoPi);
    long double E = M;
    for (;;) {
        const SinCosValue v = SinCos(E);
        r.cosEccentricAnomaly = v.cos;
        const long double d = E - e * v.sin - M;
        if (std::fabs(d) < 1e-10L || r.iterations >= kKeplerIterationCap) break;
        E -= d / (1.0L - e * v.cos);
        ++r.iterations;
    }
    r.SunEccentricAnomaly = E;
    r.SunTrueAnomaly = 2.0L * FastAtan(std::sqrt((1.0L + e) / (1.0L - e)) * FastTan(E / 2.0L));
    return r;
}

SunPositionResult SunPosition(long double dn, long double hours) noexcept {
    const long double T = dn / 36525.0L + hours / 876600.0L;
    const long double T2 = T * T;
    const long double L = 279.69668L + Turns(100.0021359L, T) + 0.0003025L * T2;
    const long double M = 358.47583L + Turns(99.99736042L, T) - (0.00015L + 0.0000033L * T) * T2;
    const long double e = 0.01675104L - 0.0000418L * T - 0.000000126L * T2;
    const KeplerResult k = SolveKepler(M * kDegree, e);

    const SinCosValue P1 = SinCos((153.23L + Turns(62.55209472L, T)) * kDegree);
    const SinCosValue P2 = SinCos((216.57L + Turns(125.1041894L, T)) * kDegree);
    const SinCosValue P3 = SinCos((312.69L + Turns(91.56766028L, T)) * kDegree);
    const SinCosValue P4 = SinCos((350.74L + Turns(1236.853095L, T) - 0.00144L * T2) * kDegree);
    const long double sinP5 = Sin((231.19L + 20.2L * T) * kDegree);
    const long double sinP6 = Sin((353.4L + Turns(183.1353208L, T)) * kDegree);
    const long double DL = 0.00134L * P1.cos + 0.00154L * P2.cos + 0.002L * P3.cos + 0.00179L * P4.sin
                           + 0.00178L * sinP5;
    const long double DR = 0.00000543L * P1.sin + 0.00001575L * P2.sin + 0.00001627L * P3.sin
                           + 0.00003076L * P4.cos + 0.00000927L * sinP6;

    SunPositionResult r;
    r.SunLongitude = ReduceAngle((L - M + DL) * kDegree + k.SunTrueAnomaly, 0.0L, kTwoPi);
    r.SunDistance = 1.0000002L * (1.0L - e * k.cosEccentricAnomaly) + DR;
    r.SunTrueAnomaly = k.SunTrueAnomaly;
    r.SunEccentricAnomaly = k.SunEccentricAnomaly;
    return r;
}

long double SunApparentLongitude(long double sunLongitude, long double nutationLongitude) noexcept {
    return sunLongitude + (nutationLongitude - 0.00569L) * kDegree;
}

void SolveKepler(Program& p, long double meanAnomaly, long double eccentricity) noexcept {
    const KeplerResult k = SolveKepler(meanAnomaly, eccentricity);
    p.eph.SunEccentricAnomaly = k.SunEccentricAnomaly;
    p.eph.SunTrueAnomaly = k.SunTrueAnomaly;
}

void SunPosition(Program& p, long double dn, long double hours, std::uint8_t skipEquatorial) {
    const SunPositionResult s = SunPosition(dn, hours + p.time.DeltaTHours);
    p.eph.SunLongitude = s.SunLongitude;
    p.eph.SunDistance = s.SunDistance;
    p.eph.SunTrueAnomaly = s.SunTrueAnomaly;
    p.eph.SunEccentricAnomaly = s.SunEccentricAnomaly;
    if (skipEquatorial == 1) return;
    EclipticToEquatorial(p, SunApparentLongitude(s.SunLongitude, p.eph.NutationLongitude), 0.0L, dn,
                         hours, 's');
}

}  // namespace hilalix
