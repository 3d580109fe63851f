#include "lunar/close_up_page.hpp"

#include "common/numerics.hpp"
#include "crescent/geometry.hpp"
#include "ephemeris/coordinates.hpp"
#include "ephemeris/moon.hpp"
#include "ephemeris/phases.hpp"
#include "lunar/physical_ephemeris.hpp"
#include "state/program.hpp"
#include "time/calendar.hpp"
#include "time/delta_t.hpp"
#include "time/local_time.hpp"

namespace hilalix {
namespace {

constexpr long double kRadiansToDegrees = 180.0L / kPi;

// The stepping keys have moved EnteredHours and the date; the rest follows.
void RefreshInstant(Program& p) {
    const DateTime& dt = p.time.CurrentDateTime;
    UpdateSummerTime(p, dt.month);
    DeriveUniversalAndLocalHours(p);
    p.time.MidnightDayNumber = DayNumberFromDate(dt.year, dt.month, dt.day);
    p.time.DeltaTHours = DeltaT(dt.year, dt.month, dt.day);
    RememberEnteredTime(p);
}

// The conjunction the Moon's age counts from, as the summary finds it.
void FindLunationOfDate(Program& p) {
    const DateTime& dt = p.time.CurrentDateTime;
    const long double decimalYear =
        dt.year + (DayNumberFromDate(dt.year, dt.month, dt.day) - DayNumberFromDate(dt.year, 1, 1.0L)) / 365.0L;
    FindLunation(p, decimalYear, 0);
}

}  // namespace

MoonCloseUpPage RecomputeMoonCloseUp(Program& p) {
    RefreshInstant(p);
    FindLunationOfDate(p);

    EphemerisState& e = p.eph;
    const long double d0 = p.time.MidnightDayNumber;
    const long double ut = p.time.UniversalHours;
    Nutation(p, d0);
    MoonPosition(p, d0, ut);
    EclipticToEquatorial(p, e.MoonLongitude + e.NutationLongitude * kDegree, e.MoonLatitude, d0, ut, 'm');
    EquatorialToHorizontal(p, e.RightAscension * kRadiansToDegrees, e.Declination * kRadiansToDegrees,
                           p.time.LocalHours, 0);
    // The Sun, elongation, phase and the limb angles, from the Moon just computed.
    ComputeCurrentGeometry(p);
    ComputeLunarPhysicalEphemeris(p);

    MoonCloseUpPage page;
    const MoonSunSituation& s = p.crescent.SituationAtTime;
    const LunarPhysicalEphemeris& l = p.lunar.PhysicalEphemeris;
    page.brightLimbAngle = p.crescent.BrightLimbPositionAngle;
    page.parallacticAngle = p.crescent.MoonParallacticAngle;
    page.longitudeDifference = p.crescent.LongitudeDifference;
    page.elongation = s.elongation;
    page.axisPositionAngle = l.P;
    page.librationLatitude = TotalLibrationLatitude(l);
    page.librationLongitude = TotalLibrationLongitude(l);
    page.ageDays = s.moonAge;
    page.illuminatedFraction = s.illuminatedFraction;
    page.moonAltitude = s.moonAltitude;
    page.moonAzimuth = s.moonAzimuth;
    page.belowHorizon = !(s.moonAltitude > 0.0L);
    page.sunLatitude = l.b0 * kRadiansToDegrees;
    page.sunLongitude = ReduceAngle(l.l0 * kRadiansToDegrees, 0.0L, 360.0L);
    page.sunColongitude = l.c0;

    page.clock = p.time.TodayDateTime;
    page.summerTime = p.time.SummerTimeInForce == 1;
    page.universalTime = p.settings.timeMode == 1;
    page.topocentric = p.settings.topocentric == 1;
    page.refraction = p.settings.refraction == 1;
    return page;
}

}  // namespace hilalix
