#include "time/sidereal.hpp"

#include <cmath>

#include "common/numerics.hpp"
#include "state/program.hpp"

namespace hilalix {
namespace {

constexpr long double kSiderealRate = 1.002737908L;   // sidereal hours per solar hour
constexpr long double kSolarRate = 0.9972695677L;     // solar hours per sidereal hour
constexpr long double kAmbiguousBelow = 0.06552L;     // hours of civil time

// Into 0 <= x <= 24: a value of exactly 24 stays 24.
long double ReduceClosedDay(long double x) noexcept {
    if (!std::isfinite(x)) return x;
    if (std::fabs(x) > 1e6L) x = std::fmod(x, 24.0L);
    while (x > 24.0L) x -= 24.0L;
    while (x < 0.0L) x += 24.0L;
    return x;
}

}  // namespace

long double GreenwichSiderealAtMidnight(long double dn, std::int16_t year) noexcept {
    // 0h UT of the day. A plain floor, so that instants before 1900 (negative
    // day numbers) fall on their own day too.
    const long double d0 = std::floor(dn - 0.5L) + 0.5L;
    const long double t = d0 / 36525.0L - 1.0L;
    const long double r0 = t * (0.0513366L + t * (0.00002586222L - t * 0.000000001722L));
    const long double r1 = 6.697374558L + 2400.0L * (t - (year - 2000) / 100.0L);
    return ReduceAngle(r0 + r1, 0.0L, 24.0L);
}

SiderealResult ClockToSidereal(long double dn, long double localStandard, long double zoneHours,
                               long double longitudeHours, std::int16_t year) noexcept {
    long double gst0 = GreenwichSiderealAtMidnight(dn, year);
    long double ut = localStandard - zoneHours;
    // Each whole day the UT moves into the next (or previous) day adds (or
    // takes away) one day's sidereal gain.
    long double days = std::floor(ut / 24.0L);
    ut -= 24.0L * days;
    if (ut >= 24.0L) { ut -= 24.0L; days += 1.0L; }  // rounding at the day's edge
    if (ut < 0.0L) { ut += 24.0L; days -= 1.0L; }
    gst0 += days * kSiderealGainPerDay;
    SiderealResult r;
    r.universal = ut;
    r.greenwich = ReduceAngle(ut * kSiderealRate + gst0, 0.0L, 24.0L);
    r.third = ReduceAngle(r.greenwich + longitudeHours, 0.0L, 24.0L);
    return r;
}

SiderealResult SiderealToClock(long double dn, long double localSidereal, long double zoneHours,
                               long double longitudeHours, long double summerHours,
                               std::int16_t year) noexcept {
    const long double gst0 = GreenwichSiderealAtMidnight(dn, year);
    const long double g0 = ReduceClosedDay(gst0 - (summerHours + zoneHours) * kSiderealRate);
    long double gst = ReduceClosedDay(localSidereal - longitudeHours);
    if (g0 > gst) gst += 24.0L;
    SiderealResult r;
    r.third = ReduceClosedDay((gst - g0) * kSolarRate);
    r.universal = ReduceClosedDay(r.third - summerHours - zoneHours);
    r.greenwich = gst;
    r.ambiguous = r.third < kAmbiguousBelow;
    return r;
}

SiderealResult SiderealConvert(Program& p, long double dn, long double hours, char mode) noexcept {
    const long double zoneHours = p.CurrentPlace.zone / 15.0L;
    const long double longitudeHours = p.CurrentPlace.longitude / 15.0L;
    const std::int16_t year = p.time.CurrentDateTime.year;
    SiderealResult r;
    if (mode == 'C') {
        r = ClockToSidereal(dn, hours, zoneHours, longitudeHours, year);
    } else if (mode == 'S') {
        r = SiderealToClock(dn, hours, zoneHours, longitudeHours, p.time.SummerTimeInForce, year);
        p.time.SiderealAmbiguous = r.ambiguous;
    } else {
        return r;
    }
    p.time.SiderealUniversal = r.universal;
    p.time.SiderealGreenwich = r.greenwich;
    p.time.SiderealThird = r.third;
    return r;
}

long double HourAngleHours(Program& p, long double dn, long double raDegrees, long double t) noexcept {
    const SiderealResult r = SiderealConvert(p, dn, t, 'C');
    long double h = r.third - raDegrees / 15.0L;
    if (h < 0.0L) h += 24.0L;
    return h;
}

}  // namespace hilalix
