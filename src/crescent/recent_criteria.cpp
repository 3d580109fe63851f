// Yallop as published, Odeh 2004, MABIMS 2021, Turkey 2016 and Umm al-Qura.
#include "crescent/recent_criteria.hpp"

#include <cmath>

#include "common/numerics.hpp"
#include "crescent/evening_moonset.hpp"
#include "crescent/geometry.hpp"
#include "crescent/sky_at_instant.hpp"
#include "ephemeris/coordinates.hpp"
#include "ephemeris/moon.hpp"
#include "ephemeris/rise_set.hpp"
#include "ephemeris/sun.hpp"
#include "state/program.hpp"

namespace hilalix {

namespace {

constexpr long double kArcminPerRadian = 180.0L / kPi * 60.0L;

}  // namespace

long double YallopPublishedWidth(long double arcl, long double moonParallax, long double moonAltitude) noexcept {
    const long double sd = 0.27245L * moonParallax;
    const long double sdTopocentric = sd * (1.0L + std::sin(moonAltitude * kDegree) * std::sin(moonParallax));
    return sdTopocentric * (1.0L - std::cos(arcl * kDegree)) * kArcminPerRadian;
}

long double OdehCurve(long double w) noexcept { return 7.1651L + w * (-6.3226L + w * (0.7319L + w * -0.1018L)); }

OdehResult OdehVerdict(long double arcv, long double width, long double arcl) noexcept {
    OdehResult r;
    r.v = arcv - OdehCurve(width);
    if (arcl < kOdehDanjonLimit) return r;
    if (r.v >= kOdehZoneA)
        r.verdict = 1;
    else if (r.v >= kOdehZoneB)
        r.verdict = 2;
    else if (r.v >= kOdehZoneC)
        r.verdict = 3;
    return r;
}

Verdict MabimsVerdict(long double altitude, long double elongation) noexcept {
    return altitude >= kMabimsAltitude && elongation >= kMabimsElongation ? 1 : 0;
}

Verdict Turkey2016Verdict(long double altitude, long double elongation) noexcept {
    return altitude >= kTurkeyAltitude && elongation >= kTurkeyElongation ? 1 : 0;
}

Verdict UmmAlQuraVerdict(long double ageAtSunsetHours, bool moonSets, long double lagMinutes) noexcept {
    return ageAtSunsetHours > 0.0L && moonSets && lagMinutes > 0.0L ? 1 : 0;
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

namespace {

// The evening's moonset lag in minutes into f; false without a moonset.
bool FindLag(Program& p, RecentCriterionFigures& f) {
    MoonRiseSet(p, 0);
    f.moonSets = p.eph.MoonRiseSetStatus == RiseSet::kRisesAndSets;
    if (!f.moonSets) return false;
    f.lagMinutes = EveningMoonsetLag(p) * 60.0L;
    return true;
}

// Yallop's best time (UT hours), sunset + 4/9 lag, from the two-pass sunset;
// false when there is no sunset or moonset, or the Moon sets first.
bool BestTimeUt(Program& p, RecentCriterionFigures& f, long double& t) {
    SunRiseSet(p, 2);
    if (p.eph.SunRiseSetStatus != RiseSet::kRisesAndSets) return false;
    if (!FindLag(p, f) || !(f.lagMinutes > 0.0L)) return false;
    t = p.eph.SunsetUT + 4.0L / 9.0L * f.lagMinutes / 60.0L;
    return true;
}

// ARCL, ARCV and DAZ at the best time with the Moon geocentric or
// topocentric; false (f.computed stays false) without a best time.
bool BestTimeFigures(Program& p, RecentCriterionFigures& f, bool topocentric, SkyAtInstant& s) {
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

Verdict YallopPublishedTest(Program& p, RecentCriterionFigures& f) {
    SkyAtInstant s;
    if (!BestTimeFigures(p, f, false, s)) return 0;
    f.width = YallopPublishedWidth(f.arcl, s.parallax, s.geoMoon.altitude);
    const YallopResult r = YallopVerdict(f.arcv, Real6(f.width));
    p.crescent.YallopQ = r.q;
    f.score = r.q;
    return r.verdict;
}

Verdict OdehTest(Program& p, RecentCriterionFigures& f) {
    SkyAtInstant s;
    if (!BestTimeFigures(p, f, true, s)) return 0;
    f.width = s.topoSemiDiameter * (1.0L - std::cos(f.arcl * kDegree)) * kArcminPerRadian;
    const OdehResult r = OdehVerdict(f.arcv, f.width, f.arcl);
    f.score = r.v;
    return r.verdict;
}

// MABIMS and Turkey 2016: the topocentric altitude and the geocentric
// elongation at the sunset PrepareCriterionInputs found.
Verdict AltitudeElongationTest(Program& p, RecentCriterionFigures& f, CriterionId c) {
    const long double t = p.eph.SunsetUT;
    const SkyAtInstant s = SkyAt(p, t);
    f.instantUt = t;
    f.moonAltitude = s.topoMoon.altitude;
    f.elongation = Elongation(s.geoRa, s.geoDec, s.sunRa, s.sunDec) / kDegree;
    f.ageHours = MoonAgeAt(p, t) * 24.0L;
    f.computed = true;
    return c == kMabims ? MabimsVerdict(f.moonAltitude, f.elongation) : Turkey2016Verdict(f.moonAltitude, f.elongation);
}

// At Makkah on the current date, on a copy: the place's own state is not touched.
Verdict UmmAlQuraTest(const Program& p, RecentCriterionFigures& f) {
    Program m = p;
    m.CurrentPlace = MakkahPlace();
    m.settings.sunsetKind = 'A';
    SunRiseSet(m, 2);
    if (m.eph.SunRiseSetStatus != RiseSet::kRisesAndSets) return 0;
    f.instantUt = m.eph.SunsetUT;
    f.ageHours = MoonAgeAt(m, m.eph.SunsetUT) * 24.0L;
    FindLag(m, f);
    f.computed = true;
    return UmmAlQuraVerdict(f.ageHours, f.moonSets, f.lagMinutes);
}

}  // namespace

Verdict EvaluateRecentCriterion(Program& p, CriterionId c) {
    RecentCriterionFigures& f = p.crescent.recentFigures;
    f = RecentCriterionFigures{};
    switch (c) {
        case kYallopPublished:
            p.crescent.YallopQ = kYallopQNotComputed;
            return YallopPublishedTest(p, f);
        case kOdeh: return OdehTest(p, f);
        case kMabims:
        case kTurkey2016: return AltitudeElongationTest(p, f, c);
        case kUmmAlQura: return UmmAlQuraTest(p, f);
        default: return 0;
    }
}

}  // namespace hilalix
