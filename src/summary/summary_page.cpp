// The summary's recomputation: every quantity of the frame and of the four
// page bands, in the order the program-wide operations must run.
#include "summary/summary_page.hpp"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "crescent/criteria.hpp"
#include "crescent/criterion_comparison.hpp"
#include "crescent/criterion_names.hpp"
#include "crescent/evening_moonset.hpp"
#include "crescent/geometry.hpp"
#include "ephemeris/coordinates.hpp"
#include "ephemeris/moon.hpp"
#include "ephemeris/phases.hpp"
#include "ephemeris/rise_set.hpp"
#include "magnetic/magnetic_model.hpp"
#include "state/program.hpp"
#include "time/calendar.hpp"
#include "time/delta_t.hpp"
#include "time/local_time.hpp"
#include "time/place_zone.hpp"
#include "time/zone_database.hpp"

namespace hilalix {
namespace {

constexpr long double kRadiansToDegrees = 180.0L / 3.141592653589793238462643383279502884L;

SituationFigures FiguresOf(const MoonSunSituation& s) {
    SituationFigures f;
    f.moonAltitude = s.moonAltitude;
    f.moonAzimuth = s.moonAzimuth;
    f.sunAltitude = s.sunAltitude;
    f.sunAzimuth = s.sunAzimuth;
    f.moonDeclination = s.moonDeclination * kRadiansToDegrees;
    f.moonRightAscension = s.moonRightAscension * kRadiansToDegrees / 15.0L;
    f.sunDeclination = s.sunDeclination * kRadiansToDegrees;
    f.sunRightAscension = s.sunRightAscension * kRadiansToDegrees / 15.0L;
    f.elongation = s.elongation * kRadiansToDegrees;
    f.ageDays = s.moonAge;
    f.phase = s.illuminatedFraction;
    f.magnitude = LunarMagnitude(static_cast<long double>(s.phaseAngle) * kRadiansToDegrees);
    f.width = CrescentWidth(s.semiDiameter, s.elongation);
    f.semiDiameter = static_cast<long double>(s.semiDiameter) * kRadiansToDegrees;
    f.distanceKm = s.distanceKm;
    return f;
}

EventText EventTextOf(RiseSet status, bool nextDay) {
    if (status == RiseSet::kNeverSets) return EventText::NeverSets;
    if (status == RiseSet::kNeverRises) return EventText::NeverRises;
    return nextDay ? EventText::NextDay : EventText::Time;
}

// The entered time made current: summer time for its month, the universal
// and local hours, the day number of its midnight, and the remembered time.
void RefreshTimes(Program& p) {
    DateTime& dt = p.time.CurrentDateTime;
    UpdateSummerTime(p, dt.month);
    DeriveUniversalAndLocalHours(p);
    p.time.MidnightDayNumber = DayNumberFromDate(dt.year, dt.month, dt.day);
    RememberEnteredTime(p);
}

// The model is loaded by the front end (InitMagneticModel) before the page.
void ComputeMagnetic(Program& p, long double decimalYear, SummaryFrame& f) {
    const long double declination =
        MagneticDeclination(p, p.CurrentPlace.height / 1000.0L, p.CurrentPlace.latitude,
                            p.CurrentPlace.longitude, decimalYear);
    f.magneticDeclination = declination;
    f.magneticApprox = p.magnetic.MagModelApprox;
    if (p.magnetic.MagModelMissing || !p.data.magneticModel)
        f.magnetic = SummaryFrame::Magnetic::FileMissing;
    else if (!(std::fabs(p.time.CurrentDateTime.year - std::trunc(p.data.magneticModel->magEpoch)) < 10.0))  // any epoch, no overflow
        f.magnetic = SummaryFrame::Magnetic::NotValid;
    else
        f.magnetic = SummaryFrame::Magnetic::Value;
}

// The Moon and Sun at the entered instant (page 1 and the frame's sky).
void ComputeEnteredInstant(Program& p, SituationFigures& band) {
    EphemerisState& e = p.eph;
    MoonSunSituation& s = p.crescent.SituationAtTime;
    const long double d0 = p.time.MidnightDayNumber;
    const long double tUT = p.time.UniversalHours;
    const long double tLT = p.time.LocalHours;

    Nutation(p, d0);
    MoonPosition(p, d0, tUT);
    EclipticToEquatorial(p, e.MoonLongitude + e.NutationLongitude * kDegree, e.MoonLatitude, d0, tUT, 'm');
    EquatorialToHorizontal(p, e.RightAscension * kRadiansToDegrees, e.Declination * kRadiansToDegrees, tLT, 0);
    // Takes the Moon as just left in p.eph; adds distance, semi-diameter, age,
    // the Sun, the elongation and the phase.
    ComputeCurrentGeometry(p);

    band = FiguresOf(s);
    EquatorialToHorizontal(p, s.sunRightAscension * kRadiansToDegrees, s.sunDeclination * kRadiansToDegrees,
                           tLT, 0);
    band.sunAltitude = e.Altitude;
    band.sunAzimuth = e.Azimuth;
}

void ComputeSunsetSituation(Program& p) {
    MoonSunSituation s = ComputeSituation(p, p.eph.SunsetUT);
    FillHorizonCoordinates(p, s, p.eph.SunsetLocal, 0);
    p.crescent.SituationAtSunset = s;
}

// The minus-5 degrees instant and its situation; false when the Sun does not get there.
bool ComputeMinus5Situation(Program& p) {
    const long double t5 = ComputeMinus5Time(p, 2);
    if (p.crescent.Minus5Flag != 0) return false;
    MoonSunSituation s = ComputeSituation(p, t5 - p.CurrentPlace.zone / 15.0L);
    FillHorizonCoordinates(p, s, t5, 0);
    p.crescent.SituationAtMinus5 = s;
    return true;
}

// Moonrise/moonset intervals against the apparent Sun, the moonset lag and the best time.
void ComputeIntervals(Program& p, SummaryFrame& f, bool& lagComputed) {
    EphemerisState& e = p.eph;
    const char savedKind = p.settings.sunsetKind;
    p.settings.sunsetKind = 'A';
    SunRiseSet(p, 2);
    p.settings.sunsetKind = savedKind;

    const bool universal = p.settings.timeMode == 1;
    const bool bothRiseAndSet =
        e.MoonRiseSetStatus == RiseSet::kRisesAndSets && e.SunRiseSetStatus == RiseSet::kRisesAndSets;
    lagComputed = bothRiseAndSet;
    f.sunriseMoonrise = SummaryFrame::Interval::Blank;
    f.sunsetMoonset = SummaryFrame::Interval::Blank;
    if (!bothRiseAndSet) return;

    const long double sunriseShown =
        universal ? static_cast<long double>(e.SunriseUT) : e.SunriseLocal + p.time.SummerTimeInForce;
    f.sunriseToMoonrise = e.EventRise - sunriseShown;
    p.summary.sunriseToMoonriseHours = f.sunriseToMoonrise;
    f.sunriseMoonrise = e.MoonriseNextDay ? SummaryFrame::Interval::Unknown : SummaryFrame::Interval::Value;

    const long double lag = EveningMoonsetLag(p);
    p.crescent.MoonsetLag = lag;
    p.crescent.BestTime = BestTime(p, lag);
    f.moonsetLag = lag;
    f.sunsetMoonset = e.MoonsetNextDay ? SummaryFrame::Interval::Unknown : SummaryFrame::Interval::Value;
}

void ComputeSunsetBand(Program& p, bool noSunset, SunsetBand& band) {
    const Settings& st = p.settings;
    band.noSunset = noSunset;
    band.apparentSunset = st.sunsetKind == 'A';
    if (noSunset) return;

    // The page judges RGO 67 on the altitude alone (RgoAltitudeOnlyGuard).
    const CriterionInfo* row = FindCriterion(st.criterion);
    const bool altitudeOnly = row && row->traits.usesRgoLimits;
    const CriterionId criterion = altitudeOnly ? CriterionId::RgoAltitudeOnly : CriterionIdOf(st.criterion);
    if (altitudeOnly) {
        char text[40];
        std::snprintf(text, sizeof text, "RGO67:Alt>%.1Lf", static_cast<long double>(st.rgoMinMoonAltitude));
        band.criterionLabel = text;
    } else {
        band.criterionLabel = CriterionShortNameText(st.criterion, st.yallopTime);
    }
    band.at = FiguresOf(p.crescent.SituationAtSunset);

    band.verdict = JudgeCrescent(p, kSummaryPageCall);
    band.inputs = p.crescent.criterionInputs;
    band.compared = p.crescent.lastTest;

    const SunsetVerdict v = DescribeSunsetVerdict(p, criterion, band.verdict, p.crescent.SituationAtSunset.moonAge);
    band.yallop = v.yallop;
    band.scoreName = v.scoreName;
    band.q = v.q;
    band.showQ = v.showQ;
    band.text = v.text;
    band.verdictText = v.verdictText;
}

void ComputeMinus5Band(Program& p, bool noSunset, bool lagComputed, Minus5Band& band) {
    const bool universal = p.settings.timeMode == 1;
    band.universalMode = universal;
    band.unreachable = noSunset || !ComputeMinus5Situation(p);
    if (band.unreachable) return;
    const long double t5 = p.crescent.Minus5Time;
    band.timeShown = universal ? t5 - p.CurrentPlace.zone / 15.0L : t5 + p.time.SummerTimeInForce;
    band.starred = !universal && p.time.SummerTimeInForce == 1;
    band.showBestTime = lagComputed && p.crescent.MoonsetLag > 0.0L;
    band.bestTime = p.crescent.BestTime;
    band.timeUt = t5 - p.CurrentPlace.zone / 15.0L;
    band.bestTimeUt = band.bestTime - (universal ? 0.0L : p.CurrentPlace.zone / 15.0L + p.time.SummerTimeInForce);
    band.at = FiguresOf(p.crescent.SituationAtMinus5);
}

// A time on the clocks of the entered instant, on the clocks of its own
// instant: they differ on a day a place's time-zone name changes its clocks.
// A time the change would carry into another day stays as it was.
void OnItsOwnClock(const Program& p, long double& shown, bool& summer) {
    const long double entered = p.CurrentPlace.zone / 15.0L + p.time.SummerTimeInForce;
    const long double instant = p.time.MidnightDayNumber + (shown - entered) / 24.0L;
    const ZoneOffsetAt at = ZoneOffsetAtInstant(p.CurrentPlace.zoneName, instant);
    const long double own = shown + at.offsetHours - entered;
    if (!at.covered || own < 0.0L || own >= 24.0L) return;
    shown = own;
    summer = at.summer;
}

void EventsOnTheirOwnClocks(const Program& p, SummaryFrame& f, Minus5Band& m) {
    f.sunriseSummer = f.sunsetSummer = f.moonriseSummer = f.moonsetSummer = f.summerTime;
    m.bestTimeStarred = m.starred;
    if (p.settings.timeMode == 1 || !DatabaseZoneApplies(p)) return;
    if (f.sun == EventText::Time) {
        OnItsOwnClock(p, f.sunriseShown, f.sunriseSummer);
        OnItsOwnClock(p, f.sunsetShown, f.sunsetSummer);
    }
    if (f.moonrise == EventText::Time) OnItsOwnClock(p, f.moonriseShown, f.moonriseSummer);
    if (f.moonset == EventText::Time) OnItsOwnClock(p, f.moonsetShown, f.moonsetSummer);
    if (!m.unreachable) {
        OnItsOwnClock(p, m.timeShown, m.starred);
        if (m.showBestTime) OnItsOwnClock(p, m.bestTime, m.bestTimeStarred);
    }
}

}  // namespace

SummaryPage RecomputeSummary(Program& p) {
    SummaryPage page;
    SummaryFrame& f = page.frame;
    RefreshTimes(p);
    const DateTime& dt = p.time.CurrentDateTime;
    const bool universal = p.settings.timeMode == 1;

    const long double decimalYear =
        dt.year + (DayNumberFromDate(dt.year, dt.month, dt.day) - DayNumberFromDate(dt.year, 1, 1.0L)) / 365.0L;
    ComputeMagnetic(p, decimalYear, f);
    FindLunation(p, decimalYear, 0);
    p.time.DeltaTHours = DeltaT(dt.year, dt.month, dt.day);

    ComputeEnteredInstant(p, page.atTime);

    MoonRiseSet(p, 0);
    SunRiseSet(p, 2);
    const EphemerisState& e = p.eph;
    const bool noSunset = e.SunRiseSetStatus != RiseSet::kRisesAndSets;
    if (!noSunset) {
        ComputeSunsetSituation(p);
        ComputeMinus5Situation(p);
    }

    // The frame's figures of the chosen sunset kind, before the apparent recomputation.
    const DateTime& shown = p.time.TodayDateTime;
    f.julianDay = p.time.MidnightDayNumber + kJulianDayOfDayNumberZero;
    f.topocentric = p.settings.topocentric == 1;
    f.refraction = p.settings.refraction == 1;
    f.weekday = WeekdayName(shown.day, shown.month, shown.year).substr(0, 3);
    f.day = shown.day;
    f.month = shown.month;
    f.year = shown.year;
    f.deltaTHours = p.time.DeltaTHours;
    f.deltaTMark = dt.year > 2010 ? " guess!" : dt.year >= 1999 ? " approx" : "";
    f.displayHours = p.time.DisplayHours;
    f.summerTime = p.time.SummerTimeInForce == 1;
    f.universalMode = universal;
    f.apparentSunset = p.settings.sunsetKind == 'A';
    f.sun = EventTextOf(e.SunRiseSetStatus, false);
    const long double summerHours = p.time.SummerTimeInForce;
    f.sunriseShown = universal ? static_cast<long double>(e.SunriseUT) : e.SunriseLocal + summerHours;
    f.sunsetShown = universal ? static_cast<long double>(e.SunsetUT) : e.SunsetLocal + summerHours;
    f.moonrise = EventTextOf(e.MoonRiseSetStatus, e.MoonriseNextDay == 1);
    f.moonset = EventTextOf(e.MoonRiseSetStatus, e.MoonsetNextDay == 1);
    f.moonriseShown = e.EventRise;
    f.moonsetShown = e.EventSet;
    // The display clock is UT, or the zone in force with its summer hour.
    const long double displayOffset = universal ? 0.0L : p.CurrentPlace.zone / 15.0L + summerHours;
    f.sunriseUt = e.SunriseUT;
    f.sunsetUt = e.SunsetUT;
    f.moonriseUt = e.EventRise - displayOffset;
    f.moonsetUt = e.EventSet - displayOffset;
    f.riseAzimuth = e.RiseAzimuth * kRadiansToDegrees;
    f.setAzimuth = e.SetAzimuth * kRadiansToDegrees;

    bool lagComputed = false;
    ComputeIntervals(p, f, lagComputed);

    f.newMoonJde = e.NewMoonDayNumber + kJulianDayOfDayNumberZero;
    f.fullMoonJde = e.FullMoonDayNumber + kJulianDayOfDayNumberZero;
    f.perigeeJde = PerigeeJDE(dt.year, dt.month, dt.day);
    f.apogeeJde = ApogeeJDE(dt.year, dt.month, dt.day);

    ComputeSunsetBand(p, noSunset, page.sunset);
    ComputeMinus5Band(p, noSunset, lagComputed, page.minus5);
    EventsOnTheirOwnClocks(p, f, page.minus5);
    page.hijri = ComputeHijriPage(p);
    return page;
}

SummaryPage ComputeSummaryPage(const Program& p) {
    Program copy = p;
    return RecomputeSummary(copy);
}

}  // namespace hilalix
