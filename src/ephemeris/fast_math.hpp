// Sine and cosine for the ephemeris hot paths. The C library's long double
// sine costs about 200 ns on this kind of machine, so a Moon position (some
// 130 terms) would cost tens of microseconds. These work in double
// precision: the argument is reduced by pi/2 in three exact pieces
// (Cody-Waite) and the fdlibm polynomials are evaluated on |r| <= pi/4.
// Results agree with the library to about 1e-16 (times the argument for
// large ones), far below anything the low-precision theories resolve (their
// own errors are some 1e-5 radians); the long double arithmetic around them,
// which keeps the time arguments exact, is unchanged. Beyond a million
// radians, and for NaN or infinities, the library is used.
#pragma once
#include <cmath>

#include "common/numerics.hpp"

namespace hilalix {

struct SinCosValue {
    long double sin = 0;
    long double cos = 1;
};

namespace fast_math_detail {

// pi/2 = kPio2a + kPio2b + kPio2c; the first two have 33 significant bits,
// so q times them is exact for |q| < 2^20.
inline constexpr double kPio2a = 0x1.921fb54400000p+0;
inline constexpr double kPio2b = 0x1.0b4611a600000p-34;
inline constexpr double kPio2c = 0x1.3198a2e037073p-69;
inline constexpr double kTwoOverPi = 0x1.45f306dc9c883p-1;
inline constexpr double kLimit = 1.0e6;

struct SinCosDouble {
    double sin, cos;
};

// sin r and cos r for |r| <= pi/4 + a little, by the minimax polynomials
// of the freely distributable fdlibm (Sun Microsystems, 1993).
inline SinCosDouble Kernel(double r) noexcept {
    constexpr double S1 = -1.66666666666666324348e-01, S2 = 8.33333333332248946124e-03,
                     S3 = -1.98412698298579493134e-04, S4 = 2.75573137070700676789e-06,
                     S5 = -2.50507602534068634195e-08, S6 = 1.58969099521155010221e-10;
    constexpr double C1 = 4.16666666666666019037e-02, C2 = -1.38888888888741095749e-03,
                     C3 = 2.48015872894767294178e-05, C4 = -2.75573143513906633035e-07,
                     C5 = 2.08757232129817482790e-09, C6 = -1.13596475577881948265e-11;
    // Estrin's scheme: a shorter chain of dependent operations than Horner's.
    const double z = r * r, z2 = z * z, z4 = z2 * z2;
    const double s = (S1 + z * S2) + z2 * (S3 + z * S4) + z4 * (S5 + z * S6);
    const double c = (C1 + z * C2) + z2 * (C3 + z * C4) + z4 * (C5 + z * C6);
    return {r + r * z * s, 1.0 - 0.5 * z + z2 * c};
}

// sin and cos of |x| < kLimit: the quadrant, then the kernel.
[[gnu::always_inline]] inline SinCosDouble Reduced(double xd) noexcept {
    const double t = xd * kTwoOverPi;
    const long q = static_cast<long>(t + (t >= 0.0 ? 0.5 : -0.5));  // nearest quadrant
    const double k = static_cast<double>(q);
    const double r = ((xd - k * kPio2a) - k * kPio2b) - k * kPio2c;
    const SinCosDouble v = Kernel(r);
    double s = (q & 1) ? v.cos : v.sin, c = (q & 1) ? v.sin : v.cos;
    if (q & 2) s = -s;
    if ((q + 1) & 2) c = -c;
    return {s, c};
}

}  // namespace fast_math_detail

[[gnu::always_inline]] inline SinCosValue SinCos(long double x) noexcept {
    using namespace fast_math_detail;
    const double xd = static_cast<double>(x);
    if (!(std::fabs(xd) < kLimit)) return {std::sin(x), std::cos(x)};
    // The quadrant's swap and signs in double, then one widening each: the
    // x87 registers are reached once, without round trips through memory.
    const SinCosDouble v = Reduced(xd);
    return {static_cast<long double>(v.sin), static_cast<long double>(v.cos)};
}

// The same for code that works in double throughout.
using SinCosPair = fast_math_detail::SinCosDouble;
[[gnu::always_inline]] inline SinCosPair SinCosOfDouble(double x) noexcept {
    if (!(std::fabs(x) < fast_math_detail::kLimit)) return {std::sin(x), std::cos(x)};
    return fast_math_detail::Reduced(x);
}

// FloorInt and TruncInt (numerics.hpp) as long double values, without the
// library's truncation or a float-to-integer conversion (both slow here):
// adding and taking away 1.5 x 2^63 rounds to the nearest integer in the
// 64-bit significand. Beyond 2^31 (and for NaN) numerics.hpp decides.
namespace fast_math_detail {
inline constexpr long double kRoundingConstant = 0xC000000000000000p0L;  // 1.5 x 2^63
inline long double Nearest(long double x) noexcept { return (x + kRoundingConstant) - kRoundingConstant; }
}  // namespace fast_math_detail

// Truncation toward zero, minus 1 when x < 0 (so -3 gives -4).
inline long double FloorIntValue(long double x) noexcept {
    if (!(std::fabs(x) < 2147483647.0L)) return FloorInt(x);
    long double r = fast_math_detail::Nearest(x);
    if (x >= 0.0L) return r > x ? r - 1.0L : r;
    if (r < x) r += 1.0L;  // the truncation of a negative x
    return r - 1.0L;
}

// Truncation toward zero.
inline long double TruncIntValue(long double x) noexcept {
    if (!(std::fabs(x) < 2147483647.0L)) return TruncInt(x);
    const long double r = fast_math_detail::Nearest(x);
    if (x >= 0.0L) return r > x ? r - 1.0L : r;
    return r < x ? r + 1.0L : r;
}

// The arctangent in double precision (the C library's double atan, within
// an ulp): the long double one costs some 70 ns here, and the theories'
// angles need nowhere near its 19 digits. Infinities and NaN pass through.
inline long double FastAtan(long double x) noexcept { return std::atan(static_cast<double>(x)); }

// ArcCos and ArcSin (numerics.hpp) with the same guards and saturation, on
// FastAtan.
inline long double FastArcCos(long double x) noexcept {
    if (std::fabs(x) < 1e-4000L) return kPi / 2.0L;
    if (x >= 1.0L) return 0.0L;
    if (x <= -1.0L) return kPi;
    long double r = FastAtan(std::sqrt(1.0L - x * x) / x);
    if (x < 0.0L) r += kPi;
    return r;
}

inline long double FastArcSin(long double x) noexcept {
    if (1.0L - x < 1e-4000L) return kPi / 2.0L;
    if (x + 1.0L < 1e-4000L) return -kPi / 2.0L;
    return FastAtan(x / std::sqrt(1.0L - x * x));
}

inline long double Sin(long double x) noexcept { return SinCos(x).sin; }
inline long double Cos(long double x) noexcept { return SinCos(x).cos; }

// The tangent with the guard of Tan (numerics.hpp): where the cosine is
// zero, the largest finite value with the sign of sin x times cos x.
inline long double FastTan(long double x) noexcept {
    const SinCosValue v = SinCos(x);
    if (std::fabs(v.cos) < 1e-4000L) {
        const long double big = 1.18973149535723176502e+4932L;
        return ((v.sin >= 0.0L) == (v.cos >= 0.0L)) ? big : -big;
    }
    return v.sin / v.cos;
}

}  // namespace hilalix
