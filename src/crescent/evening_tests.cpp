// The evening tests: what each criterion gathers on the evening, and its kernel.
#include "crescent/evening_tests.hpp"

#include <cmath>

#include "common/numerics.hpp"
#include "crescent/criteria.hpp"
#include "crescent/criterion_kernels.hpp"
#include "crescent/evening_moonset.hpp"
#include "crescent/geometry.hpp"
#include "crescent/schaefer_evening.hpp"
#include "crescent/sky_at_instant.hpp"
#include "ephemeris/coordinates.hpp"
#include "ephemeris/moon.hpp"
#include "ephemeris/rise_set.hpp"
#include "ephemeris/sun.hpp"
#include "state/program.hpp"

namespace hilalix {

namespace {

constexpr long double kArcminPerRadian = 180.0L / kPi * 60.0L;

// The moonset lag in minutes; false when the Moon does not set on the date.
bool MoonsetLagMinutes(Program& p, EveningEvents& events, long double& lagMinutes) {
    long double hours = 0;
    if (!events.MoonsetLagHours(p, hours)) return false;
    lagMinutes = hours * 60.0L;
    p.crescent.lastTest.hasLag = true;
    p.crescent.lastTest.lagMinutes = lagMinutes;
    return true;
}

// Yallop's test at sunset, best time or the Sun 5 degrees down.
Verdict YallopTestOf(Program& p, EveningEvents& events) {
    CrescentState& cs = p.crescent;
    cs.YallopQ = kYallopQNotComputed;
    // Page 2 reads the best-time lag after the test: none is left from an
    // earlier evening when this one has no moonset.
    cs.YallopLagHours = 0;
    const std::uint8_t when = p.settings.yallopTime;
    const long double zoneHours = p.CurrentPlace.zone / 15.0L;
    if (when == 0 || when == 1) {
        events.SunsetOfTwoPasses(p);
        // At the edge of polar day the two-pass search can lose the sunset
        // the one-pass search found; the sunset held would then be stale.
        if (p.eph.SunRiseSetStatus != RiseSet::kRisesAndSets) return Verdict::NotVisible;
    }
    long double t = 0, sunAltitude = 0;
    switch (when) {
        case 0:
            t = p.eph.SunsetUT;
            sunAltitude = -0.8333L;
            break;
        case 5: {
            const long double t5 = SunAtDepression(p, 1);
            if (p.eph.DepressionStatus != RiseSet::kRisesAndSets) return Verdict::NotVisible;
            t = t5 - zoneHours;
            sunAltitude = -5.0L;
            break;
        }
        case 1: {
            // With no moonset on the date the best time has no lag to be
            // taken from: the test is then "not visible", like the other
            // lag-based criteria.
            long double lag = 0;
            if (!events.MoonsetLagHours(p, lag)) return Verdict::NotVisible;
            cs.YallopLagHours = lag;
            t = p.eph.SunsetUT + 4.0L / 9.0L * cs.YallopLagHours;
            break;
        }
        default:
            return Verdict::NotVisible;  // a Yallop time the settings do not offer
    }
    const long double d0 = p.time.MidnightDayNumber;
    Nutation(p, d0);
    SunPosition(p, d0, t, 0);
    const long double sunRa = p.eph.RightAscension, sunDec = p.eph.Declination;
    if (when == 1) {
        EquatorialToHorizontal(p, sunRa / kDegree, sunDec / kDegree, t + zoneHours, -1);
        sunAltitude = p.eph.Altitude;
    }
    MoonPosition(p, d0, t);
    EclipticToEquatorial(p, p.eph.MoonLongitude + p.eph.NutationLongitude * kDegree, p.eph.MoonLatitude, d0, t, 'm');
    const long double moonRa = p.eph.RightAscension, moonDec = p.eph.Declination;
    const long double arcl = Elongation(moonRa, moonDec, sunRa, sunDec) / kDegree;
    EquatorialToHorizontal(p, moonRa / kDegree, moonDec / kDegree, t + zoneHours, -1);
    const long double arcv = p.eph.Altitude - sunAltitude;
    const long double s = p.eph.MoonTopocentricSemiDiameter * 180.0L / kPi * 60.0L;
    const Real6 width = YallopCrescentWidth(arcl, s);
    CriterionQuantities& q = cs.lastTest;
    q.hasYallopInstant = true;
    q.yallopInstantUt = t;
    q.yallopSunAltitude = sunAltitude;
    q.yallopMoonAltitude = p.eph.Altitude;
    q.yallopElongation = arcl;
    q.yallopRelativeAltitude = arcv;
    q.hasWidth = true;
    q.widthArcmin = width;
    const YallopResult r = YallopVerdict(arcv, width);
    cs.YallopQ = r.q;
    return r.verdict;
}

// What the classical tests compare at sunset.
struct AtSunset {
    long double alt, arcl, daz, lowerLimb;
};

AtSunset AtSunsetOf(const Program& p) {
    const CriterionInputs& in = p.crescent.criterionInputs;
    return {in.moonAltitude, in.elongation / kDegree, in.relativeAzimuth,
            in.moonAltitude - p.eph.MoonTopocentricSemiDiameter / kDegree};
}

// SAAO and Shaukat compare the lower limb's altitude: the report shows it.
long double LowerLimbShown(Program& p) {
    CriterionQuantities& q = p.crescent.lastTest;
    q.hasLowerLimb = true;
    q.lowerLimbAltitude = AtSunsetOf(p).lowerLimb;
    return q.lowerLimbAltitude;
}

// The evening's moonset lag in minutes into f; false without a moonset.
bool FindLag(Program& p, OwnFrameFigures& f) {
    MoonRiseSet(p, 0);
    f.moonSets = p.eph.MoonRiseSetStatus == RiseSet::kRisesAndSets;
    if (!f.moonSets) return false;
    f.lagMinutes = EveningMoonsetLag(p) * 60.0L;
    return true;
}

// Yallop's best time (UT hours), sunset + 4/9 lag, from the two-pass sunset;
// false when there is no sunset or moonset, or the Moon sets first.
bool BestTimeUt(Program& p, OwnFrameFigures& f, long double& t) {
    SunRiseSet(p, 2);
    if (p.eph.SunRiseSetStatus != RiseSet::kRisesAndSets) return false;
    if (!FindLag(p, f) || !(f.lagMinutes > 0.0L)) return false;
    t = p.eph.SunsetUT + 4.0L / 9.0L * f.lagMinutes / 60.0L;
    return true;
}

// ARCL, ARCV and DAZ at the best time with the Moon geocentric or
// topocentric; false (f.computed stays false) without a best time.
bool BestTimeFigures(Program& p, OwnFrameFigures& f, bool topocentric, SkyAtInstant& s) {
    long double t = 0;
    if (!BestTimeUt(p, f, t)) return false;
    s = SkyAt(p, t);
    const long double ra = topocentric ? s.topoRa : s.geoRa, dec = topocentric ? s.topoDec : s.geoDec;
    const Horizontal& moon = topocentric ? s.topoMoon : s.geoMoon;
    f.instantUt = t;
    f.arcl = Elongation(ra, dec, s.sunRa, s.sunDec) / kDegree;
    f.arcv = moon.altitude - s.sun.altitude;
    f.daz = s.sun.azimuth - moon.azimuth;
    f.computed = true;
    return true;
}

Verdict YallopPublishedTest(Program& p, OwnFrameFigures& f) {
    SkyAtInstant s;
    if (!BestTimeFigures(p, f, false, s)) return Verdict::NotVisible;
    f.width = YallopPublishedWidth(f.arcl, s.parallax, s.geoMoon.altitude);
    const YallopResult r = YallopVerdict(f.arcv, Real6(f.width));
    p.crescent.YallopQ = r.q;
    f.score = r.q;
    return r.verdict;
}

Verdict OdehTest(Program& p, OwnFrameFigures& f) {
    SkyAtInstant s;
    if (!BestTimeFigures(p, f, true, s)) return Verdict::NotVisible;
    f.width = s.topoSemiDiameter * (1.0L - std::cos(f.arcl * kDegree)) * kArcminPerRadian;
    const OdehResult r = OdehVerdict(f.arcv, f.width, f.arcl);
    f.score = r.v;
    return r.verdict;
}

// MABIMS and Turkey 2016: the topocentric altitude and the geocentric
// elongation at the sunset PrepareCriterionInputs found.
void AltitudeElongationAtSunset(Program& p, OwnFrameFigures& f) {
    const long double t = p.eph.SunsetUT;
    const SkyAtInstant s = SkyAt(p, t);
    f.instantUt = t;
    f.moonAltitude = s.topoMoon.altitude;
    f.elongation = Elongation(s.geoRa, s.geoDec, s.sunRa, s.sunDec) / kDegree;
    f.ageHours = MoonAgeAt(p, t) * 24.0L;
    f.computed = true;
}

// At Makkah on the current date, on a copy: the place's own state is not touched.
Verdict UmmAlQuraTest(const Program& p, OwnFrameFigures& f) {
    Program m = p;
    m.CurrentPlace = MakkahPlace();
    m.settings.sunsetKind = 'A';
    SunRiseSet(m, 2);
    if (m.eph.SunRiseSetStatus != RiseSet::kRisesAndSets) return Verdict::NotVisible;
    f.instantUt = m.eph.SunsetUT;
    f.ageHours = MoonAgeAt(m, m.eph.SunsetUT) * 24.0L;
    FindLag(m, f);
    f.computed = true;
    return UmmAlQuraVerdict(f.ageHours, f.moonSets, f.lagMinutes);
}

}  // namespace

Verdict BabylonianEveningTest(Program& p, Real6, EveningEvents& events) {
    CriterionQuantities& q = p.crescent.lastTest;
    const long double age = MoonAgeAt(p, p.eph.SunsetUT);
    q.hasAge = true;
    q.ageDays = age;
    if (!(age > 1.0L)) return Verdict::NotVisible;  // the Moon's events are searched only for an old enough Moon
    long double lag = 0;
    return MoonsetLagMinutes(p, events, lag) ? BabylonianVerdict(age, lag) : Verdict::NotVisible;
}

Verdict IbnTariqEveningTest(Program& p, Real6, EveningEvents& events) {
    long double lag = 0;
    return MoonsetLagMinutes(p, events, lag) ? IbnTariqVerdict(lag, AtSunsetOf(p).arcl) : Verdict::NotVisible;
}

Verdict FotheringhamEveningTest(Program& p, Real6, EveningEvents&) {
    const AtSunset s = AtSunsetOf(p);
    return FotheringhamVerdict(s.alt, s.daz);
}

Verdict MaunderEveningTest(Program& p, Real6, EveningEvents&) {
    const AtSunset s = AtSunsetOf(p);
    return MaunderVerdict(s.alt, s.daz);
}

Verdict IndianSchochEveningTest(Program& p, Real6, EveningEvents&) {
    const AtSunset s = AtSunsetOf(p);
    return IndianSchochVerdict(s.alt, s.daz);
}

Verdict BruinEveningTest(Program& p, Real6, EveningEvents&) {
    const AtSunset s = AtSunsetOf(p);
    CriterionQuantities& q = p.crescent.lastTest;
    const Real6 width = BruinCrescentWidth(s.arcl, p.eph.MoonParallax);
    q.hasWidth = true;
    q.widthArcmin = width;
    return BruinVerdict(s.alt, width);
}

Verdict IlyasAEveningTest(Program& p, Real6, EveningEvents&) {
    const AtSunset s = AtSunsetOf(p);
    return IlyasAVerdict(s.alt, s.arcl);
}

Verdict IlyasBEveningTest(Program& p, Real6 latitude, EveningEvents& events) {
    long double lag = 0;
    return MoonsetLagMinutes(p, events, lag) ? IlyasBVerdict(lag, latitude) : Verdict::NotVisible;
}

Verdict IlyasCEveningTest(Program& p, Real6, EveningEvents&) {
    const AtSunset s = AtSunsetOf(p);
    return IlyasCVerdict(s.alt, s.daz);
}

Verdict Rgo67EveningTest(Program& p, Real6, EveningEvents&) {
    const AtSunset s = AtSunsetOf(p);
    return Rgo67Verdict(s.alt, s.daz, p.settings.rgoMinMoonAltitude, p.settings.rgoMaxRelativeAzimuth);
}

Verdict RgoAltitudeOnlyEveningTest(Program& p, Real6, EveningEvents&) {
    return RgoAltitudeOnlyVerdict(AtSunsetOf(p).alt, p.settings.rgoMinMoonAltitude);
}

Verdict SaaoEveningTest(Program& p, Real6, EveningEvents&) {
    const long double lowerLimb = LowerLimbShown(p);
    return SaaoVerdict(lowerLimb, AtSunsetOf(p).daz);
}

Verdict ShaukatEveningTest(Program& p, Real6, EveningEvents&) {
    const long double lowerLimb = LowerLimbShown(p);
    const CriterionInputs& in = p.crescent.criterionInputs;
    CriterionQuantities& q = p.crescent.lastTest;
    q.hasWidth = true;
    q.widthArcmin = ShaukatCrescentWidth(in.elongation, in.moonDistance);
    return ShaukatVerdict(lowerLimb, in.elongation, in.moonDistance);
}

Verdict YallopEveningTest(Program& p, Real6, EveningEvents& events) { return YallopTestOf(p, events); }

Verdict SchaeferEveningTest(Program& p, Real6, EveningEvents& events) {
    CrescentState& cs = p.crescent;
    cs.schaefer = SchaeferFigures{};
    long double lag = 0;
    if (!MoonsetLagMinutes(p, events, lag)) lag = kSchaeferLongestEveningHours * 60.0L;
    if (!(lag > 0.0L)) return Verdict::NotVisible;
    const long double t0 = p.eph.SunsetUT;
    const SchaeferEvening e = SchaeferThroughInterval(p, t0, t0 + lag / 60.0L);
    cs.schaefer = FiguresOf(e);
    cs.lastTest.hasSchaefer = e.computed;
    cs.lastTest.schaefer = cs.schaefer;
    return e.verdict;
}

Verdict YallopPublishedEveningTest(Program& p, Real6, EveningEvents&) {
    OwnFrameFigures& f = p.crescent.ownFrame = OwnFrameFigures{};
    p.crescent.YallopQ = kYallopQNotComputed;
    return YallopPublishedTest(p, f);
}

Verdict OdehEveningTest(Program& p, Real6, EveningEvents&) {
    OwnFrameFigures& f = p.crescent.ownFrame = OwnFrameFigures{};
    return OdehTest(p, f);
}

Verdict MabimsEveningTest(Program& p, Real6, EveningEvents&) {
    OwnFrameFigures& f = p.crescent.ownFrame = OwnFrameFigures{};
    AltitudeElongationAtSunset(p, f);
    return MabimsVerdict(f.moonAltitude, f.elongation);
}

Verdict Turkey2016EveningTest(Program& p, Real6, EveningEvents&) {
    OwnFrameFigures& f = p.crescent.ownFrame = OwnFrameFigures{};
    AltitudeElongationAtSunset(p, f);
    return Turkey2016Verdict(f.moonAltitude, f.elongation);
}

Verdict UmmAlQuraEveningTest(Program& p, Real6, EveningEvents&) {
    OwnFrameFigures& f = p.crescent.ownFrame = OwnFrameFigures{};
    return UmmAlQuraTest(p, f);
}

Place MakkahPlace() {
    Place p;
    p.name = "MAKKAH";
    p.country = "SAUDI ARABIA";
    p.latitude = 21.4225L;
    p.longitude = 39.8262L;
    p.zone = 45.0L;  // UT + 3 h
    p.height = 277;
    return p;
}

}  // namespace hilalix
