#include "common/numerics.hpp"

#include <cmath>
#include <limits>

namespace hilalix {
namespace {

// "Exactly zero" in the guards below: far smaller than any difference of
// numbers near 1, yet still a normal long double.
constexpr long double kTiny = 1e-4000L;

std::int32_t SaturatingTrunc(long double x) noexcept {
    if (!(x > -2147483649.0L)) {  // also NaN
        return std::isnan(x) ? 0 : std::numeric_limits<std::int32_t>::min();
    }
    if (!(x < 2147483648.0L)) return std::numeric_limits<std::int32_t>::max();
#if defined(__x86_64__) || defined(__i386__)
    // fisttp truncates without switching the x87 rounding mode, which the
    // plain conversion does twice per call (a large share of the Moon
    // theory's time).
    std::int64_t t;
    __asm__("fisttpll %0" : "=m"(t) : "t"(x) : "st");
    return static_cast<std::int32_t>(t);
#else
    return static_cast<std::int32_t>(x);
#endif
}

}  // namespace

std::int32_t FloorInt(long double x) noexcept {
    const std::int32_t t = SaturatingTrunc(x);
    if (x < 0.0L && t > std::numeric_limits<std::int32_t>::min()) return t - 1;
    return t;
}

std::int32_t TruncInt(long double x) noexcept {
    const std::int32_t f = FloorInt(std::fabs(x));
    return x < 0.0L ? -f : f;
}

std::int32_t NearestInt(long double x) noexcept {
    if (std::isnan(x)) return 0;
    // llrint rounds in the current mode, halves to even by default, as
    // nearbyint does, without its saving and restoring of the floating-point
    // environment (the map drawing rounds some 100,000 coordinates a screen).
    if (std::fabs(x) < 0x1p62L) return SaturatingTrunc(static_cast<long double>(std::llrint(x)));
    return SaturatingTrunc(std::nearbyint(x));
}

long double numerics_detail::ReduceAngleByTurns(long double x, long double low, long double range) noexcept {
    if (!std::isfinite(x) || !std::isfinite(low) || !std::isfinite(range) || !(range > low)) {
        return x;
    }
    // Beyond a few turns the pass-by-pass loop would take very long (or, once
    // range is below the spacing of representable values, never end).
    if (std::fabs(x) > 64.0L * std::fabs(range)) x = std::fmod(x, range);
    // A window narrower than range (low > 0) can miss some values for ever;
    // the pass limit ends that instead of hanging.
    for (int pass = 0; pass < 1000; ++pass) {
        if (x >= range) x -= range;
        if (x < low) x += range;
        if (low <= x && x < range) break;
    }
    return x;
}

long double FullCircleAngle(long double a, long double y, long double x) noexcept {
    if (y == 0.0L && x < 0.0L) return kPi;
    if (y < 0.0L && x < 0.0L) a += kPi;
    if (y > 0.0L && x < 0.0L) a += kPi;
    if (y < 0.0L && x > 0.0L) a += kTwoPi;
    if (a < 0.0L) a += kTwoPi;
    if (a > kTwoPi) a -= kTwoPi;
    return a;
}

long double ArcCos(long double x) noexcept {
    if (std::fabs(x) < kTiny) return kPi / 2.0L;
    if (x >= 1.0L) return 0.0L;
    if (x <= -1.0L) return kPi;
    long double r = std::atan(std::sqrt(1.0L - x * x) / x);
    if (x < 0.0L) r += kPi;
    return r;
}

long double ArcSin(long double x) noexcept {
    if (1.0L - x < kTiny) return kPi / 2.0L;
    if (x + 1.0L < kTiny) return -kPi / 2.0L;
    return std::atan(x / std::sqrt(1.0L - x * x));
}

long double Tan(long double x) noexcept {
    const long double c = std::cos(x);
    const long double s = std::sin(x);
    if (std::fabs(c) < kTiny) {
        return Sign(s) * Sign(c) * std::numeric_limits<long double>::max();
    }
    return s / c;
}

}  // namespace hilalix
