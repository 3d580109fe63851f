#include "lunar/moon_disc_geometry.hpp"

#include <cmath>

#include "ephemeris/fast_math.hpp"
#include "common/numerics.hpp"

namespace hilalix {
namespace {

constexpr long double kDegreeRad = kPi / 180.0L;

// Nearest integer, halves to even: the library's long double nearbyint is
// slow here, the 64-bit-significand trick gives the same result for any
// pixel coordinate. Values beyond a billion pixels (and NaN) land far off
// screen, where clipping drops them.
int RoundPixel(long double v) noexcept {
    if (std::fabs(v) < 1e9L) return static_cast<int>(fast_math_detail::Nearest(v));
    return v > 0.0L ? 1000000000 : -1000000000;
}

}  // namespace

long double CrescentArcLength(long double E) noexcept {
    if (E <= 7.0L) return 0.0L;
    if (E >= 50.0L) return 180.0L;
    // A sixth-degree fit of the observed arc between the horns against the elongation.
    return -585.232793778458L + E * (145.562750870747L +
                                     E * (-11.8807194758937L +
                                          E * (0.513001521824592L +
                                               E * (-0.0121991014356752L +
                                                    E * (0.00015086044005403L + E * -7.57513278271011e-07L)))));
}

MoonPhaseFigure MoonPhaseOutline(int R, int x, int y, int mode, long double chi, long double q,
                                 long double longitudeDifference, long double elongation,
                                 bool useArcLength) noexcept {
    MoonPhaseFigure f;
    f.arcLength = useArcLength ? CrescentArcLength(std::fabs(elongation) / kDegreeRad) : 180.0L;
    f.hornHalfAngle = RoundPixel(f.arcLength / 2.0L);
    long double D = longitudeDifference / kDegreeRad;
    if (D < 0.0L) D += 360.0L;
    long double theta = mode == 0 ? 1.5L * kPi - chi + q : mode == 1 ? 1.5L * kPi - chi : 0.0L;
    int s = 1;
    // A waning Moon is lit on the other side: mirror the figure.
    if (D > 180.0L) {
        theta = kPi - theta;
        s = -1;
    }
    const long double cosD = std::cos(D * kDegreeRad);
    const long double cosTheta = std::cos(theta), sinTheta = std::sin(theta);
    auto clampToHorns = [&](int t) {
        if (!useArcLength || std::abs(t) <= f.hornHalfAngle) return t;
        return t < 0 ? -f.hornHalfAngle : f.hornHalfAngle;
    };
    auto limb = [&](int t) {
        const long double a = clampToHorns(t) * kDegreeRad - theta;
        return PixelPoint{x + s * RoundPixel(R * std::cos(a)), y - RoundPixel(R * std::sin(a))};
    };
    // The terminator is the half ellipse of the lit hemisphere's edge, cos D wide.
    auto terminator = [&](int t) {
        const long double a = clampToHorns(t) * kDegreeRad;
        const long double u = cosD * std::cos(a), v = std::sin(a);
        return PixelPoint{x + s * RoundPixel(R * (u * cosTheta + v * sinTheta)),
                          y - RoundPixel(R * (v * cosTheta - u * sinTheta))};
    };
    int n = 0;
    for (int t = -90; t <= 90; ++t) f.vertices[n++] = limb(t);
    for (int t = 89; t >= -89; --t) f.vertices[n++] = terminator(t);
    return f;
}

CloseUpDisc CloseUpDiscGeometry(int maxX, int maxY) noexcept { return {maxX / 2, maxY / 2, maxY / 3}; }

CraterOutline CraterOutlinePoints(int cx, int cy, int R, long double phiC, long double lambdaC, long double size,
                                  long double diameter, long double rot) noexcept {
    CraterOutline o;
    const int n = size < 40.0L ? 4 : size < 150.0L ? 8 : size < 400.0L ? 16 : 32;
    // The overlay projects some 20,000 points a redraw: the ephemeris's fast
    // sine and cosine (double precision, far below a pixel) keep it quick.
    const SinCosValue r = SinCos(rot);
    // Orthographic: px east and py north on the disc, then turned by rot.
    auto pixel = [&](long double px, long double py) {
        return PixelPoint{cx + RoundPixel(R * (px * r.cos + py * r.sin)),
                          cy - RoundPixel(R * (py * r.cos - px * r.sin))};
    };
    for (int i = 1; i <= 2 * n; ++i) {
        const SinCosValue a = SinCos(i * kPi / n);
        const SinCosValue phi = SinCos(phiC + size * a.sin / diameter);
        // At a pole of the sphere the longitude offset has no meaning.
        if (std::fabs(phi.cos) <= 1e-10L) {
            o.abandoned = true;
            return o;
        }
        const long double lambda = lambdaC + size * a.cos / (diameter * phi.cos);
        const long double px = phi.cos * Sin(lambda), py = phi.sin;
        if (px * px + py * py <= 1e-20L) {
            o.abandoned = true;
            return o;
        }
        o.points[o.count++] = pixel(px, py);
    }
    const SinCosValue phi = SinCos(phiC);
    o.centre = pixel(phi.cos * Sin(lambdaC), phi.sin);
    return o;
}

bool GraticulePoint(int cx, int cy, int latitude, int longitude, int R, long double b, long double shift,
                    long double rot, PixelPoint& pixel, long double horizontalScale) noexcept {
    const long double phi = latitude * kDegreeRad;
    long double lambda = longitude * kDegreeRad + shift;
    if (lambda > kTwoPi) lambda -= 2.0L * kTwoPi;
    if (lambda < -kTwoPi) lambda += 2.0L * kTwoPi;
    const long double sinPhi = std::sin(phi), cosPhi = std::cos(phi), cosLambda = std::cos(lambda);
    // The point's angle g from the Moon's centre along its great circle
    // through the pole, with r the sine-side radius of that circle.
    long double r = std::sqrt(sinPhi * sinPhi + cosPhi * cosPhi * cosLambda * cosLambda);
    if (phi < 0.0L) r = -r;
    if (std::fabs(r) <= 1e-10L) return false;
    long double c = cosPhi * cosLambda / r;
    if (c > 1.0L) c = 1.0L;
    if (c < -1.0L) c = -1.0L;
    const long double g = std::acos(c);
    if (r * std::cos(g - b) < 0.0L) return false;  // behind the limb
    const long double X = cosPhi * std::sin(lambda) * R * horizontalScale;
    const long double Y = r * std::sin(g - b) * R;
    const long double rho = std::sqrt(X * X + Y * Y);
    if (rho <= 1e-10L) return false;
    const long double gamma = ReduceAngle(FullCircleAngle(std::atan(Y / X), Y, X) + rot, 0.0L, kTwoPi);
    pixel = {cx + RoundPixel(rho * std::cos(gamma)), cy - RoundPixel(rho * std::sin(gamma))};
    return true;
}

std::vector<PixelPoint> MoonGraticulePoints(int cx, int cy, int R, long double b, long double shift,
                                            long double rot, long double horizontalScale) {
    std::vector<PixelPoint> points;
    PixelPoint pixel;
    for (int lat = -60; lat <= 60; lat += 30) {
        for (int lon = -120; lon <= 120; lon += 2) {
            if (GraticulePoint(cx, cy, lat, lon, R, b, shift, rot, pixel, horizontalScale)) points.push_back(pixel);
        }
    }
    for (int lon = -90; lon <= 90; lon += 30) {
        for (int lat = -90; lat <= 90; lat += 2) {
            if (GraticulePoint(cx, cy, lat, lon, R, b, shift, rot, pixel, horizontalScale)) points.push_back(pixel);
        }
    }
    return points;
}

OrientationMarks MoonOrientationMarks(int R, int cx, int cy, long double angle) noexcept {
    const long double s = std::sin(angle), c = std::cos(angle);
    OrientationMarks m;
    m.solid = {{cx + RoundPixel(R * s), cy - RoundPixel(R * c)},
               {cx + RoundPixel((R + 12) * s), cy - RoundPixel((R + 12) * c)}};
    m.dotted = {{cx - RoundPixel(R * s), cy + RoundPixel(R * c)},
                {cx - RoundPixel((R + 12) * s), cy + RoundPixel((R + 12) * c)}};
    return m;
}

}  // namespace hilalix
