// The shipped magmodel.dat (WMM2025) against the official WMM2025 test values
// published by NOAA NCEI with the model (WMM2025_TestValues.txt in
// WMM2025COF.zip, the same rows as the test table of the WMM2025 technical
// report). The rows below were copied from that table; each is also checked
// against an independent synthesis written here (geodetic to geocentric via
// Earth-centred coordinates, Schmidt functions by the textbook recursion, field
// components by numerical differentiation of the potential), which must give
// the published X, Y, Z to well under 1 nT.
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "magnetic/magnetic_model.hpp"
#include "support/test_program.hpp"

namespace hilalix {
namespace {

struct TestValue {
    double year, heightKm, lat, lon;
    double D;        // degrees, as published (0.01 degree)
    double X, Y, Z;  // nT
};

// year, height (km), latitude, longitude, D, X, Y, Z.
const TestValue kTestValues[] = {
    {2025.0, 28, 89, -121, -99.77, -255.388723, -1482.460628, 56194.288771},
    {2025.0, 48, 80, -96, -29.91, 1875.982280, -1079.269389, 55623.044051},
    {2025.0, 54, 82, 87, 54.89, 1324.336929, 1883.428620, 56740.772059},
    {2025.0, 65, 43, 93, 0.50, 24299.852822, 210.517066, 50037.923998},
    {2025.0, 51, -33, 109, -5.49, 21737.778822, -2090.274098, -52710.003920},
    {2025.0, 39, -59, -8, -15.75, 14358.095523, -4049.107540, -24389.086374},
    {2025.0, 3, -50, -103, 27.96, 19526.532799, 10362.990980, -31437.562789},
    {2025.0, 94, -29, -110, 15.74, 23275.471080, 6559.046509, -19063.605287},
    {2025.0, 66, 14, 143, -0.19, 35003.441364, -116.624818, 7966.315182},
    {2025.0, 18, 0, 21, 1.29, 29274.811882, 659.800118, -14316.722540},
    {2025.5, 6, -36, -137, 20.28, 23781.930678, 8786.698927, -32577.518648},
    {2025.5, 63, 26, 81, 0.51, 34802.613433, 308.431881, 30332.056989},
    {2025.5, 50, -70, -133, 57.21, 9021.847823, 14001.865232, -51084.838301},
    {2026.0, 62, -14, 99, -1.43, 33437.828630, -835.919473, -33100.922253},
    {2026.0, 83, 86, -46, -30.61, 2582.099403, -1527.839829, 54279.308437},
    {2026.0, 82, -64, 87, -81.74, 2007.074870, -13829.362571, -53663.514288},
    {2026.5, 14, 0, 80, -3.10, 39431.415992, -2133.456168, -12188.838466},
    {2026.5, 12, -79, 115, -137.58, -9613.650418, -8785.714482, -58104.306533},
    {2027.0, 67, 72, -115, 13.73, 4883.287833, 1192.857435, 55689.615237},
    {2027.0, 12, -63, 178, 57.87, 6233.774935, 9925.455386, -61075.730989},
    {2027.5, 73, -72, 95, -102.64, -2912.418045, -12984.118939, -55399.217725},
    {2027.5, 0, -13, -59, -17.49, 21365.849306, -6732.560620, -6112.313520},
    {2028.0, 86, -85, -79, 41.09, 12713.115116, 11085.480728, -46988.258092},
    {2028.0, 75, 79, 125, -18.59, 2447.595900, -823.235047, 57308.751756},
    {2028.5, 55, 86, 70, 67.64, 901.741754, 2192.139033, 55926.154052},
    {2028.5, 11, 34, 0, 1.57, 29078.234597, 798.434048, 30945.577813},
    {2029.0, 50, 87, -154, -73.48, 257.877420, -869.484879, 55992.308183},
    {2029.0, 49, -50, -179, 32.11, 15315.042731, 9610.272521, -53522.651338},
    {2029.5, 63, 88, 26, 36.52, 2041.140972, 1511.567287, 55286.620082},
    {2029.5, 77, -18, 138, 4.45, 31751.497580, 2472.257962, -34817.395113},
};

std::string ShippedModelText() {
    std::ifstream in(test::SourceDataDirectory() / "magmodel.dat");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// --- Independent synthesis -------------------------------------------------
struct Coefficients {
    double epoch = 0;
    double g[13][13]{}, h[13][13]{}, gd[13][13]{}, hd[13][13]{};
};

Coefficients ParseWhitespaceSeparated(const std::string& text) {
    Coefficients c;
    std::istringstream in(text);
    std::string line;
    std::getline(in, line);
    c.epoch = std::stod(line);
    while (std::getline(in, line)) {
        int n, m;
        double g, h, gd, hd;
        if (line.rfind("9999", 0) == 0) continue;
        if (std::sscanf(line.c_str(), "%d %d %lf %lf %lf %lf", &n, &m, &g, &h, &gd, &hd) != 6) continue;
        c.g[n][m] = g, c.h[n][m] = h, c.gd[n][m] = gd, c.hd[n][m] = hd;
    }
    return c;
}

long double Factorial(int k) {
    long double f = 1;
    for (int i = 2; i <= k; ++i) f *= i;
    return f;
}

// Schmidt semi-normalised associated Legendre function of x = sin(latitude).
long double Schmidt(int n, int m, long double x) {
    long double pmm = 1;  // (2m-1)!! (1-x^2)^(m/2)
    for (int i = 1; i <= m; ++i) pmm *= (2 * i - 1) * std::sqrt(1 - x * x);
    long double p = pmm;
    if (n > m) {
        long double prev = pmm, cur = x * (2 * m + 1) * pmm;
        for (int k = m + 2; k <= n; ++k) {
            const long double next = ((2 * k - 1) * x * cur - (k + m - 1) * prev) / (k - m);
            prev = cur, cur = next;
        }
        p = cur;
    }
    return p * std::sqrt((m == 0 ? 1.0L : 2.0L) * Factorial(n - m) / Factorial(n + m));
}

long double Potential(const Coefficients& c, long double t, long double r, long double latc, long double lon) {
    const long double a = 6371.2L;
    long double v = 0;
    for (int n = 1; n <= 12; ++n)
        for (int m = 0; m <= n; ++m) {
            const long double dt = t - c.epoch;
            const long double g = c.g[n][m] + dt * c.gd[n][m], h = c.h[n][m] + dt * c.hd[n][m];
            v += std::pow(a / r, n + 1) * (g * std::cos(m * lon) + h * std::sin(m * lon)) *
                 Schmidt(n, m, std::sin(latc));
        }
    return a * v;
}

struct Field { long double X, Y, Z; };

Field ReferenceField(const Coefficients& c, const TestValue& v) {
    const long double deg = std::acos(-1.0L) / 180;
    const long double a = 6378.137L, f = 1 / 298.257223563L, e2 = f * (2 - f);
    const long double lat = v.lat * deg, lon = v.lon * deg, h = v.heightKm;
    const long double nu = a / std::sqrt(1 - e2 * std::sin(lat) * std::sin(lat));
    const long double p = (nu + h) * std::cos(lat), z = (nu * (1 - e2) + h) * std::sin(lat);
    const long double r = std::hypot(p, z), latc = std::atan2(z, p);
    const long double step = 1e-6L;
    const long double dVdLat = (Potential(c, v.year, r, latc + step, lon) - Potential(c, v.year, r, latc - step, lon)) / (2 * step);
    const long double dVdLon = (Potential(c, v.year, r, latc, lon + step) - Potential(c, v.year, r, latc, lon - step)) / (2 * step);
    const long double dVdR = (Potential(c, v.year, r + step * r, latc, lon) - Potential(c, v.year, r - step * r, latc, lon)) / (2 * step * r);
    const long double xs = -dVdLat / r, ys = -dVdLon / (r * std::cos(latc)), zs = dVdR;
    const long double psi = latc - lat;
    return {xs * std::cos(psi) - zs * std::sin(psi), ys, xs * std::sin(psi) + zs * std::cos(psi)};
}

TEST(WmmTestValues, IndependentSynthesisReproducesThePublishedField) {
    const Coefficients c = ParseWhitespaceSeparated(ShippedModelText());
    ASSERT_DOUBLE_EQ(c.epoch, 2025.0);
    for (const auto& v : kTestValues) {
        const Field f = ReferenceField(c, v);
        EXPECT_NEAR(f.X, v.X, 0.05) << v.year << " " << v.lat << " " << v.lon;
        EXPECT_NEAR(f.Y, v.Y, 0.05) << v.year << " " << v.lat << " " << v.lon;
        EXPECT_NEAR(f.Z, v.Z, 0.05) << v.year << " " << v.lat << " " << v.lon;
    }
}

TEST(WmmTestValues, DeclinationAgreesWithThePublishedValues) {
    MagneticModel m = MagneticModelFromText(ShippedModelText());
    ASSERT_EQ(m.N, 12);
    for (const auto& v : kTestValues) {
        const DeclinationResult r = EvaluateDeclination(m, v.heightKm, v.lat, v.lon, v.year);
        EXPECT_NEAR(r.declination, v.D, 0.1) << v.year << " " << v.lat << " " << v.lon;
        // The published X and Y give the declination beyond its two decimals.
        EXPECT_NEAR(r.declination, std::atan2(v.Y, v.X) * 180 / M_PI, 0.001) << v.year << " " << v.lat << " " << v.lon;
        EXPECT_FALSE(r.approx);
    }
}

}  // namespace
}  // namespace hilalix
