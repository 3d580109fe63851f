#include "sky/planets.hpp"

#include <cmath>

#include "common/numerics.hpp"
#include "ephemeris/fast_math.hpp"
#include "sky/planet_series.hpp"
#include "state/program.hpp"
#include "time/delta_t.hpp"

namespace hilalix {
namespace {

constexpr long double kRadian = 360.0L / kTwoPi;  // degrees
constexpr long double kArcSecondsPerRadian = 206264.8062L;
constexpr long double kLightDaysPerAu = 0.00578L;

// x - Trunc(x): negative for negative x (the nutation arguments use it so).
long double FracTrunc(long double x) noexcept { return x - std::trunc(x); }

struct PlanetRates {
    long double dl = 0, dr = 0, db = 0;  // 1e-4 radian (AU) a day
};

// The planet's approximate heliocentric motion from its mean anomaly M.
PlanetRates PlanetMotion(int planet, long double M) noexcept {
    const SinCosValue m1 = SinCos(M), m2 = SinCos(2 * M), m3 = SinCos(3 * M), m4 = SinCos(4 * M);
    const long double c1 = m1.cos, s1 = m1.sin, c2 = m2.cos, s2 = m2.sin;
    const long double c3 = m3.cos, s3 = m3.sin, c4 = m4.cos, s4 = m4.sin;
    switch (planet) {
    case 1:
        return {714.00L + 292.66L * c1 + 71.96L * c2 + 18.16L * c3 + 4.61L * c4 + 3.81L * s2 + 2.43L * s3 +
                    1.08L * s4,
                55.94L * s1 + 11.36L * s2 + 2.60L * s3,
                73.40L * c1 + 29.82L * c2 + 10.22L * c3 + 3.28L * c4 - 40.44L * s1 - 16.55L * s2 - 5.56L * s3 -
                    1.72L * s4};
    case 2: return {280.00L + 3.79L * c1, 1.37L * s1, 9.54L * c1 - 13.57L * s1};
    case 4: return {91.50L + 17.07L * c1 + 2.03L * c2, 12.98L * s1 + 1.21L * c2, 0.83L * c1 + 2.80L * s1};
    case 5: return {14.50L + 1.41L * c1, 3.66L * s1, 0.33L * s1};
    case 6: return {5.84L + 0.65L * c1, 3.09L * s1, 0.24L * c1};
    case 7: return {2.05L + 0.19L * c1, 1.86L * s1, -0.03L * s1};
    case 8: return {1.04L + 0.02L * c1, 0.27L * s1, 0.03L * s1};
    case 9:
        return {0.69L + 0.34L * c1 + 0.12L * c2 + 0.05L * c3, 6.66L * s1 + 1.64L * s2,
                -0.08L * c1 - 0.17L * s1 - 0.09L * s2};
    default: return {};
    }
}

EclipticPosition HeliocentricSeries(int planet, long double T) noexcept {
    switch (planet) {
    case 1: return MercurySeries(T);
    case 2: return VenusSeries(T);
    case 4: return MarsSeries(T);
    case 5: return JupiterSeries(T);
    case 6: return SaturnSeries(T);
    case 7: return UranusSeries(T);
    case 8: return NeptuneSeries(T);
    case 9: return PlutoSeries(T);
    default: return {};
    }
}

}  // namespace

long double ModifiedJulianDate(std::int16_t day, std::int16_t month, std::int16_t year, long double hours) noexcept {
    const long double a = 10000.0L * year + 100.0L * month + day;
    long double m = month, y = year;
    if (month <= 2) {
        m += 12.0L;
        y -= 1.0L;
    }
    const long double b = a <= 15821004.1L
                              ? std::trunc((y + 4716.0L) / 4.0L) - 1181.0L
                              : std::trunc(y / 400.0L) - std::trunc(y / 100.0L) + std::trunc(y / 4.0L);
    return 365.0L * y - 679004.0L + b + std::trunc(30.6001L * (m + 1.0L)) + day + hours / 24.0L;
}

long double Atan2Degrees(long double y, long double x) noexcept {
    if (x == 0.0L && y == 0.0L) return 0.0L;
    const long double ax = std::fabs(x), ay = std::fabs(y);
    long double phi = ay < ax ? std::atan(ay / ax) * kRadian : 90.0L - std::atan(ax / ay) * kRadian;
    if (x < 0.0L) phi = 180.0L - phi;
    if (y < 0.0L) phi = -phi;
    return phi;
}

PositionVelocity PositionAndVelocity(long double L, long double B, long double R, long double dl,
                                     long double db, long double dr) noexcept {
    const SinCosValue l = SinCos(L / kRadian), b = SinCos(B / kRadian);
    const long double cl = l.cos, sl = l.sin, cb = b.cos, sb = b.sin;
    PositionVelocity pv;
    pv.position = {R * cl * cb, R * sl * cb, R * sb};
    pv.velocity = {dr * cl * cb - dl * R * sl * cb - db * R * cl * sb,
                   dr * sl * cb + dl * R * cl * cb - db * R * sl * sb, dr * sb + db * R * cb};
    return pv;
}

Vector3 GeocentricPosition(long double T, long double L, long double B, long double R, long double LS,
                           long double BS, long double RS, int planet) noexcept {
    if (planet == 3) return {};
    // The Sun's apparent motion.
    const long double M3 = MeanAnomalyAt(PlanetSeriesMember(0).anomalies[0], T);
    const SinCosValue m3 = SinCos(M3);
    const long double dls = 172.00L + 5.75L * m3.sin, drs = 2.87L * m3.cos, dbs = 0.0L;
    const PositionVelocity sun = PositionAndVelocity(LS, BS, RS, dls, dbs, drs);
    PlanetRates rates;
    if (planet != 0) rates = PlanetMotion(planet, MeanAnomalyAt(PlanetSeriesMember(planet).anomalies[0], T));
    const PositionVelocity p = PositionAndVelocity(L, B, R, rates.dl, rates.db, rates.dr);

    Vector3 g{p.position.x + sun.position.x, p.position.y + sun.position.y, p.position.z + sun.position.z};
    const long double distance = std::sqrt(g.x * g.x + g.y * g.y + g.z * g.z);
    // Light time and aberration together: back along the relative motion.
    const long double f = kLightDaysPerAu * distance * 0.0001L;
    g.x -= f * (p.velocity.x + sun.velocity.x);
    g.y -= f * (p.velocity.y + sun.velocity.y);
    g.z -= f * (p.velocity.z + sun.velocity.z);
    return g;
}

void PlanetEclipticToEquatorial(long double T, Vector3& v) noexcept {
    const long double eps = (23.43929111L - (46.8150L + (0.00059L - 0.001813L * T) * T) * T / 3600.0L) / kRadian;
    const SinCosValue e = SinCos(eps);
    const long double y = v.y * e.cos - v.z * e.sin, z = v.y * e.sin + v.z * e.cos;
    v.y = y;
    v.z = z;
}

void PlanetNutation(long double T, Vector3& v) noexcept {
    const long double ls = kTwoPi * FracTrunc(0.993133L + 99.997306L * T);
    const long double D = kTwoPi * FracTrunc(0.827362L + 1236.853087L * T);
    const long double F = kTwoPi * FracTrunc(0.259089L + 1342.227826L * T);
    const long double N = kTwoPi * FracTrunc(0.347346L - 5.372447L * T);
    const long double eps = 0.4090928L - 0.00022696L * T;
    const SinCosValue n1 = SinCos(N), a = SinCos(2 * (F - D + N)), b = SinCos(2 * (F + N)), n2 = SinCos(2 * N);
    const long double dpsi =
        (-17.200L * n1.sin - 1.319L * a.sin - 0.227L * b.sin + 0.206L * n2.sin + 0.143L * Sin(ls)) /
        kArcSecondsPerRadian;
    const long double deps = (9.203L * n1.cos + 0.574L * a.cos + 0.098L * b.cos - 0.090L * n2.cos) /
                             kArcSecondsPerRadian;
    const SinCosValue e = SinCos(eps);
    const long double c = dpsi * e.cos, s = dpsi * e.sin;
    const long double dx = -(c * v.y + s * v.z), dy = c * v.x - deps * v.z, dz = s * v.x + deps * v.y;
    v.x += dx;
    v.y += dy;
    v.z += dz;
}

PolarCoordinates CartesianToPolar(const Vector3& v) noexcept {
    const long double rho2 = v.x * v.x + v.y * v.y;
    PolarCoordinates p;
    p.distance = std::sqrt(rho2 + v.z * v.z);
    p.longitude = Atan2Degrees(v.y, v.x);
    if (p.longitude < 0.0L) p.longitude += 360.0L;
    // A longitude a hair below 0 comes out as 360 after the addition.
    if (p.longitude >= 360.0L) p.longitude -= 360.0L;
    p.latitude = Atan2Degrees(v.z, std::sqrt(rho2));
    return p;
}

PlanetPositionResult ComputePlanetPosition(std::int16_t year, std::int16_t month, std::int16_t day,
                                           long double hours, int planet) noexcept {
    // The series run on Dynamical Time: Delta T of the date added to the UT hours.
    const long double tt = hours + DeltaT(year, month, day);
    const long double T = (ModifiedJulianDate(day, month, year, tt) - 51544.5L) / 36525.0L;
    const EclipticPosition sun = SunSeries(T);
    EclipticPosition helio;
    if (planet == 3 || planet > 9 || planet < 0) {
        planet = 3;  // nothing to see: the zero vector
    } else if (planet != 0) {
        helio = HeliocentricSeries(planet, T);
    }
    if (planet == 3) helio = {sun.L + 180.0L, -sun.B, sun.R};
    Vector3 v = GeocentricPosition(T, helio.L, helio.B, helio.R, sun.L, sun.B, sun.R, planet);
    PlanetEclipticToEquatorial(T, v);
    PlanetNutation(T, v);
    const PolarCoordinates polar = CartesianToPolar(v);
    PlanetPositionResult r;
    r.PlanetRightAscension = polar.longitude / 15.0L;
    if (r.PlanetRightAscension >= 24.0L) r.PlanetRightAscension = 0.0L;
    r.PlanetDeclination = polar.latitude;
    return r;
}

PlanetPositionResult ComputePlanetPosition(Program& p, std::int16_t year, std::int16_t month, std::int16_t day,
                                           long double hours, int planet) noexcept {
    const PlanetPositionResult r = ComputePlanetPosition(year, month, day, hours, planet);
    p.sky.PlanetRightAscension = r.PlanetRightAscension;
    p.sky.PlanetDeclination = r.PlanetDeclination;
    return r;
}

}  // namespace hilalix
