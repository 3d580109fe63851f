// PrepareCriterionInputs, EvaluateCriterion and the calling protocol.
#include "crescent/criteria.hpp"

#include <cmath>
#include <optional>

#include "common/numerics.hpp"
#include "crescent/evening_moonset.hpp"
#include "crescent/evening_tests.hpp"
#include "crescent/geometry.hpp"
#include "crescent/criterion_table.hpp"
#include "ephemeris/coordinates.hpp"
#include "ephemeris/moon.hpp"
#include "ephemeris/rise_set.hpp"
#include "ephemeris/sun.hpp"
#include "state/program.hpp"

namespace hilalix {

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
    const CriterionInfo* criterion = FindCriterion(p.settings.criterion);
    const std::int16_t refraction = criterion && criterion->refraction ? 1 : -1;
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
    if (p.eph.SunRiseSetStatus != RiseSet::kRisesAndSets) return Verdict::NotVisible;  // no sunset today
    q.sunsetUt = p.eph.SunsetUT;
    q.sunsetLocal = p.eph.SunsetLocal;
    if (c == CriterionId::RgoAltitudeOnly) return RgoAltitudeOnlyEveningTest(p, latitude, events);
    const CriterionInfo* criterion = FindCriterion(c);
    return criterion && criterion->HasTest() ? criterion->test(p, latitude, events) : Verdict::NotVisible;
}

SunsetKindGuard::SunsetKindGuard(Program& p, CriterionId c) : p_(p), saved_(p.settings.sunsetKind) {
    p.settings.sunsetKind = SunsetKindForCriterion(c);
}
SunsetKindGuard::~SunsetKindGuard() { p_.settings.sunsetKind = saved_; }

RgoAltitudeOnlyGuard::RgoAltitudeOnlyGuard(Program& p)
    : p_(p), replaced_(p.settings.criterion == CriterionNumber(CriterionId::Rgo67)) {
    if (replaced_) p.settings.criterion = CriterionNumber(CriterionId::RgoAltitudeOnly);
}
RgoAltitudeOnlyGuard::~RgoAltitudeOnlyGuard() {
    if (replaced_) p_.settings.criterion = CriterionNumber(CriterionId::Rgo67);
}

void EnterCriterionFrame(Program& p) noexcept {
    // A number without a row keeps the frame of the numbers after RGO 67.
    const CriterionInfo* criterion = FindCriterion(p.settings.criterion);
    p.eph.CriterionFrameTopocentric = !criterion || criterion->frame == CriterionFrame::Topocentric;
    p.eph.CriterionPositionMode = 1;
}

CriterionPositionModeGuard::CriterionPositionModeGuard(Program& p) : p_(p) { EnterCriterionFrame(p); }
CriterionPositionModeGuard::~CriterionPositionModeGuard() { Reset(); }
void CriterionPositionModeGuard::Reset() { p_.eph.CriterionPositionMode = 0; }

Verdict JudgeCrescent(Program& p, CriterionCall how) {
    SunsetKindGuard sunsetKind(p, CriterionIdOf(p.settings.criterion));
    std::optional<RgoAltitudeOnlyGuard> rgo;
    if (how.rgoAltitudeOnly) rgo.emplace(p);
    CriterionPositionModeGuard frame(p);
    PrepareCriterionInputs(p, 1);
    if (!how.positionModeDuringTest) frame.Reset();
    return EvaluateCriterion(p, CriterionIdOf(p.settings.criterion), p.CurrentPlace.latitude);
}

}  // namespace hilalix
