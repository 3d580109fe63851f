// Numeric helpers shared by the calendar and the astronomy: integer parts with
// the program's own conventions, angle reduction, quadrant placing of an
// arctangent, guarded inverse trigonometry and a tangent that survives a zero
// cosine. Everything works on long double (the 80-bit extended real).
#pragma once
#include <cstdint>

namespace hilalix {

inline constexpr long double kPi = 3.141592653589793238462643383279502884L;
inline constexpr long double kTwoPi = 2.0L * kPi;

// Truncation toward zero, minus 1 when x < 0: so FloorInt(-3) is -4. The
// calendar folds the resulting fraction of exactly 1 back. Values beyond the
// 32-bit range saturate; NaN gives 0.
std::int32_t FloorInt(long double x) noexcept;

// Truncation toward zero for every x (saturating like FloorInt).
std::int32_t TruncInt(long double x) noexcept;

// The nearest integer, halves to even (as every rounding of the program),
// saturating like FloorInt: for pixel positions and grid coordinates.
std::int32_t NearestInt(long double x) noexcept;

constexpr long double Cube(long double x) noexcept { return x * x * x; }

// x brought into low <= result < range by whole multiples of range, one
// range per pass (callers pass low 0 and range 360 or 2 pi). Values beyond 64
// turns are first brought near by an exact fmod, so a huge argument cannot
// loop for ever; NaN, infinities and a range that is not above low come back
// unchanged.
// An angle already in the window (low >= 0: the usual case by far) comes
// back at once, without a call.
namespace numerics_detail {
long double ReduceAngleByTurns(long double x, long double low, long double range) noexcept;
}
inline long double ReduceAngle(long double x, long double low, long double range) noexcept {
    if (low >= 0.0L && low <= x && x < range) return x;
    return numerics_detail::ReduceAngleByTurns(x, low, range);
}

// a = arctan(y / x) as the caller computed it, placed in 0..2 pi by the
// signs of y and x. On the negative x axis (y = 0, x < 0) the angle is pi.
long double FullCircleAngle(long double a, long double y, long double x) noexcept;

// Inverse cosine 0..pi, saturating to 0 at x >= 1 and to pi at x <= -1
// (arguments just beyond 1 come from rounding).
long double ArcCos(long double x) noexcept;

// Inverse sine -pi/2..pi/2, saturating to +-pi/2 at and beyond +-1.
long double ArcSin(long double x) noexcept;

// +1 for x >= 0, -1 otherwise.
constexpr std::int16_t Sign(long double x) noexcept { return x >= 0.0L ? 1 : -1; }

// sin x / cos x; where the cosine is zero, the largest finite long double
// with the sign of sin x times cos x.
long double Tan(long double x) noexcept;

}  // namespace hilalix
