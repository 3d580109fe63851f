#include "scan/quick_verdict.hpp"

#include <cmath>

#include "crescent/geometry.hpp"
#include "ephemeris/coordinates.hpp"
#include "ephemeris/fast_math.hpp"
#include "ephemeris/rise_set.hpp"
#include "program/program.hpp"
#include "time/sidereal.hpp"

namespace hilalix {
namespace {

constexpr double kPiD = 3.14159265358979323846;
constexpr double kDeg = kPiD / 180.0;
constexpr double kHoursPerRadian = 12.0 / kPiD;
constexpr double kSiderealRate = 1.002737908;    // sidereal hours per solar hour
constexpr double kSolarRate = 0.9972695677;      // solar hours per sidereal hour
constexpr double kSiderealDayHours = 23.934469625;
constexpr double kAmbiguousBelow = 0.06552;      // civil hours with two sidereal occurrences
constexpr double kSiderealGainPerDayD = 0.0657098244;

// The margins, each a hundred times (or more) what the quick values can be
// off by: times by some 1e-9 hours, angles by some 1e-8 degrees (the Sun's
// place, from the tables, by up to 1e-10 radians).
constexpr double kTimeMargin = 1e-6;        // hours
constexpr double kDayMargin = 1e-6 / 24.0;  // days
constexpr double kAngleMargin = 1e-5;       // degrees
constexpr double kLagMargin = 1e-4;         // minutes
// A body that only grazes the horizon turns a small error of its place into
// a large one of its rising or setting time: the hour angle moves by the
// place's error over cos(latitude) cos(declination) sin(H). Below this the
// time could be off by more than 1e-8 hours, and the quick values are not used.
constexpr double kCrossingSlope = 1e-2;

// Whether every decision kept clear of its boundary.
struct Margins {
    bool clear = true;
    void Keep(double distance, double margin) noexcept {
        if (!(std::fabs(distance) >= margin)) clear = false;
    }
};

double Mod24(double x) noexcept { return x - 24.0 * std::floor(x / 24.0); }

// Index 0, 1, 2 of the UT days before, of and after the scan date.
int DayIndex(const QuickEvening& e, long double dn) noexcept { return static_cast<int>(dn - e.day) + 1; }

struct Equatorial {
    double ra = 0, dec = 0;  // radians (ra in any turn)
};

Equatorial FromEcliptic(const QuickEvening& e, int day, double lambda, double beta) noexcept {
    const SinCosPair l = SinCosOfDouble(lambda), b = SinCosOfDouble(beta);
    const double se = e.sinObliquity[day], ce = e.cosObliquity[day];
    return {std::atan2(l.sin * ce - b.sin / b.cos * se, l.cos), std::asin(b.sin * ce + b.cos * se * l.sin)};
}

// The observer's offset from the Earth's centre: rho cos phi', rho sin phi'.
struct Observer {
    double rhoCos = 0, rhoSin = 0, sinLat = 0, cosLat = 0;
};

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

struct Topocentric {
    double ra = 0, dec = 0, distance = 1;  // distance in units of the geocentric one
};

// The place seen from the observer: the geocentric direction at hour angle
// H (hours) less the observer's offset scaled by the parallax sine s.
Topocentric FromObserver(const Observer& o, Equatorial g, double hourAngleHours, double s) noexcept {
    const SinCosPair hv = SinCosOfDouble(15.0 * hourAngleHours * kDeg), dv = SinCosOfDouble(g.dec);
    const double cH = hv.cos, sH = hv.sin, cd = dv.cos, sd = dv.sin;
    // In the frame turned by the hour angle: along the meridian, across, up.
    const double along = cd - o.rhoCos * s * cH, across = o.rhoCos * s * sH, up = sd - o.rhoSin * s;
    const double horizontal = std::hypot(along, across);
    Topocentric t;
    t.ra = g.ra + std::atan2(-across, along);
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

// Local sidereal time of a local standard time on the scan date.
double SiderealOfClock(const QuickEvening& e, const QuickPlace& place, double localStandard, Margins& m) noexcept {
    double ut = localStandard - place.zoneHours;
    const double days = std::floor(ut / 24.0);
    ut -= 24.0 * days;
    m.Keep(ut, kTimeMargin);         // the day's edges (one sidereal gain a day)
    m.Keep(ut - 24.0, kTimeMargin);
    const double greenwich = Mod24(ut * kSiderealRate + e.greenwichSidereal0 + days * kSiderealGainPerDayD);
    return Mod24(greenwich + place.longitudeHours);
}

struct Clock {
    double universal = 0, civil = 0;
    long double instant = 0;  // day number + UT / 24
};

// The UT day of an event at UT hours t whose civil time is on the scan date.
long double EventDay(const QuickEvening& e, const QuickPlace& place, double t, Margins& m) noexcept {
    const double v = t + place.zoneHours + place.summerHours;
    m.Keep(v - 24.0, kTimeMargin);
    m.Keep(v, kTimeMargin);
    return e.day - (v > 24.0 ? 1.0L : 0.0L) + (v < 0.0 ? 1.0L : 0.0L);
}

// A local sidereal time as a clock time on the scan date; where it occurs
// twice, the occurrence nearer `near`.
Clock ClockOfSidereal(const QuickEvening& e, const QuickPlace& place, double lst, long double near,
                      Margins& m) noexcept {
    const double g0 = Mod24(e.greenwichSidereal0 - (place.summerHours + place.zoneHours) * kSiderealRate);
    const double sidereal = Mod24(Mod24(lst - place.longitudeHours) - g0);
    m.Keep(sidereal, kTimeMargin);  // where the day's sidereal time comes round
    m.Keep(sidereal - 24.0, kTimeMargin);
    const double civil = sidereal * kSolarRate;
    const double universal = Mod24(civil - place.summerHours - place.zoneHours);
    m.Keep(universal, kTimeMargin);
    m.Keep(universal - 24.0, kTimeMargin);
    const Clock early{universal, civil, EventDay(e, place, universal, m) + universal / 24.0L};
    m.Keep(civil - kAmbiguousBelow, kTimeMargin);
    if (civil >= kAmbiguousBelow) return early;
    double ut = universal + kSiderealDayHours;
    m.Keep(ut - 24.0, kTimeMargin);
    if (ut > 24.0) ut -= 24.0;
    const Clock late{ut, civil + kSiderealDayHours, EventDay(e, place, ut, m) + ut / 24.0L};
    const double nearer = static_cast<double>(std::fabs(late.instant - near) - std::fabs(early.instant - near));
    m.Keep(nearer, kDayMargin);
    return nearer < 0.0 ? late : early;
}

struct HorizonCrossing {
    bool found = false;  // the body rises and sets
    double rise = 0, set = 0;  // local sidereal times
};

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

struct MoonPlace {
    Equatorial q;
    double depression = 0;
    bool tabulated = false;
};

MoonPlace MoonAt(const QuickEvening& e, long double dn, double hours) noexcept {
    MoonPlace p;
    const int day = DayIndex(e, dn);
    if (day < 0 || day > 2 || !e.tables.Covers(dn, hours)) return p;
    const TabulatedMoon m = e.tables.Moon(dn, hours);
    p.depression = 0.27249 * SinCosOfDouble(m.parallax).sin + 0.0098902 - m.parallax;
    p.q = FromEcliptic(e, day, m.longitude + e.nutationLongitude[day] * kDeg, m.latitude);
    p.tabulated = true;
    return p;
}

// The Sun's geocentric apparent place at dn + hours / 24.
bool SunAt(const QuickEvening& e, long double dn, double hours, Equatorial& q, double* distance = nullptr) noexcept {
    const int day = DayIndex(e, dn);
    if (day < 0 || day > 2 || !e.tables.Covers(dn, hours)) return false;
    const TabulatedSun s = e.tables.Sun(dn, hours);
    q = FromEcliptic(e, day, s.longitude + (e.nutationLongitude[day] - 0.00569) * kDeg, 0.0);
    if (distance) *distance = s.distance;
    return true;
}

struct Sunset {
    bool certain = false;
    bool found = false;  // the Sun gets to the depression that evening
    double localHours = 0, universalHours = 0;  // local standard time and UT of the setting
    int passes = 0;      // where the search stands: passes done,
    double setLST = 0;   // the setting's sidereal time,
    long double near = 0;  // the instant the Sun was taken for it
};

// The evening setting of the Sun's centre at the depression x after n
// passes, as the setting-alone search of SunRiseSet or SunAtDepression finds
// it; from a search of fewer passes at the same depression when given.
Sunset SettingOfSun(const QuickEvening& e, const QuickPlace& place, const Observer& o, double x, int n,
                    const Sunset* from = nullptr) noexcept {
    Sunset out;
    Margins m;
    Equatorial q;
    HorizonCrossing h;
    if (from) {
        out = *from;
        h.found = true;
        h.set = from->setLST;
    } else {
        const double t0 = 12.0 + place.zoneHours;
        if (!SunAt(e, e.day, t0, q)) return out;
        h = CrossingsOf(place, o, q, x, m);
        out.near = e.day + t0 / 24.0L;
    }
    for (; h.found && out.passes < n; ++out.passes) {
        const Clock at = ClockOfSidereal(e, place, h.set, out.near, m);
        out.near = at.instant;
        if (!SunAt(e, EventDay(e, place, at.universal, m), at.universal, q)) return Sunset{};
        h = CrossingsOf(place, o, q, x, m);
    }
    out.found = h.found;
    if (h.found) {
        out.setLST = h.set;
        out.localHours = ClockOfSidereal(e, place, h.set, out.near, m).civil - place.summerHours;
        out.universalHours = out.localHours - place.zoneHours;
    }
    out.certain = (!from || from->certain) && m.clear;
    return out;
}

struct MoonEvents {
    bool certain = false;
    bool found = false;  // rises and sets
    double rise = 0, set = 0;  // clock times in the time mode
    bool riseNextDay = false, setNextDay = false;
};

// The moonrise and moonset search of the scan date (the setting alone
// unless withRising), pass by pass as the full search makes them.
MoonEvents MoonEventsOfDate(const QuickEvening& e, const QuickPlace& place, const Observer& o,
                            bool withRising) noexcept {
    MoonEvents out;
    Margins m;
    long double d0 = e.day;
    const double t0 = 12.0 + place.zoneHours + place.summerHours;
    if (t0 > 24.0) d0 -= 1.0L;
    if (t0 < 0.0) d0 += 1.0L;
    const MoonPlace noon = MoonAt(e, d0, t0);
    if (!noon.tabulated) return out;
    const HorizonCrossing first = CrossingsOf(place, o, noon.q, noon.depression, m);
    if (!first.found) {
        out.certain = m.clear;
        return out;
    }
    struct Chain {
        double lst;
        long double instant, previous;
    };
    Chain chains[2] = {{first.rise, d0 + t0 / 24.0L, 0.0L}, {first.set, d0 + t0 / 24.0L, 0.0L}};
    for (int pass = 0; pass < 3; ++pass) {
        for (int k = withRising ? 0 : 1; k < 2; ++k) {
            Chain& c = chains[k];
            c.previous = c.instant;
            const Clock at = ClockOfSidereal(e, place, c.lst, c.instant, m);
            c.instant = at.instant;
            const MoonPlace moon = MoonAt(e, EventDay(e, place, at.universal, m), at.universal);
            if (!moon.tabulated) return out;
            const HorizonCrossing h = CrossingsOf(place, o, moon.q, moon.depression, m);
            if (!h.found) return out;  // the full search goes on from the other event there
            c.lst = k == 0 ? h.rise : h.set;
        }
    }
    constexpr double kSixHours = 0.25;  // days
    bool nextDay[2] = {false, false};
    double shown[2] = {0, 0};
    for (int k = withRising ? 0 : 1; k < 2; ++k) {
        Chain& c = chains[k];
        const Clock at = ClockOfSidereal(e, place, c.lst, c.instant, m);
        const double swing = static_cast<double>(std::fabs(c.instant - c.previous));
        const double left = static_cast<double>(std::fabs(at.instant - c.instant));
        m.Keep(swing - kSixHours, kDayMargin);
        m.Keep(left - kSixHours, kDayMargin);
        nextDay[k] = swing > kSixHours || left > kSixHours;
        shown[k] = place.universalClock ? at.universal : at.civil;
    }
    out.found = true;
    out.rise = shown[0];
    out.set = shown[1];
    out.riseNextDay = nextDay[0];
    out.setNextDay = nextDay[1];
    out.certain = m.clear;
    return out;
}

}  // namespace

QuickEvening::QuickEvening(long double d, std::int16_t year) : day(d), tables(d - 1.5L, 4.0L) {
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

namespace {

struct Lag {
    bool certain = false;
    bool moonSets = false;  // the Moon sets on the date
    double hours = 0;       // the evening's moonset lag on the display clock
};

// The evening's moonset lag as the moonset search and EveningMoonsetLag give
// it, against the sunset given (local standard and UT hours).
Lag MoonsetLag(const QuickEvening& e, const QuickPlace& place, const Observer& o, const Sunset& sunset) noexcept {
    Lag out;
    const double shown = place.universalClock ? sunset.universalHours : sunset.localHours + place.summerHours;
    const MoonEvents set = MoonEventsOfDate(e, place, o, false);
    if (!set.certain) return out;
    out.certain = true;
    out.moonSets = set.found;
    if (!set.found) return out;
    Margins m;
    const double lag = set.set - shown;
    m.Keep(lag, kTimeMargin);
    if (set.setNextDay) {
        out.hours = lag < 0.0 ? lag + 24.0 : lag;
    } else if (lag >= 0.0) {
        out.hours = lag;
    } else {
        // The date's moonset came before sunset: the Moon may have risen
        // again before sunset, and then the evening's moonset is the next
        // date's, which the full computation finds.
        const MoonEvents both = MoonEventsOfDate(e, place, o, true);
        if (!both.certain || !both.found) return Lag{};
        bool upAtSunset = !both.riseNextDay;
        if (upAtSunset) {
            m.Keep(both.rise - both.set, kTimeMargin);
            upAtSunset = both.rise > both.set;
        }
        if (upAtSunset) {
            m.Keep(both.rise - shown, kTimeMargin);
            upAtSunset = both.rise < shown;
        }
        if (upAtSunset) return Lag{};
        out.hours = lag;
    }
    out.certain = m.clear;
    return out;
}

// Yallop's test at t (UT hours of the scan date) with the topocentric Sun
// and Moon: at sunset (sunAltitude -0.8333), with the Sun 5 degrees down
// (-5) or, with sunAltitudeAtT, at best time (the Sun's airless altitude).
QuickOutcome YallopAt(const QuickEvening& e, const QuickPlace& place, const Observer& o, double t,
                      bool sunAltitudeAtT, double sunAltitude, QuickTrace* trace) noexcept {
    QuickOutcome out;
    if (trace) trace->testInstantUt = t;
    if (!e.tables.Covers(e.day, t)) return out;
    Margins m;
    const double lst = SiderealOfClock(e, place, t + place.zoneHours, m);

    double sunDistance = 1.0;
    Equatorial sunGeo;
    SunAt(e, e.day, t, sunGeo, &sunDistance);
    const double sunParallax = std::sin(0.00004263451511677259) / sunDistance;
    const Topocentric s = FromObserver(o, sunGeo, HourAngle(lst, sunGeo.ra), sunParallax);
    if (sunAltitudeAtT) sunAltitude = Altitude(o, s.dec, HourAngle(lst, s.ra));

    const TabulatedMoon moon = e.tables.Moon(e.day, t);
    const Equatorial moonGeo = FromEcliptic(e, 1, moon.longitude + e.nutationLongitude[1] * kDeg, moon.latitude);
    const double moonParallax = SinCosOfDouble(moon.parallax).sin;
    const Topocentric mt = FromObserver(o, moonGeo, HourAngle(lst, moonGeo.ra), moonParallax);
    const double semiDiameter = std::asin(0.272481 * moonParallax / mt.distance) / kDeg * 60.0;  // arc-minutes

    const SinCosPair md = SinCosOfDouble(mt.dec), sd = SinCosOfDouble(s.dec);
    const double c = md.sin * sd.sin + md.cos * sd.cos * SinCosOfDouble(mt.ra - s.ra).cos;
    const double arcl = std::acos(std::fmin(1.0, std::fmax(-1.0, c))) / kDeg;
    const double arcv = Altitude(o, mt.dec, HourAngle(lst, mt.ra)) - sunAltitude;

    // Yallop's limits on ARCV above the width polynomial, in the order the
    // test takes them (each later one overriding).
    m.Keep(arcv, kAngleMargin);
    if (arcv >= 0.0) {
        const double w = (1.0 - SinCosOfDouble(arcl * kDeg).cos) * semiDiameter;
        const double p = -6.3226 * w + 0.7319 * w * w - 0.1018 * w * w * w;
        if (trace) trace->yallopQ = (arcv - (p + 11.8371)) / 10.0;
        const double limits[4] = {9.5171, 10.2371, 11.6971, 13.9971};
        for (int i = 0; i < 4; ++i) {
            const double above = arcv - (p + limits[i]);
            m.Keep(above, kAngleMargin);
            if (i == 0 ? above >= 0.0 : above > 0.0) out.verdict = static_cast<Verdict>(4 - i);
        }
    }
    out.certain = m.clear;
    return out;
}

QuickOutcome Yallop(const QuickEvening& e, const QuickPlace& place, const Observer& o, const QuickCriterion& c,
                    const Sunset& oneSunset, QuickTrace* trace) noexcept {
    const QuickOutcome notVisible{true, 0};
    const double apparent = static_cast<double>(kApparentSunDepression);
    switch (c.yallopTime) {
        case 0:
        case 1: {
            const Sunset sunset = SettingOfSun(e, place, o, c.apparentSunset ? apparent : 0.0, 2, &oneSunset);
            if (!sunset.certain) return {};
            if (!sunset.found) return notVisible;
            if (c.yallopTime == 0) return YallopAt(e, place, o, sunset.universalHours, false, -0.8333, trace);
            const Lag lag = MoonsetLag(e, place, o, sunset);
            if (!lag.certain) return {};
            if (!lag.moonSets) return notVisible;
            if (trace) trace->lagHours = lag.hours;
            return YallopAt(e, place, o, sunset.universalHours + 4.0 / 9.0 * lag.hours, true, 0.0, trace);
        }
        case 5: {
            // 5 degrees below the sea horizon: the dip the search adds is taken off.
            const double x = static_cast<double>(kSunAtMinusFive) - place.horizonDip;
            const Sunset minus5 = SettingOfSun(e, place, o, x, 1);
            if (!minus5.certain) return {};
            if (!minus5.found) return notVisible;
            return YallopAt(e, place, o, minus5.universalHours, false, -5.0, trace);
        }
        default:
            return {};
    }
}

}  // namespace

QuickCriterion QuickCriterionOf(const Program& p) {
    QuickCriterion q;
    q.criterion = p.settings.criterion;
    q.yallopTime = p.settings.yallopTime;
    q.apparentSunset = p.settings.sunsetKind == 'A';
    q.ageAtMidnightDays = static_cast<double>(MoonAgeAt(p, 0.0L));
    return q;
}

QuickPlace QuickPlaceOf(const Program& p) {
    QuickPlace q;
    q.latitude = static_cast<double>(p.CurrentPlace.latitude);
    q.longitudeHours = static_cast<double>(p.CurrentPlace.longitude / 15.0L);
    q.zoneHours = static_cast<double>(p.CurrentPlace.zone / 15.0L);
    q.summerHours = p.time.SummerTimeInForce;
    q.heightMetres = p.CurrentPlace.height;
    q.horizonDip = p.settings.topocentric == 1 ? static_cast<double>(HorizonDip(p.CurrentPlace.height)) : 0.0;
    q.universalClock = p.settings.timeMode == 1;
    return q;
}

QuickOutcome QuickJudgement(const QuickEvening& e, const QuickPlace& place, const QuickCriterion& c,
                            QuickTrace* trace) {
    if (std::fabs(place.latitude) > 89.0) return {};
    const Observer o = ObserverAt(place);
    const double apparent = static_cast<double>(kApparentSunDepression);
    const Sunset sunset = SettingOfSun(e, place, o, c.apparentSunset ? apparent : 0.0, 1);
    if (!sunset.certain) return {};
    if (!sunset.found) return {true, 0};  // no sunset today
    if (trace) trace->sunsetUt = sunset.universalHours;
    if (c.criterion == kYallop) return Yallop(e, place, o, c, sunset, trace);
    if (c.criterion != kBabylonian && c.criterion != kIlyasB) return {};

    Margins m;
    const double age = c.ageAtMidnightDays + sunset.universalHours / 24.0;
    if (c.criterion == kBabylonian) {
        m.Keep(age - 1.0, kDayMargin);
        if (!(age > 1.0)) return {m.clear, 0};  // no moonset wanted
    }
    const Lag lag = MoonsetLag(e, place, o, sunset);
    if (!lag.certain) return {};
    if (!lag.moonSets) return {true, 0};
    if (trace) trace->lagHours = lag.hours;
    const double minutes = lag.hours * 60.0;
    QuickOutcome out;
    if (c.criterion == kBabylonian) {
        m.Keep(minutes - 48.0, kLagMargin);
        out.verdict = BabylonianVerdict(age, minutes);
    } else {
        const double phi = place.latitude;
        m.Keep(minutes - (41.038674 - 0.030663 * std::fabs(phi) + 0.006105 * phi * phi), kLagMargin);
        out.verdict = IlyasBVerdict(minutes, phi);
    }
    out.certain = m.clear;
    return out;
}

}  // namespace hilalix
