#include "scan/quick_verdict.hpp"

#include <cmath>

#include "crescent/geometry.hpp"
#include "crescent/schaefer_evening.hpp"
#include "ephemeris/coordinates.hpp"
#include "ephemeris/fast_math.hpp"
#include "ephemeris/rise_set.hpp"
#include "state/program.hpp"

namespace hilalix {
namespace {

using namespace quick_sky;

Margins MarginsFor(QuickTrace* trace) noexcept { return Margins{true, trace ? trace->decisions : nullptr}; }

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
                    QuickTrace* trace, const Sunset* from = nullptr) noexcept {
    Sunset out;
    Margins m = MarginsFor(trace);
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
        const ClockTime at = ClockOfSidereal(e, place, h.set, out.near, m);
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
                            bool withRising, QuickTrace* trace) noexcept {
    MoonEvents out;
    Margins m = MarginsFor(trace);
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
            const ClockTime at = ClockOfSidereal(e, place, c.lst, c.instant, m);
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
        const ClockTime at = ClockOfSidereal(e, place, c.lst, c.instant, m);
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

namespace {

struct Lag {
    bool certain = false;
    bool moonSets = false;  // the Moon sets on the date
    double hours = 0;       // the evening's moonset lag on the display clock
};

// The evening's moonset lag as the moonset search and EveningMoonsetLag give
// it, against the sunset given (local standard and UT hours).
Lag MoonsetLag(const QuickEvening& e, const QuickPlace& place, const Observer& o, const Sunset& sunset,
               QuickTrace* trace) noexcept {
    Lag out;
    const double shown = place.universalClock ? sunset.universalHours : sunset.localHours + place.summerHours;
    const MoonEvents set = MoonEventsOfDate(e, place, o, false, trace);
    if (!set.certain) return out;
    out.certain = true;
    out.moonSets = set.found;
    if (!set.found) return out;
    Margins m = MarginsFor(trace);
    const double lag = set.set - shown;
    m.Keep(lag, kTimeMargin);
    if (set.setNextDay) {
        // The date's moonset fell on the next date: the evening's moonset is
        // searched from sunset on (the Moon may set twice on one date near
        // the poles), which the full computation does.
        return Lag{};
    } else if (lag >= 0.0) {
        // A lag of 12 hours or more belongs to another evening.
        m.Keep(lag - 12.0, kTimeMargin);
        out.hours = lag < 12.0 ? lag : lag - 24.0;
    } else {
        // The date's moonset came before sunset: the Moon may have risen
        // again before sunset, and then the evening's moonset is the next
        // date's, which the full computation finds.
        const MoonEvents both = MoonEventsOfDate(e, place, o, true, trace);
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
    Margins m = MarginsFor(trace);
    const double lst = SiderealOfClock(e, place, t + place.zoneHours, m);

    double sunDistance = 1.0;
    Equatorial sunGeo;
    SunAt(e, e.day, t, sunGeo, &sunDistance);
    const double sunParallax = std::sin(0.00004263451511677259) / sunDistance;
    const Topocentric s = FromObserver(o, sunGeo, HourAngle(lst, sunGeo.ra), sunParallax);
    if (sunAltitudeAtT) sunAltitude = Altitude(o, s.dec, HourAngle(lst, s.ra));

    const MoonPlace moon = MoonAt(e, e.day, t);
    const double moonParallax = SinCosOfDouble(moon.parallax).sin;
    const Topocentric mt = FromObserver(o, moon.q, HourAngle(lst, moon.q.ra), moonParallax);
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

// The refraction of EquatorialToHorizontal (ephemeris/coordinates.cpp), in double.
double Refracted(double h, double temperatureC, double pressureMb) noexcept {
    if (h <= -5.0) return h;
    const double x = h + 10.3 / (h + 5.11);
    const double r = 1.02 / std::tan(x * kDeg) * (pressureMb / 1010.0) * (283.0 / (273.0 + temperatureC));
    return h + r / 60.0;
}

// Schaefer's model from sunset through the moonset lag (three hours without
// a moonset), as SchaeferThroughInterval samples it.
QuickOutcome Schaefer(const QuickEvening& e, const QuickPlace& place, const Observer& o, const QuickCriterion& c,
                      const Sunset& sunset, QuickTrace* trace) noexcept {
    const Lag lag = MoonsetLag(e, place, o, sunset, trace);
    if (!lag.certain) return {};
    const double hours = lag.moonSets ? lag.hours : static_cast<double>(kSchaeferLongestEveningHours);
    if (trace && lag.moonSets) trace->lagHours = lag.hours;
    if (!(hours > 0.0)) return {true, Verdict::NotVisible};
    const double t0 = sunset.universalHours, t1 = t0 + hours;
    const double step = static_cast<double>(kSchaeferStepHours);
    constexpr double kMagnitudeMargin = 1e-3;
    if (!e.tables.Covers(e.day, t0) || !e.tables.Covers(e.day, t1)) return {};
    Margins m;
    Equatorial sun;
    if (!SunAt(e, e.day, t0, sun)) return {};
    // No crescent past the Danjon limit all evening: the geocentric
    // elongation is largest at an end of so short an interval, and the
    // observer's place moves the Moon by at most its parallax.
    {
        double farthest = 0;
        for (const double t : {t0, t1}) {
            Equatorial s;
            if (!SunAt(e, e.day, t, s)) return {};
            const MoonPlace moon = MoonAt(e, e.day, t);
            if (!moon.tabulated) return {};
            const SinCosPair md = SinCosOfDouble(moon.q.dec), sd = SinCosOfDouble(s.dec);
            const double cosE = md.sin * sd.sin + md.cos * sd.cos * SinCosOfDouble(moon.q.ra - s.ra).cos;
            farthest = std::fmax(farthest, std::acos(std::fmin(1.0, std::fmax(-1.0, cosE))) / kDeg +
                                               moon.parallax / kDeg);
        }
        if (farthest < kDanjonLimit - 0.01) return {true, Verdict::NotVisible};
    }
    SiteAtmosphere air;
    air.heightMetres = place.heightMetres;
    air.temperatureC = c.temperatureC;
    air.relativeHumidity = c.relativeHumidity;
    air.latitude = place.latitude;
    air.sunRightAscension = sun.ra / kDeg;
    const ExtinctionCoefficients k = SchaeferExtinctionCoefficients(air, PhotometricBand::V);
    SchaeferEvening evening;
    const int steps = static_cast<int>(std::ceil((t1 - t0) / step));
    for (int i = 0; i <= steps; ++i) {
        const double t = i == steps ? t1 : t0 + i * step;
        const double lst = SiderealOfClock(e, place, t + place.zoneHours, m);
        if (!SunAt(e, e.day, t, sun)) return {};
        const MoonPlace moon = MoonAt(e, e.day, t);
        if (!moon.tabulated) return {};
        const double moonParallax = SinCosOfDouble(moon.parallax).sin;
        const Topocentric mt = FromObserver(o, moon.q, HourAngle(lst, moon.q.ra), moonParallax);
        SchaeferGeometry g;
        g.sunAltitude = Refracted(Altitude(o, sun.dec, HourAngle(lst, sun.ra)), c.temperatureC, c.pressureMb);
        g.moonAltitude = Refracted(Altitude(o, mt.dec, HourAngle(lst, mt.ra)), c.temperatureC, c.pressureMb);
        const SinCosPair md = SinCosOfDouble(mt.dec), sd = SinCosOfDouble(sun.dec);
        const double cosE = md.sin * sd.sin + md.cos * sd.cos * SinCosOfDouble(mt.ra - sun.ra).cos;
        g.elongation = std::acos(std::fmin(1.0, std::fmax(-1.0, cosE))) / kDeg;
        g.moonDistanceKm = 6378.14 / moonParallax;
        // Each step of the model: the Moon up, the crescent past the Danjon
        // limit, night or day vision, refraction on or off.
        Margins here;
        here.Keep(g.moonAltitude, kAngleMargin);
        here.Keep(g.elongation - kDanjonLimit, kAngleMargin);
        here.Keep(g.sunAltitude + 5.0, kAngleMargin);
        const SchaeferMoment moment = SchaeferModelAt(g, k, c.year, c.aid);
        if (moment.moonUp) here.Keep(moment.skyBrightness / 1500.0 - 1.0, 1e-6);
        // Seen by eye at one instant is seen by eye that evening.
        if (here.clear && moment.moonUp && moment.eyeMargin >= kSchaeferEyeSure + kMagnitudeMargin) return {true, Verdict::A};
        if (!here.clear) m.clear = false;
        TakeMoment(evening, t, moment);
    }
    FinishEvening(evening);
    if (evening.computed) {
        if (trace) {
            trace->schaeferEyeMargin = evening.eyeMargin;
            trace->schaeferAidMargin = evening.aidMargin;
        }
        m.Keep(evening.eyeMargin - kSchaeferEyeSure, kMagnitudeMargin);
        m.Keep(evening.eyeMargin - kSchaeferEyeDoubtful, kMagnitudeMargin);
        m.Keep(evening.aidMargin, kMagnitudeMargin);
    }
    return {m.clear, evening.verdict};
}

QuickOutcome Yallop(const QuickEvening& e, const QuickPlace& place, const Observer& o, const QuickCriterion& c,
                    const Sunset& oneSunset, QuickTrace* trace) noexcept {
    const QuickOutcome notVisible{true, Verdict::NotVisible};
    const double apparent = static_cast<double>(kApparentSunDepression);
    switch (c.yallopTime) {
        case 0:
        case 1: {
            const Sunset sunset = SettingOfSun(e, place, o, c.apparentSunset ? apparent : 0.0, 2, trace, &oneSunset);
            if (!sunset.certain) return {};
            if (!sunset.found) return notVisible;
            if (c.yallopTime == 0) return YallopAt(e, place, o, sunset.universalHours, false, -0.8333, trace);
            const Lag lag = MoonsetLag(e, place, o, sunset, trace);
            if (!lag.certain) return {};
            if (!lag.moonSets) return notVisible;
            if (trace) trace->lagHours = lag.hours;
            return YallopAt(e, place, o, sunset.universalHours + 4.0 / 9.0 * lag.hours, true, 0.0, trace);
        }
        case 5: {
            // 5 degrees below the sea horizon: the dip the search adds is taken off.
            const double x = static_cast<double>(kSunAtMinusFive) - place.horizonDip;
            const Sunset minus5 = SettingOfSun(e, place, o, x, 1, trace);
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
    q.criterion = CriterionIdOf(p.settings.criterion);
    q.yallopTime = p.settings.yallopTime;
    q.apparentSunset = p.settings.sunsetKind == 'A';
    q.ageAtMidnightDays = static_cast<double>(MoonAgeAt(p, 0.0L));
    q.temperatureC = p.settings.temperatureC;
    q.pressureMb = p.settings.pressureMb;
    q.relativeHumidity = p.settings.relativeHumidity;
    q.year = static_cast<double>(p.time.DateYear);
    q.aid = OpticalAidOf(p.settings);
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
    const Sunset sunset = SettingOfSun(e, place, o, c.apparentSunset ? apparent : 0.0, 1, trace);
    if (!sunset.certain) return {};
    if (!sunset.found) return {true, Verdict::NotVisible};  // no sunset today
    if (trace) trace->sunsetUt = sunset.universalHours;
    if (c.criterion == CriterionId::Yallop) return Yallop(e, place, o, c, sunset, trace);
    if (c.criterion == CriterionId::Schaefer) return Schaefer(e, place, o, c, sunset, trace);
    if (c.criterion != CriterionId::Babylonian && c.criterion != CriterionId::IlyasB) return {};

    Margins m = MarginsFor(trace);
    const double age = c.ageAtMidnightDays + sunset.universalHours / 24.0;
    if (c.criterion == CriterionId::Babylonian) {
        m.Keep(age - 1.0, kDayMargin);
        if (!(age > 1.0)) return {m.clear, Verdict::NotVisible};  // no moonset wanted
    }
    const Lag lag = MoonsetLag(e, place, o, sunset, trace);
    if (!lag.certain) return {};
    if (!lag.moonSets) return {true, Verdict::NotVisible};
    if (trace) trace->lagHours = lag.hours;
    const double minutes = lag.hours * 60.0;
    QuickOutcome out;
    if (c.criterion == CriterionId::Babylonian) {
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
