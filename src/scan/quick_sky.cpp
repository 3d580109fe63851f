#include "scan/quick_sky.hpp"

#include <cmath>

#include "ephemeris/coordinates.hpp"
#include "ephemeris/fast_math.hpp"
#include "time/sidereal.hpp"

namespace hilalix {

QuickEvening::QuickEvening(long double d, std::int16_t year, long double deltaT)
    : day(d), tables(d - 1.5L, 4.0L, deltaT), deltaTHours(deltaT) {
    greenwichSidereal0 = static_cast<double>(GreenwichSiderealAtMidnight(d, year));
    for (int i = 0; i < 3; ++i) {
        const long double dn = d - 1.0L + i;
        const NutationResult n = Nutation(dn);
        const long double eps = (MeanObliquity(dn) + n.NutationObliquity) * kDegree;
        nutationLongitude[i] = static_cast<double>(n.NutationLongitude);
        sinObliquity[i] = std::sin(static_cast<double>(eps));
        cosObliquity[i] = std::cos(static_cast<double>(eps));
    }
}

namespace quick_sky {

void Margins::Record(double distance, double margin) noexcept {
    if (record->size() < record->capacity()) {
        record->push_back({distance, margin});
    } else {
        clear = false;  // no room: the record would be short, so nothing is certain
    }
}
namespace {

constexpr double kPiD = 3.14159265358979323846;
constexpr double kHoursPerRadian = 12.0 / kPiD;
constexpr double kSiderealRate = 1.002737908;    // sidereal hours per solar hour
constexpr double kSolarRate = 0.9972695677;      // solar hours per sidereal hour
constexpr double kSiderealDayHours = 23.934469625;
constexpr double kAmbiguousBelow = 0.06552;      // civil hours with two sidereal occurrences
constexpr double kSiderealGainPerDayD = 0.0657098244;

// A body that only grazes the horizon turns a small error of its place into
// a large one of its rising or setting time: the hour angle moves by the
// place's error over cos(latitude) cos(declination) sin(H). Below this the
// time could be off by more than 1e-8 hours, and the quick values are not used.
constexpr double kCrossingSlope = 1e-2;

double Mod24(double x) noexcept { return x - 24.0 * std::floor(x / 24.0); }

// Index 0, 1, 2 of the UT days before, of and after the scan date.
int DayIndex(const QuickEvening& e, long double dn) noexcept { return static_cast<int>(dn - e.day) + 1; }

Equatorial FromEcliptic(const QuickEvening& e, int day, double lambda, double beta) noexcept {
    const SinCosPair l = SinCosOfDouble(lambda), b = SinCosOfDouble(beta);
    const double se = e.sinObliquity[day], ce = e.cosObliquity[day];
    // The right ascension in any turn: the arctangent and a half turn where cos lambda < 0.
    const double ra = std::atan((l.sin * ce - b.sin / b.cos * se) / l.cos) + (l.cos < 0.0 ? kPiD : 0.0);
    return {ra, std::asin(b.sin * ce + b.cos * se * l.sin)};
}

}  // namespace

Observer ObserverAt(const QuickPlace& place) noexcept {
    const double phi = place.latitude * kDeg;
    const double u = std::atan(0.99664719 * std::tan(phi));
    const double h = place.heightMetres / 6378140.0;
    const SinCosPair lat = SinCosOfDouble(phi), uv = SinCosOfDouble(u);
    Observer o;
    o.sinLat = lat.sin;
    o.cosLat = lat.cos;
    o.rhoSin = 0.99664719 * uv.sin + h * o.sinLat;
    o.rhoCos = uv.cos + h * o.cosLat;
    return o;
}


Topocentric FromObserver(const Observer& o, Equatorial g, double hourAngleHours, double s) noexcept {
    const SinCosPair hv = SinCosOfDouble(15.0 * hourAngleHours * kDeg), dv = SinCosOfDouble(g.dec);
    const double cH = hv.cos, sH = hv.sin, cd = dv.cos, sd = dv.sin;
    // In the frame turned by the hour angle: along the meridian, across, up.
    const double along = cd - o.rhoCos * s * cH, across = o.rhoCos * s * sH, up = sd - o.rhoSin * s;
    const double horizontal = std::hypot(along, across);
    Topocentric t;
    t.ra = g.ra + std::atan(-across / along);  // along > 0: the observer is far inside the orbit
    t.dec = std::atan(up / horizontal);
    t.distance = std::sqrt(horizontal * horizontal + up * up);
    return t;
}

double HourAngle(double lst, double ra) noexcept {
    const double h = lst - ra / kDeg / 15.0;
    return h < 0.0 ? h + 24.0 : h;
}

double Altitude(const Observer& o, double dec, double hourAngleHours) noexcept {
    const SinCosPair d = SinCosOfDouble(dec);
    const double x = d.sin * o.sinLat + d.cos * SinCosOfDouble(15.0 * hourAngleHours * kDeg).cos * o.cosLat;
    return std::asin(std::fmin(1.0, std::fmax(-1.0, x))) / kDeg;
}

double SiderealOfClock(const QuickEvening& e, const QuickPlace& place, double localStandard, Margins& m) noexcept {
    double ut = localStandard - place.zoneHours;
    const double days = std::floor(ut / 24.0);
    ut -= 24.0 * days;
    m.Keep(ut, kTimeMargin);         // the day's edges (one sidereal gain a day)
    m.Keep(ut - 24.0, kTimeMargin);
    const double greenwich = Mod24(ut * kSiderealRate + e.greenwichSidereal0 + days * kSiderealGainPerDayD);
    return Mod24(greenwich + place.longitudeHours);
}


long double EventDay(const QuickEvening& e, const QuickPlace& place, double t, Margins& m) noexcept {
    const double v = t + place.zoneHours + place.summerHours;
    m.Keep(v - 24.0, kTimeMargin);
    m.Keep(v, kTimeMargin);
    return e.day - (v > 24.0 ? 1.0L : 0.0L) + (v < 0.0 ? 1.0L : 0.0L);
}

ClockTime ClockOfSidereal(const QuickEvening& e, const QuickPlace& place, double lst, long double near,
                      Margins& m) noexcept {
    const double g0 = Mod24(e.greenwichSidereal0 - (place.summerHours + place.zoneHours) * kSiderealRate);
    const double sidereal = Mod24(Mod24(lst - place.longitudeHours) - g0);
    m.Keep(sidereal, kTimeMargin);  // where the day's sidereal time comes round
    m.Keep(sidereal - 24.0, kTimeMargin);
    const double civil = sidereal * kSolarRate;
    const double universal = Mod24(civil - place.summerHours - place.zoneHours);
    m.Keep(universal, kTimeMargin);
    m.Keep(universal - 24.0, kTimeMargin);
    const ClockTime early{universal, civil, EventDay(e, place, universal, m) + universal / 24.0L};
    m.Keep(civil - kAmbiguousBelow, kTimeMargin);
    if (civil >= kAmbiguousBelow) return early;
    double ut = universal + kSiderealDayHours;
    m.Keep(ut - 24.0, kTimeMargin);
    if (ut > 24.0) ut -= 24.0;
    const ClockTime late{ut, civil + kSiderealDayHours, EventDay(e, place, ut, m) + ut / 24.0L};
    const double nearer = static_cast<double>(std::fabs(late.instant - near) - std::fabs(early.instant - near));
    m.Keep(nearer, kDayMargin);
    return nearer < 0.0 ? late : early;
}


HorizonCrossing CrossingsOf(const QuickPlace& place, const Observer& o, Equatorial q, double depression,
                            Margins& m) noexcept {
    const double x = depression + place.horizonDip;
    const SinCosPair d = SinCosOfDouble(q.dec);
    const double den = o.cosLat * d.cos;
    m.Keep(den, kCrossingSlope);  // at a pole the sign alone decides
    const double cosH = -(SinCosOfDouble(x).sin + o.sinLat * d.sin) / den;
    HorizonCrossing c;
    if (!(cosH >= -1.0 && cosH <= 1.0)) {
        m.Keep((std::fabs(cosH) - 1.0) * den, kCrossingSlope);  // clearly never reaching it, or always beyond
        return c;
    }
    m.Keep(std::sqrt(1.0 - cosH * cosH) * den, kCrossingSlope);
    const double H = std::acos(cosH) * kHoursPerRadian, a = q.ra * kHoursPerRadian;
    c.found = true;
    c.rise = Mod24(a - H);
    c.set = Mod24(a + H);
    return c;
}


MoonPlace MoonAt(const QuickEvening& e, long double dn, double hours) noexcept {
    MoonPlace p;
    const int day = DayIndex(e, dn);
    if (day < 0 || day > 2 || !e.tables.Covers(dn, hours)) return p;
    const TabulatedMoon m = e.tables.Moon(dn, hours);
    p.parallax = m.parallax;
    p.depression = 0.27249 * SinCosOfDouble(m.parallax).sin + 0.0098902 - m.parallax;
    p.q = FromEcliptic(e, day, m.longitude + e.nutationLongitude[day] * kDeg, m.latitude);
    p.tabulated = true;
    return p;
}

bool SunAt(const QuickEvening& e, long double dn, double hours, Equatorial& q, double* distance) noexcept {
    const int day = DayIndex(e, dn);
    if (day < 0 || day > 2 || !e.tables.Covers(dn, hours)) return false;
    const TabulatedSun s = e.tables.Sun(dn, hours);
    q = FromEcliptic(e, day, s.longitude + (e.nutationLongitude[day] - 0.00569) * kDeg, 0.0);
    if (distance) *distance = s.distance;
    return true;
}

}  // namespace quick_sky
}  // namespace hilalix
