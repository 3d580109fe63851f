#include "ephemeris/coordinates.hpp"

#include <cmath>
#include <iterator>

#include "common/numerics.hpp"
#include "common/real6.hpp"
#include "ephemeris/fast_math.hpp"
#include "state/program.hpp"
#include "time/sidereal.hpp"

namespace hilalix {
namespace {

// Fraction by truncation toward zero: negative for negative x.
long double FracTrunc(long double x) noexcept { return x - TruncIntValue(x); }

}  // namespace

NutationResult Nutation(long double dn) noexcept {
    const long double T = dn / 36525.0L;
    const long double T2 = T * T;
    const long double L = (279.6967L + 360.0L * FracTrunc(100.0021358L * T) + 0.000303L * T2) * kDegree;
    const long double Lm = (270.4342L + 360.0L * FracTrunc(1336.855231L * T) - 0.001133L * T2) * kDegree;
    const long double M = (358.4758L + 360.0L * FracTrunc(99.99736056L * T) - 0.00015L * T2) * kDegree;
    const long double Mm = (296.1046L + 360.0L * FracTrunc(1325.552359L * T) + 0.009192L * T2) * kDegree;
    const long double N = (259.1833L - 360.0L * FracTrunc(5.372616667L * T) + 0.002078L * T2) * kDegree;

    // Each argument's sine and cosine once (the cosines feed the obliquity).
    const SinCosValue n1 = SinCos(N), l2 = SinCos(2 * L), n2 = SinCos(2 * N), lm2 = SinCos(2 * Lm);
    const SinCosValue a1 = SinCos(2 * L + M), a2 = SinCos(2 * Lm - N), a3 = SinCos(2 * Lm + Mm);
    const SinCosValue a4 = SinCos(2 * L - M), a5 = SinCos(2 * L - N);

    // Arcseconds.
    const long double dpsi = (-17.2327L - 0.01737L * T) * n1.sin
                             + (-1.2729L - 0.00013L * T) * l2.sin
                             + 0.2088L * n2.sin
                             - 0.2037L * lm2.sin
                             + (0.1261L - 0.00031L * T) * Sin(M)
                             + 0.0675L * Sin(Mm)
                             - (0.0497L - 0.00012L * T) * a1.sin
                             - 0.0342L * a2.sin
                             - 0.0261L * a3.sin
                             + 0.0214L * a4.sin
                             - 0.0149L * Sin(2 * L - 2 * Lm + Mm)
                             + 0.0124L * a5.sin
                             + 0.0114L * Sin(2 * Lm - Mm);
    const long double deps = (9.21L + 0.00091L * T) * n1.cos
                             + (0.5522L - 0.00029L * T) * l2.cos
                             - 0.0904L * n2.cos
                             + 0.0884L * lm2.cos
                             + 0.0216L * a1.cos
                             + 0.0183L * a2.cos
                             + 0.0113L * a3.cos
                             - 0.0093L * a4.cos
                             - 0.0066L * a5.cos;
    return {dpsi / 3600.0L, deps / 3600.0L};
}

long double MeanObliquity(long double dn) noexcept {
    const long double T = dn / 36525.0L - 1.0L;
    return 23.43929167L - (46.815L * T + 0.0006L * T * T - 0.00181L * T * T * T) / 3600.0L;
}

EquatorialResult EclipticToEquatorial(long double lambda, long double beta,
                                      long double obliquityDegrees) noexcept {
    const long double eps = obliquityDegrees * kDegree;
    const SinCosValue e = SinCos(eps), l = SinCos(lambda), b = SinCos(beta);
    const long double se = e.sin, ce = e.cos, sl = l.sin, cl = l.cos;
    EquatorialResult r;
    r.Declination = FastArcSin(b.sin * ce + b.cos * se * sl);
    r.RightAscension = FastAtan((sl * ce - FastTan(beta) * se) / cl);
    if (cl < 0.0L) r.RightAscension += kPi;
    return r;
}

TopocentricResult TopocentricCorrection(char mode, long double parallax, long double H,
                                        long double delta, long double height,
                                        long double phi) noexcept {
    const long double u = FastAtan(0.99664719L * FastTan(phi));
    const long double h = height / 6378140.0L;
    const SinCosValue uv = SinCos(u), phiv = SinCos(phi), dv = SinCos(delta), Hv = SinCos(H);
    const long double rhoSin = 0.99664719L * uv.sin + h * phiv.sin;
    const long double rhoCos = uv.cos + h * phiv.cos;
    const long double s = mode == 's' ? parallax : Sin(parallax);
    const long double cd = dv.cos, sd = dv.sin;
    const long double cH = Hv.cos, sH = Hv.sin;
    TopocentricResult r;
    const long double den = cd - rhoCos * s * cH;
    r.ParallaxInRightAscension = FastAtan(-rhoCos * s * sH / den);
    r.TopocentricDeclination = FastAtan((sd - rhoSin * s) * Cos(r.ParallaxInRightAscension) / den);
    const long double a = cd * sH, b = cd * cH - rhoCos * s, c = sd - rhoSin * s;
    r.TopocentricDistance = std::sqrt(a * a + b * b + c * c);
    if (mode != 's') r.MoonTopocentricSemiDiameter = FastArcSin(0.272481L * s / r.TopocentricDistance);
    return r;
}

HorizontalResult EquatorialToHorizontal(long double decDegrees, long double hourAngleHours,
                                        long double latitudeDegrees) noexcept {
    // The southern hemisphere is computed as the mirror image of the northern.
    const long double phiA = std::fabs(latitudeDegrees) * kDegree;
    long double d = decDegrees * kDegree;
    if (latitudeDegrees < 0.0L) d = -d;
    const SinCosValue Hv = SinCos(15.0L * hourAngleHours * kDegree), dv = SinCos(d), pv = SinCos(phiA);
    const long double sinH = Hv.sin;
    const long double h = FastArcSin(dv.sin * pv.sin + dv.cos * Hv.cos * pv.cos);
    const SinCosValue hv = SinCos(h);
    // At the zenith or nadir the azimuth is undefined; 0 (north) is returned.
    const long double den = pv.cos * hv.cos;
    const long double cosA0 = den != 0.0L ? (dv.sin - pv.sin * hv.sin) / den : 1.0L;
    const long double A0 = FastArcCos(cosA0) / kDegree;
    long double A = sinH < 0.0L ? A0 : 360.0L - A0;
    if (latitudeDegrees < 0.0L) A = 180.0L - A;
    HorizontalResult r;
    r.Azimuth = ReduceAngle(A, 0.0L, 360.0L);
    r.Altitude = h / kDegree;
    return r;
}

long double RefractAltitude(long double h, std::int16_t temperature, std::int16_t pressure) noexcept {
    if (h <= -5.0L) return h;
    // The intermediate values are kept as 6-byte reals.
    const long double x = RoundToReal6(h + 10.3L / (h + 5.11L));
    long double R = RoundToReal6(1.02L / FastTan(x * kDegree));
    R = RoundToReal6(R * (pressure / 1010.0L) * (283.0L / (273.0L + temperature)));
    return h + R / 60.0L;
}

long double ParallacticAngleAt(long double dec, long double hourAngleHours,
                               long double latitudeDegrees) noexcept {
    long double Hh = hourAngleHours;
    if (Hh > 24.0L) Hh -= 24.0L;
    const long double H = 15.0L * Hh * kDegree;
    const long double y = Sin(H);
    const long double x = FastTan(latitudeDegrees * kDegree) * Cos(dec) - Sin(dec) * Cos(H);
    const long double q = std::atan(y / x);
    return ReduceAngle(FullCircleAngle(q, y, x), 0.0L, kTwoPi);
}

long double HorizonDip(std::int16_t heightMetres) noexcept {
    if (heightMetres <= 0) return 0.0L;
    return 1.93L * std::sqrt(static_cast<long double>(heightMetres)) / 60.0L * kDegree;
}

void Nutation(Program& p, long double dn) noexcept {
    EphemerisState& e = p.eph;
    for (const NutationOfDay& d : e.nutationDays) {
        if (d.valid && d.day == dn) {
            e.NutationLongitude = d.longitude;
            e.NutationObliquity = d.obliquity;
            return;
        }
    }
    const NutationResult n = Nutation(dn);
    e.nutationDays[e.nutationNext] = {true, dn, n.NutationLongitude, n.NutationObliquity};
    e.nutationNext = static_cast<std::uint8_t>((e.nutationNext + 1) % std::size(e.nutationDays));
    e.NutationLongitude = n.NutationLongitude;
    e.NutationObliquity = n.NutationObliquity;
}

long double Obliquity(Program& p, long double dn) noexcept {
    p.eph.Obliquity = MeanObliquity(dn) + p.eph.NutationObliquity;
    return p.eph.Obliquity;
}

bool TopocentricWanted(const Program& p) noexcept {
    if (p.eph.CriterionPositionMode == 1) return p.eph.CriterionFrameTopocentric;
    return p.eph.CriterionPositionMode == 0 && p.settings.topocentric == 1;
}

void EclipticToEquatorial(Program& p, long double lambda, long double beta, long double dn,
                          long double hours, char mode) {
    const EquatorialResult e = EclipticToEquatorial(lambda, beta, Obliquity(p, dn));
    p.eph.RightAscension = e.RightAscension;
    p.eph.Declination = e.Declination;
    p.eph.GeocentricRightAscension = e.RightAscension;
    p.eph.GeocentricDeclination = e.Declination;
    if (mode == 'x') return;

    if (TopocentricWanted(p)) {
        const long double zoneHours = p.CurrentPlace.zone / 15.0L;
        const long double H = HourAngleHours(p, dn, p.eph.RightAscension / kDegree, hours + zoneHours);
        const long double parallax =
            mode == 'm' ? p.eph.MoonParallax : Sin(0.00004263451511677259L) / p.eph.SunDistance;
        TopocentricCorrection(p, mode == 'm' ? 'm' : 's', parallax, 15.0L * H * kDegree,
                              p.eph.Declination, p.CurrentPlace.height,
                              p.CurrentPlace.latitude * kDegree);
        p.eph.Declination = p.eph.TopocentricDeclination;
        p.eph.RightAscension += p.eph.ParallaxInRightAscension;
    }
    p.eph.RightAscension = ReduceAngle(p.eph.RightAscension, 0.0L, kTwoPi);
}

void TopocentricCorrection(Program& p, char mode, long double parallax, long double hourAngle,
                           long double declination, long double height,
                           long double latitude) noexcept {
    const TopocentricResult t = TopocentricCorrection(mode, parallax, hourAngle, declination, height, latitude);
    p.eph.ParallaxInRightAscension = t.ParallaxInRightAscension;
    p.eph.TopocentricDeclination = t.TopocentricDeclination;
    if (mode != 's') p.eph.MoonTopocentricSemiDiameter = t.MoonTopocentricSemiDiameter;
}

void EquatorialToHorizontal(Program& p, long double raDegrees, long double decDegrees,
                            long double localHours, std::int16_t refractionMode) {
    if (p.CurrentPlace.latitude == 90.0L) p.CurrentPlace.latitude = 89.9999999L;
    if (p.CurrentPlace.latitude == -90.0L) p.CurrentPlace.latitude = -89.9999999L;
    p.eph.HourAngle = HourAngleHours(p, p.time.MidnightDayNumber, raDegrees, localHours);
    const HorizontalResult h = EquatorialToHorizontal(decDegrees, p.eph.HourAngle, p.CurrentPlace.latitude);
    p.eph.Azimuth = h.Azimuth;
    p.eph.Altitude = h.Altitude;
    if (refractionMode == 1 || (refractionMode != -1 && p.settings.refraction == 1)) {
        p.eph.Altitude = RefractAltitude(p.eph.Altitude, p.settings.temperatureC, p.settings.pressureMb);
    }
}

long double ParallacticAngle(Program& p, long double dec, long double ra, long double t) {
    const long double H = HourAngleHours(p, p.time.MidnightDayNumber, ra / kDegree, t);
    return ParallacticAngleAt(dec, H, p.CurrentPlace.latitude);
}

}  // namespace hilalix
