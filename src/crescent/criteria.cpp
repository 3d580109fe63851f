// PrepareCriterionInputs, EvaluateCriterion and the calling protocol.
#include "crescent/criteria.hpp"

#include <cmath>
#include <optional>

#include "common/numerics.hpp"
#include "crescent/evening_moonset.hpp"
#include "crescent/geometry.hpp"
#include "crescent/recent_criteria.hpp"
#include "crescent/schaefer_evening.hpp"
#include "ephemeris/coordinates.hpp"
#include "ephemeris/moon.hpp"
#include "ephemeris/rise_set.hpp"
#include "ephemeris/sun.hpp"
#include "state/program.hpp"

namespace hilalix {

namespace {

bool RefractedCriterion(CriterionId c) noexcept {
    return c == kRgo67 || c == kSaao || c == kShaukat || c == kSchaefer || c == RgoAltitudeOnly;
}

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
Verdict YallopTest(Program& p, EveningEvents& events) {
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
        if (p.eph.SunRiseSetStatus != RiseSet::kRisesAndSets) return 0;
    }
    long double t = 0, sunAltitude = 0;
    switch (when) {
        case 0:
            t = p.eph.SunsetUT;
            sunAltitude = -0.8333L;
            break;
        case 5: {
            const long double t5 = SunAtDepression(p, 1);
            if (p.eph.DepressionStatus != RiseSet::kRisesAndSets) return 0;
            t = t5 - zoneHours;
            sunAltitude = -5.0L;
            break;
        }
        case 1: {
            // With no moonset on the date the best time has no lag to be
            // taken from: the test is then "not visible", like the other
            // lag-based criteria.
            long double lag = 0;
            if (!events.MoonsetLagHours(p, lag)) return 0;
            cs.YallopLagHours = lag;
            t = p.eph.SunsetUT + 4.0L / 9.0L * cs.YallopLagHours;
            break;
        }
        default:
            return 0;  // a Yallop time the settings do not offer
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

// Schaefer's model from sunset to moonset; without a moonset on the date
// (the Moon up all night) through three hours.
Verdict SchaeferTest(Program& p, EveningEvents& events) {
    CrescentState& cs = p.crescent;
    cs.schaefer = SchaeferFigures{};
    long double lag = 0;
    constexpr long double kLongestEveningMinutes = 180.0L;
    if (!MoonsetLagMinutes(p, events, lag)) lag = kLongestEveningMinutes;
    if (!(lag > 0.0L)) return 0;
    const long double t0 = p.eph.SunsetUT;
    const SchaeferEvening e = SchaeferThroughInterval(p, t0, t0 + lag / 60.0L);
    cs.schaefer = FiguresOf(e);
    cs.lastTest.hasSchaefer = e.computed;
    cs.lastTest.schaefer = cs.schaefer;
    return e.verdict;
}

}  // namespace

void PrepareCriterionInputs(Program& p, std::uint8_t searchMode) {
    if (searchMode == 1) SunRiseSet(p, 1);
    if (p.eph.SunRiseSetStatus != RiseSet::kRisesAndSets) return;
    CriterionInputs& in = p.crescent.criterionInputs;
    const long double d0 = p.time.MidnightDayNumber;
    const long double t = p.eph.SunsetUT;
    Nutation(p, d0);
    SunPosition(p, d0, t, 0);
    const long double sunRa = p.eph.RightAscension, sunDec = p.eph.Declination;
    MoonPosition(p, d0, t);
    in.moonDistance = p.eph.MoonDistanceKm;
    EclipticToEquatorial(p, p.eph.MoonLongitude + p.eph.NutationLongitude * kDegree, p.eph.MoonLatitude, d0, t, 'm');
    const long double moonRa = p.eph.RightAscension, moonDec = p.eph.Declination;
    in.elongation = Elongation(moonRa, moonDec, sunRa, sunDec);
    const std::int16_t refraction = RefractedCriterion(p.settings.criterion) ? 1 : -1;
    const long double local = t + p.CurrentPlace.zone / 15.0L;
    EquatorialToHorizontal(p, moonRa / kDegree, moonDec / kDegree, local, refraction);
    in.moonAltitude = p.eph.Altitude;
    in.moonAzimuth = p.eph.Azimuth;
    EquatorialToHorizontal(p, sunRa / kDegree, sunDec / kDegree, local, refraction);
    in.sunAltitude = p.eph.Altitude;
    in.sunAzimuth = p.eph.Azimuth;
    in.relativeAzimuth = CriterionRelativeAzimuth(in.sunAzimuth, in.moonAzimuth);
    // The Moon's parallax at sunset stays in p.eph for Bruin's semi-diameter.
}

void EveningEvents::SunsetOfTwoPasses(Program& p) { SunRiseSet(p, 2); }

bool EveningEvents::MoonsetLagHours(Program& p, long double& lagHours) {
    MoonRiseSet(p, 0);
    if (p.eph.MoonRiseSetStatus != RiseSet::kRisesAndSets) return false;
    lagHours = EveningMoonsetLag(p);
    return true;
}

Verdict EvaluateCriterion(Program& p, CriterionId c, Real6 latitude) {
    EveningEvents events;
    return EvaluateCriterion(p, c, latitude, events);
}

Verdict EvaluateCriterion(Program& p, CriterionId c, Real6 latitude, EveningEvents& events) {
    CriterionQuantities& q = p.crescent.lastTest;
    q = CriterionQuantities{};
    if (p.eph.SunRiseSetStatus != RiseSet::kRisesAndSets) return 0;  // no sunset today
    q.sunsetUt = p.eph.SunsetUT;
    q.sunsetLocal = p.eph.SunsetLocal;
    const CriterionInputs& in = p.crescent.criterionInputs;
    const long double alt = in.moonAltitude;
    const long double arcl = in.elongation / kDegree;
    const long double daz = in.relativeAzimuth;
    const long double lowerLimb = alt - p.eph.MoonTopocentricSemiDiameter / kDegree;
    if (c == kSaao || c == kShaukat) {
        q.hasLowerLimb = true;
        q.lowerLimbAltitude = lowerLimb;
    }
    long double lag = 0;
    switch (c) {
        case kBabylonian: {
            const long double age = MoonAgeAt(p, p.eph.SunsetUT);
            q.hasAge = true;
            q.ageDays = age;
            if (!(age > 1.0L)) return 0;  // the Moon's events are searched only for an old enough Moon
            return MoonsetLagMinutes(p, events, lag) ? BabylonianVerdict(age, lag) : 0;
        }
        case kIbnTariq: return MoonsetLagMinutes(p, events, lag) ? IbnTariqVerdict(lag, arcl) : 0;
        case kFotheringham: return FotheringhamVerdict(alt, daz);
        case kMaunder: return MaunderVerdict(alt, daz);
        case kIndianSchoch: return IndianSchochVerdict(alt, daz);
        case kBruin: {
            const Real6 width = BruinCrescentWidth(arcl, p.eph.MoonParallax);
            q.hasWidth = true;
            q.widthArcmin = width;
            return BruinVerdict(alt, width);
        }
        case kIlyasA: return IlyasAVerdict(alt, arcl);
        case kIlyasB: return MoonsetLagMinutes(p, events, lag) ? IlyasBVerdict(lag, latitude) : 0;
        case kIlyasC: return IlyasCVerdict(alt, daz);
        case kRgo67: return Rgo67Verdict(alt, daz, p.settings.rgoMinMoonAltitude, p.settings.rgoMaxRelativeAzimuth);
        case RgoAltitudeOnly: return RgoAltitudeOnlyVerdict(alt, p.settings.rgoMinMoonAltitude);
        case kSaao: return SaaoVerdict(lowerLimb, daz);
        case kShaukat:
            q.hasWidth = true;
            q.widthArcmin = ShaukatCrescentWidth(in.elongation, in.moonDistance);
            return ShaukatVerdict(lowerLimb, in.elongation, in.moonDistance);
        case kYallop: return YallopTest(p, events);
        case kYallopPublished:
        case kOdeh:
        case kMabims:
        case kTurkey2016:
        case kUmmAlQura: return EvaluateRecentCriterion(p, c);
        case kSchaefer: return SchaeferTest(p, events);
        default: return 0;
    }
}

char SunsetKindForCriterion(CriterionId c) noexcept {
    return (c >= kIbnTariq && c <= kIlyasA) || c == kIlyasC ? 'T' : 'A';
}

SunsetKindGuard::SunsetKindGuard(Program& p, CriterionId c) : p_(p), saved_(p.settings.sunsetKind) {
    p.settings.sunsetKind = SunsetKindForCriterion(c);
}
SunsetKindGuard::~SunsetKindGuard() { p_.settings.sunsetKind = saved_; }

RgoAltitudeOnlyGuard::RgoAltitudeOnlyGuard(Program& p) : p_(p), replaced_(p.settings.criterion == kRgo67) {
    if (replaced_) p.settings.criterion = RgoAltitudeOnly;
}
RgoAltitudeOnlyGuard::~RgoAltitudeOnlyGuard() {
    if (replaced_) p_.settings.criterion = kRgo67;
}

CriterionPositionModeGuard::CriterionPositionModeGuard(Program& p) : p_(p) { p.eph.CriterionPositionMode = 1; }
CriterionPositionModeGuard::~CriterionPositionModeGuard() { Reset(); }
void CriterionPositionModeGuard::Reset() { p_.eph.CriterionPositionMode = 0; }

Verdict JudgeCrescent(Program& p, CriterionCall how) {
    SunsetKindGuard sunsetKind(p, p.settings.criterion);
    std::optional<RgoAltitudeOnlyGuard> rgo;
    if (how.rgoAltitudeOnly) rgo.emplace(p);
    CriterionPositionModeGuard frame(p);
    PrepareCriterionInputs(p, 1);
    if (!how.positionModeDuringTest) frame.Reset();
    return EvaluateCriterion(p, p.settings.criterion, p.CurrentPlace.latitude);
}

}  // namespace hilalix
