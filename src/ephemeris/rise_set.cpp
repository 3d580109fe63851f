#include "ephemeris/rise_set.hpp"

#include <cmath>

#include "common/numerics.hpp"
#include "ephemeris/coordinates.hpp"
#include "ephemeris/fast_math.hpp"
#include "ephemeris/moon.hpp"
#include "ephemeris/sun.hpp"
#include "state/program.hpp"
#include "time/sidereal.hpp"

namespace hilalix {
namespace {

constexpr long double kHoursPerRadian = 57.29577951308232L / 15.0L;

long double ZoneHours(const Program& p) noexcept { return p.CurrentPlace.zone / 15.0L; }

// The UT day on which an event at UT hours t falls, when its local civil
// time is on the entered date: a civil time past 24 or before 0 belongs to
// the UT day before or after.
long double EventDay(const Program& p, long double t) noexcept {
    long double d = p.time.MidnightDayNumber;
    const long double v = t + ZoneHours(p) + p.time.SummerTimeInForce;
    if (v > 24.0L) d -= 1.0L;
    if (v < 0.0L) d += 1.0L;
    return d;
}

// Solar hours in one sidereal day: 24 sidereal hours x 0.9972695677.
constexpr long double kSiderealDayHours = 23.934469625L;

// A local sidereal time on the entered civil date as Universal hours and the
// instant (day number + UT / 24). A sidereal time of the day's first
// 0.0655 hours recurs one sidereal day later, in its last minutes; the
// conversion gives the earlier one, and of the two the one nearer the
// instant `near` (where the body's position was taken) is used, so that an
// event a few minutes before midnight is found on its own date instead of
// being swapped for the morning.
struct EventClock {
    long double universal, civil, instant;  // civil: local time with summer time
};
EventClock ClockOnEnteredDate(Program& p, long double lst, long double near) {
    const SiderealResult r = SiderealConvert(p, p.time.MidnightDayNumber, lst, 'S');
    const EventClock early{r.universal, r.third, EventDay(p, r.universal) + r.universal / 24.0L};
    if (!r.ambiguous) return early;
    long double ut = r.universal + kSiderealDayHours;
    if (ut > 24.0L) ut -= 24.0L;
    const EventClock late{ut, r.third + kSiderealDayHours, EventDay(p, ut) + ut / 24.0L};
    return std::fabs(late.instant - near) < std::fabs(early.instant - near) ? late : early;
}

// The Sun's geocentric apparent right ascension and declination at the
// Universal instant dn + hours / 24, into p.eph (RA not reduced).
void SunPlaceForRiseSet(Program& p, long double dn, long double hours) {
    SunPosition(p, dn, hours, 1);
    Nutation(p, dn);
    EclipticToEquatorial(p, SunApparentLongitude(p.eph.SunLongitude, p.eph.NutationLongitude), 0.0L, dn,
                         hours, 'x');
}

bool Keeps(const NoonKept& k, long double dn, long double hours) noexcept {
    return k.valid && k.day == dn && k.hours == hours;
}

NoonKept Keep(const EphemerisState& e, long double dn, long double hours) noexcept {
    return {true, dn, hours, e.Obliquity, e.RightAscension, e.Declination};
}

// The coordinate chain's results as the kept start left them.
void Restore(Program& p, const NoonKept& k) noexcept {
    EphemerisState& e = p.eph;
    Nutation(p, k.day);
    e.Obliquity = k.obliquity;
    e.RightAscension = e.GeocentricRightAscension = k.rightAscension;
    e.Declination = e.GeocentricDeclination = k.declination;
}

// SunPlaceForRiseSet for the start of a search, from p.eph.noonSunPlace when
// it holds the same instant; the state it leaves is the same either way.
void NoonSunPlaceForRiseSet(Program& p, long double dn, long double hours) {
    NoonSunPlace& m = p.eph.noonSunPlace;
    EphemerisState& e = p.eph;
    if (Keeps(m.kept, dn, hours)) {
        e.SunLongitude = m.longitude;
        e.SunDistance = m.distance;
        e.SunTrueAnomaly = m.trueAnomaly;
        e.SunEccentricAnomaly = m.eccentricAnomaly;
        Restore(p, m.kept);
        return;
    }
    SunPlaceForRiseSet(p, dn, hours);
    m = {Keep(e, dn, hours), e.SunLongitude, e.SunDistance, e.SunTrueAnomaly, e.SunEccentricAnomaly};
}

// The Moon's geocentric apparent place at dn + hours / 24; returns the
// depression of its centre at moonrise and moonset.
long double MoonPlaceForRiseSet(Program& p, long double dn, long double hours) {
    MoonPosition(p, dn, hours);
    Nutation(p, dn);
    const long double x = MoonHorizonDepression(p.eph.MoonParallax);
    EclipticToEquatorial(p, p.eph.MoonLongitude + p.eph.NutationLongitude * kDegree, p.eph.MoonLatitude, dn,
                         hours, 'x');
    return x;
}

// MoonPlaceForRiseSet for the start of a search, from p.eph.noonMoonPlace
// when it holds the same instant; the state it leaves is the same either way.
long double NoonMoonPlaceForRiseSet(Program& p, long double dn, long double hours) {
    NoonMoonPlace& m = p.eph.noonMoonPlace;
    EphemerisState& e = p.eph;
    if (Keeps(m.kept, dn, hours)) {
        e.MoonLongitude = m.longitude;
        e.MoonLatitude = m.latitude;
        e.MoonParallax = m.parallax;
        e.MoonDistanceKm = m.distanceKm;
        e.SunMeanAnomaly = m.sunMeanAnomaly;
        e.MoonMeanAnomaly = m.moonMeanAnomaly;
        Restore(p, m.kept);
        return m.depression;
    }
    const long double x = MoonPlaceForRiseSet(p, dn, hours);
    m = {Keep(e, dn, hours), e.MoonLongitude,  e.MoonLatitude,    e.MoonParallax,
         e.MoonDistanceKm,   e.SunMeanAnomaly, e.MoonMeanAnomaly, x};
    return x;
}

// The four variables a Sun search changes that may hold the Moon's events.
struct SharedEventCopy {
    long double rise, set, riseAzimuth, setAzimuth;
    explicit SharedEventCopy(const EphemerisState& e)
        : rise(e.EventRise), set(e.EventSet), riseAzimuth(e.RiseAzimuth), setAzimuth(e.SetAzimuth) {}
    void RestoreInto(EphemerisState& e) const {
        e.EventRise = rise;
        e.EventSet = set;
        e.RiseAzimuth = riseAzimuth;
        e.SetAzimuth = setAzimuth;
    }
};

}  // namespace

RiseSetResult RiseSetLSTAt(long double ra, long double dec, long double x,
                           long double latitudeDegrees) noexcept {
    RiseSetResult r;
    const long double phi = latitudeDegrees * kDegree;
    const SinCosValue phiv = SinCos(phi), decv = SinCos(dec), xv = SinCos(x);
    const long double sphi = phiv.sin, cphi = phiv.cos;
    long double den = cphi * decv.cos;
    if (!(den > 0.0L)) den = 0.0L;
    const long double num = -(xv.sin + sphi * decv.sin);
    if (den == 0.0L) {
        // At a pole (or a body at a celestial pole) the sign alone decides.
        r.RiseSetStatus = num > 0.0L ? RiseSet::kNeverRises : RiseSet::kNeverSets;
        return r;
    }
    const long double cosH = num / den;
    if (cosH < -1.0L) r.RiseSetStatus = RiseSet::kNeverSets;
    if (cosH > 1.0L) r.RiseSetStatus = RiseSet::kNeverRises;
    if (r.RiseSetStatus != RiseSet::kRisesAndSets) return r;

    long double den2 = cphi * xv.cos;
    if (!(den2 > 0.0L)) den2 = 0.0L;
    const long double cosA = (decv.sin + sphi * xv.sin) / den2;
    const long double H = FastArcCos(cosH) * kHoursPerRadian;
    const long double a = ra * kHoursPerRadian;
    r.RiseAzimuth = ReduceAngle(FastArcCos(cosA), 0.0L, kTwoPi);
    r.SetAzimuth = ReduceAngle(kTwoPi - r.RiseAzimuth, 0.0L, kTwoPi);
    r.RiseLST = ReduceAngle(a + 24.0L - H, 0.0L, 24.0L);
    r.SetLST = ReduceAngle(a + H, 0.0L, 24.0L);
    return r;
}

void RiseSetLST(Program& p, long double ra, long double dec, long double x, std::uint8_t statusOnly) {
    if (p.settings.topocentric == 1) x += HorizonDip(p.CurrentPlace.height);
    const RiseSetResult r = RiseSetLSTAt(ra, dec, x, p.CurrentPlace.latitude);
    p.eph.RiseSetStatus = r.RiseSetStatus;
    if (r.RiseSetStatus != RiseSet::kRisesAndSets || statusOnly == 1) return;
    p.eph.RiseLST = r.RiseLST;
    p.eph.SetLST = r.SetLST;
    p.eph.RiseAzimuth = r.RiseAzimuth;
    p.eph.SetAzimuth = r.SetAzimuth;
}

namespace {

// The instants (day number + UT / 24) at which the Sun was last taken for
// EventRise and EventSet.
struct SunSearchInstants {
    long double rise, set;
};

// Which events a search refines. The rising's passes never feed the
// setting's unless a setting pass finds no event (the setting then goes on
// from the rising's sidereal time); a search for the setting alone reports
// that instead of going on, and its caller repeats the full search.
enum class SunEvents { kBoth, kSettingAlone };

struct SunSearch {
    SunSearchInstants at;
    bool complete = true;  // false: a setting-alone search met a failed pass
    int passes = 0;        // the passes done
};

// The search's start: the Sun at local noon and the sidereal times of its
// events that day, in EventRise / EventSet. False when it never rises or
// never sets (p.eph.RiseSetStatus).
bool StartSunSearch(Program& p, long double x, SunSearch& s) {
    const long double dn = p.time.MidnightDayNumber;
    const long double t0 = 12.0L + ZoneHours(p);
    s.at = {dn + t0 / 24.0L, dn + t0 / 24.0L};
    NoonSunPlaceForRiseSet(p, dn, t0);
    RiseSetLST(p, p.eph.RightAscension, p.eph.Declination, x, 0);
    if (p.eph.RiseSetStatus != RiseSet::kRisesAndSets) return false;
    p.eph.EventRise = p.eph.RiseLST;
    p.eph.EventSet = p.eph.SetLST;
    return true;
}

// Passes of a started search until s.passes is n.
void RefineSunSearch(Program& p, long double x, int n, SunEvents events, SunSearch& s) {
    const bool both = events == SunEvents::kBoth;
    SunSearchInstants& at = s.at;
    for (; s.passes < n; ++s.passes) {
        long double riseAzimuth = 0;
        if (both) {
            const EventClock rise = ClockOnEnteredDate(p, p.eph.EventRise, at.rise);
            at.rise = rise.instant;
            SunPlaceForRiseSet(p, EventDay(p, rise.universal), rise.universal);
            RiseSetLST(p, p.eph.RightAscension, p.eph.Declination, x, 0);
            p.eph.EventRise = p.eph.RiseLST;
            riseAzimuth = p.eph.RiseAzimuth;
        }
        // Converted after the rising, as the sidereal results in p.time are
        // the setting's.
        const EventClock set = ClockOnEnteredDate(p, p.eph.EventSet, at.set);
        at.set = set.instant;
        SunPlaceForRiseSet(p, EventDay(p, set.universal), set.universal);
        RiseSetLST(p, p.eph.RightAscension, p.eph.Declination, x, 0);
        if (!both && p.eph.RiseSetStatus != RiseSet::kRisesAndSets) {
            s.complete = false;
            return;
        }
        p.eph.EventSet = p.eph.SetLST;
        if (both) p.eph.RiseAzimuth = riseAzimuth;
    }
}

SunSearch SearchSun(Program& p, long double x, int n, SunEvents events = SunEvents::kBoth) {
    SunSearch s;
    if (StartSunSearch(p, x, s)) RefineSunSearch(p, x, n, events, s);
    return s;
}

// The sunset of the search's EventSet into p.eph (it rises and sets).
void StoreSunset(Program& p, long double setLST, long double near) {
    p.eph.SunsetLocal = ClockOnEnteredDate(p, setLST, near).civil - p.time.SummerTimeInForce;
    p.eph.SunsetUT = p.eph.SunsetLocal - ZoneHours(p);
    p.eph.SunsetInTimeMode = p.settings.timeMode == 1 ? p.eph.SunsetUT : p.eph.SunsetLocal;
}

}  // namespace

void SunRiseSet(Program& p, int n) {
    // Restored on every path, also when the search ends early, so that a
    // moonrise computed before stays intact.
    const SharedEventCopy saved(p.eph);
    const SunSearchInstants at = SearchSun(p, p.settings.sunsetKind == 'A' ? kApparentSunDepression : 0.0L, n).at;
    p.eph.SunRiseSetStatus = p.eph.RiseSetStatus;
    if (p.eph.SunRiseSetStatus == RiseSet::kRisesAndSets) {
        const long double summer = p.time.SummerTimeInForce;
        p.eph.SunriseLocal = ClockOnEnteredDate(p, p.eph.EventRise, at.rise).civil - summer;
        p.eph.SunriseUT = p.eph.SunriseLocal - ZoneHours(p);
        StoreSunset(p, p.eph.EventSet, at.set);
    }
    saved.RestoreInto(p.eph);
}

bool SunsetAlone(Program& p, int n, SunsetSearch& search) {
    const SharedEventCopy saved(p.eph);
    const long double x = p.settings.sunsetKind == 'A' ? kApparentSunDepression : 0.0L;
    SunSearch s;
    bool found = true;
    if (search.passes == 0) {
        found = StartSunSearch(p, x, s);
        search.status = p.eph.RiseSetStatus;
        if (!found) search.passes = n;  // no sunset on this date, however many passes
    } else if (search.status == RiseSet::kRisesAndSets) {
        p.eph.EventSet = search.setLST;
        s.at.set = search.instant;
        s.passes = search.passes;
    }
    if (found && search.status == RiseSet::kRisesAndSets) {
        RefineSunSearch(p, x, n, SunEvents::kSettingAlone, s);
        if (!s.complete) {
            saved.RestoreInto(p.eph);
            search = SunsetSearch{};
            return false;
        }
        search.passes = s.passes;
        search.setLST = p.eph.EventSet;
        search.instant = s.at.set;
    }
    p.eph.SunRiseSetStatus = search.status;
    if (search.status == RiseSet::kRisesAndSets) StoreSunset(p, search.setLST, search.instant);
    saved.RestoreInto(p.eph);
    return true;
}

long double SunAtDepression(Program& p, int n) {
    const SharedEventCopy saved(p.eph);
    // Less the dip, which RiseSetLST adds back: exactly 5 degrees below the
    // sea horizon at any height.
    long double x = kSunAtMinusFive;
    if (p.settings.topocentric == 1) x -= HorizonDip(p.CurrentPlace.height);
    // The rising at 5 degrees is not wanted: the setting alone, unless a
    // pass fails and the setting then depends on the rising.
    SunSearch s = SearchSun(p, x, n, SunEvents::kSettingAlone);
    if (!s.complete) s = SearchSun(p, x, n);
    const SunSearchInstants at = s.at;
    p.eph.DepressionStatus = p.eph.RiseSetStatus;
    const long double result = ClockOnEnteredDate(p, p.eph.EventSet, at.set).civil - p.time.SummerTimeInForce;
    saved.RestoreInto(p.eph);
    return result;
}

namespace {

// MoonRiseSet, or with withRising false its setting alone: the rising's
// passes, its next-day mark, EventRise and RiseAzimuth are then left out,
// and the search gives up (false) where a setting pass meets no event,
// because the full search takes the setting on from the rising there.
bool SearchMoon(Program& p, std::uint8_t statusOnly, bool withRising) {
    const long double dn = p.time.MidnightDayNumber;
    long double d0 = dn;
    const long double t0 = 12.0L + ZoneHours(p) + p.time.SummerTimeInForce;
    if (t0 > 24.0L) d0 -= 1.0L;
    if (t0 < 0.0L) d0 += 1.0L;

    long double x = NoonMoonPlaceForRiseSet(p, d0, t0);
    RiseSetLST(p, p.eph.RightAscension, p.eph.Declination, x, statusOnly);
    p.eph.MoonRiseSetStatus = p.eph.RiseSetStatus;
    if (p.eph.MoonRiseSetStatus != RiseSet::kRisesAndSets) return true;
    if (withRising) p.eph.EventRise = p.eph.RiseLST;
    p.eph.EventSet = p.eph.SetLST;
    if (statusOnly == 1) return true;

    // The instants (day number + UT / 24) of the last two passes, at which
    // the Moon was taken for the current EventRise / EventSet. When the
    // event does not happen on the entered date the passes swing between
    // the evening before and the morning after; comparing whole instants
    // (rather than the UT clock times alone) sees that in every time zone.
    long double instantR = d0 + t0 / 24.0L, instantS = instantR, previousR = 0, previousS = 0;
    long double riseAzimuth = p.eph.RiseAzimuth, setAzimuth = p.eph.SetAzimuth;
    for (int pass = 0; pass < 3; ++pass) {
        previousR = instantR;
        previousS = instantS;
        if (withRising) {
            const EventClock rise = ClockOnEnteredDate(p, p.eph.EventRise, instantR);
            const long double tR = rise.universal;
            instantR = rise.instant;
            x = MoonPlaceForRiseSet(p, EventDay(p, tR), tR);
            RiseSetLST(p, p.eph.RightAscension, p.eph.Declination, x, statusOnly);
            p.eph.MoonRiseSetStatus = p.eph.RiseSetStatus;
            p.eph.EventRise = p.eph.RiseLST;
            riseAzimuth = p.eph.RiseAzimuth;
        }

        const EventClock set = ClockOnEnteredDate(p, p.eph.EventSet, instantS);
        const long double tS = set.universal;
        instantS = set.instant;
        x = MoonPlaceForRiseSet(p, EventDay(p, tS), tS);
        RiseSetLST(p, p.eph.RightAscension, p.eph.Declination, x, statusOnly);
        p.eph.MoonRiseSetStatus = p.eph.RiseSetStatus;
        if (!withRising && p.eph.RiseSetStatus != RiseSet::kRisesAndSets) return false;
        p.eph.EventSet = p.eph.SetLST;
        setAzimuth = p.eph.SetAzimuth;
    }
    p.eph.SetAzimuth = setAzimuth;

    // The last pass must also agree with the clock time finally shown: an
    // event just past midnight, approached from the evening, would otherwise
    // be shown at the start of the entered date.
    const bool ut = p.settings.timeMode == 1;
    constexpr long double kSixHours = 0.25L;  // days
    if (withRising) {
        p.eph.RiseAzimuth = riseAzimuth;
        const EventClock rise = ClockOnEnteredDate(p, p.eph.EventRise, instantR);
        p.eph.MoonriseNextDay =
            std::fabs(instantR - previousR) > kSixHours || std::fabs(rise.instant - instantR) > kSixHours ? 1 : 0;
        p.eph.EventRise = ut ? rise.universal : rise.civil;
    }
    const EventClock set = ClockOnEnteredDate(p, p.eph.EventSet, instantS);
    p.eph.MoonsetNextDay =
        std::fabs(instantS - previousS) > kSixHours || std::fabs(set.instant - instantS) > kSixHours ? 1 : 0;
    p.eph.EventSet = ut ? set.universal : set.civil;
    return true;
}

}  // namespace

void MoonRiseSet(Program& p, std::uint8_t statusOnly) { SearchMoon(p, statusOnly, true); }

bool MoonsetAlone(Program& p) { return SearchMoon(p, 0, false); }

MoonsetAfterResult MoonsetAfter(Program& p, long double after) {
    MoonsetAfterResult r;
    const long double standard = p.settings.timeMode == 1 ? after + ZoneHours(p) : after - p.time.SummerTimeInForce;
    const long double start = p.time.MidnightDayNumber + (standard - ZoneHours(p)) / 24.0L;  // day number, UT
    const long double startSidereal =
        ClockToSidereal(p.time.MidnightDayNumber, standard, ZoneHours(p), p.CurrentPlace.longitude / 15.0L,
                        p.time.CurrentDateTime.year)
            .third;
    // The Moon's setting sidereal time with its place at the instant t.
    const auto settingAt = [&p](long double t, RiseSetResult& events) {
        const long double day = std::floor(t - 0.5L) + 0.5L;
        const long double x = MoonPlaceForRiseSet(p, day, (t - day) * 24.0L);
        const long double dip = p.settings.topocentric == 1 ? HorizonDip(p.CurrentPlace.height) : 0.0L;
        events = RiseSetLSTAt(p.eph.RightAscension, p.eph.Declination, x + dip, p.CurrentPlace.latitude);
        return events.RiseSetStatus;
    };
    const auto fromStart = [startSidereal](long double lst) {  // hours of sidereal time, 0..24
        return ReduceAngle(lst - startSidereal, 0.0L, 24.0L);
    };
    RiseSetResult events;
    const RiseSet status = settingAt(start, events);
    r.upThen = status == RiseSet::kNeverSets ||
               (status == RiseSet::kRisesAndSets && fromStart(events.RiseLST) > fromStart(events.SetLST));
    if (status != RiseSet::kRisesAndSets || !r.upThen) return r;

    // Each pass takes the first instant after `after` at which the setting
    // sidereal time comes round, and the Moon's place there.
    constexpr long double kSolarPerSidereal = kSiderealDayHours / 24.0L;
    long double t = start + fromStart(events.SetLST) * kSolarPerSidereal / 24.0L, previous = start;
    for (int pass = 0; pass < 3; ++pass) {
        if (settingAt(t, events) != RiseSet::kRisesAndSets) return r;
        previous = t;
        t = start + fromStart(events.SetLST) * kSolarPerSidereal / 24.0L;
    }
    // Settled: the last pass moved the moonset by minutes, not by the jump
    // of a sidereal day that marks a Moon grazing the horizon.
    constexpr long double kSettled = 0.25L / 24.0L;  // days
    if (std::fabs(t - previous) > kSettled) return r;
    r.found = true;
    r.set = after + (t - start) * 24.0L;
    return r;
}

}  // namespace hilalix
