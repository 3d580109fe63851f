#include "crescent/unified_calendar.hpp"

#include <cmath>
#include <optional>

#include "crescent/criteria.hpp"
#include "crescent/geometry.hpp"
#include "crescent/evening_tests.hpp"
#include "ephemeris/coordinates.hpp"
#include "ephemeris/moon.hpp"
#include "ephemeris/rise_set.hpp"
#include "ephemeris/sun.hpp"
#include "state/program.hpp"
#include "time/calendar.hpp"
#include "time/sidereal.hpp"

namespace hilalix {
namespace {

bool InTheAmericas(long double latitude, long double longitude) {
    return (latitude >= 15 && latitude <= 60 && longitude >= -125 && longitude <= -65) ||
           (latitude >= -55 && latitude <= 12 && longitude >= -81 && longitude <= -35);
}

void PutAt(Program& q, long double latitude, long double longitude) {
    q.CurrentPlace.latitude = latitude;
    q.CurrentPlace.longitude = longitude;
    q.CurrentPlace.zone = 15.0L * std::nearbyint(longitude / 15.0L);
    q.CurrentPlace.height = 0;
}

long double SunAltitudeAt(Program& q, long double localHours) {
    const long double d0 = q.time.MidnightDayNumber;
    const long double ut = localHours - q.CurrentPlace.zone / 15.0L;
    Nutation(q, d0);
    SunPosition(q, d0, ut, 0);
    EquatorialToHorizontal(q, q.eph.RightAscension / kDegree, q.eph.Declination / kDegree, localHours, -1);
    return q.eph.Altitude;
}

// Day number (UT) of dawn, the Sun 18 degrees down, at Wellington on the
// morning of civil date d0 (local standard time UT + 12 h).
long double NewZealandDawn(Program q, long double d0) {
    PutAt(q, -41.29L, 174.78L);
    q.CurrentPlace.zone = 180.0L;
    q.time.MidnightDayNumber = d0;
    long double night = 0.0L, day = 12.0L;  // local hours: the Sun is down at 0 h, up at noon
    for (int i = 0; i < 40; ++i) {
        const long double mid = (night + day) / 2.0L;
        (SunAltitudeAt(q, mid) < -18.0L ? night : day) = mid;
    }
    return d0 + (day - 12.0L) / 24.0L;
}

// ---- Which grid points can matter -----------------------------------------------
//
// Most grid points cannot meet the condition, or cannot change the answer
// where they meet it: the elongation is still below 8 degrees at their
// sunset, or their sunset falls after 0h UT outside the Americas. An
// estimated sunset with a wide margin tells them apart without the full
// computation, so the answer and the place it names are those of examining
// every point.

// The estimate of the sunset is within some 10 minutes of the computed one
// on latitudes up to 60 degrees; the margin is several times that.
constexpr long double kSunsetMarginHours = 0.75L;
// The elongation of the theories directly, against the one the criterion
// computes through equatorial coordinates (the Sun's aberration of 20.5"
// apart, the same angle).
constexpr long double kElongationMargin = 0.05L;
// The last sunset on the evening's date in the Americas boxes, UT hours
// (125W, 60N at midsummer: about 6h UT the next morning), with room to spare.
constexpr long double kLastAmericasSunset = 32.0L;

// Geocentric elongation (degrees) at UT hours t of the day d0.
long double ElongationAt(long double d0, long double t) {
    const SunPositionResult s = SunPosition(d0, t);
    const MoonPositionResult m = MoonPosition(d0, t);
    return std::acos(std::cos(m.MoonLatitude) * std::cos(m.MoonLongitude - s.SunLongitude)) / kDegree;
}

// The first UT hour (of d0) after the conjunction at tc from which the
// elongation can reach 8 degrees, up to tEnd; nullopt when it does not by
// then. Near the conjunction the elongation is at most the Moon's latitude
// (5.3 degrees) and, once beyond it, grows: a bisection finds the crossing.
std::optional<long double> EightDegreesFrom(long double d0, long double tc, long double tEnd) {
    const long double limit = kTurkeyElongation - kElongationMargin;
    if (ElongationAt(d0, tEnd) < limit) return std::nullopt;
    long double lo = tc, hi = tEnd;
    if (tc < 0.0L && ElongationAt(d0, 0.0L) >= limit) return tc;  // long past: every sunset of the date
    if (lo < 0.0L) lo = 0.0L;
    for (int i = 0; i < 40; ++i) {
        const long double mid = (lo + hi) / 2.0L;
        (ElongationAt(d0, mid) < limit ? lo : hi) = mid;
    }
    return lo;
}

// The Sun's place for the sunset estimates of one date.
struct SunsetEstimator {
    long double sinDec = 0, cosDec = 1, raHours = 0, gst0 = 0;

    explicit SunsetEstimator(long double d0) {
        const SunPositionResult s = SunPosition(d0, 18.0L);
        const EquatorialResult e = EclipticToEquatorial(s.SunLongitude, 0.0L, MeanObliquity(d0));
        sinDec = std::sin(e.Declination);
        cosDec = std::cos(e.Declination);
        raHours = e.RightAscension / kDegree / 15.0L;
        const CalendarDate c = CalendarDateFromDayNumber(d0);
        gst0 = GreenwichSiderealAtMidnight(d0, static_cast<std::int16_t>(c.year));
    }

    // UT hours (of d0) of the sunset on the civil date d0 at a grid point;
    // nullopt where the Sun would not set (not on the grid's latitudes).
    std::optional<long double> At(long double latitude, long double longitude, long double zoneHours) const {
        const long double phi = latitude * kDegree;
        const long double cosH =
            (std::sin(-kApparentSunDepression) - std::sin(phi) * sinDec) / (std::cos(phi) * cosDec);
        if (!(std::fabs(cosH) < 1.0L)) return std::nullopt;
        const long double h0 = std::acos(cosH) / kDegree / 15.0L;
        constexpr long double kRate = 1.00273790935L;  // sidereal hours per solar hour
        const long double period = 24.0L / kRate;
        long double t = std::fmod((h0 + raHours - longitude / 15.0L - gst0) / kRate, period);
        if (t < 0) t += period;
        while (t + zoneHours < 0.0L) t += period;
        while (t + zoneHours >= 24.0L) t -= period;
        return t;
    }
};

}  // namespace

UnifiedCalendarResult UnifiedCalendarMonthBegins(const Program& p, int stepDegrees) {
    UnifiedCalendarResult r;
    const long double d0 = p.time.MidnightDayNumber;
    const long double conjunctionUt = p.eph.NewMoonDayNumber - p.time.DeltaTHours / 24.0L;
    // The second clause is possible only for a conjunction before dawn in New Zealand.
    const bool provisionPossible = conjunctionUt < NewZealandDawn(p, d0 + 1.0L);
    const std::optional<long double> eightDegrees =
        EightDegreesFrom(d0, (conjunctionUt - d0) * 24.0L, provisionPossible ? kLastAmericasSunset : 24.0L);
    if (!eightDegrees) return r;
    const SunsetEstimator estimate(d0);

    Program q = p;
    q.settings.sunsetKind = 'A';
    q.settings.criterion = CriterionNumber(CriterionId::Turkey2016);
    const int step = stepDegrees < 1 ? 1 : stepDegrees;
    bool americas = false;
    long double americasLatitude = 0, americasLongitude = 0;
    for (int longitude = -180; longitude < 180; longitude += step) {
        for (int latitude = -60; latitude <= 60; latitude += step) {
            PutAt(q, latitude, longitude);
            const bool watchAmericas = provisionPossible && !americas && InTheAmericas(latitude, longitude);
            if (const auto sunset = estimate.At(latitude, longitude, q.CurrentPlace.zone / 15.0L)) {
                if (*sunset + kSunsetMarginHours < *eightDegrees) continue;
                if (*sunset - kSunsetMarginHours >= 24.0L && !watchAmericas) continue;
            }
            q.time.MidnightDayNumber = d0;
            SunRiseSet(q, 2);
            if (q.eph.SunRiseSetStatus != RiseSet::kRisesAndSets) continue;
            if (!(MoonAgeAt(q, q.eph.SunsetUT) > 0.0L)) continue;
            PrepareCriterionInputs(q, 0);
            if (EvaluateCriterion(q, CriterionId::Turkey2016, latitude) != Verdict::Visible) continue;
            const long double sunsetUt = q.eph.SunsetLocal - q.CurrentPlace.zone / 15.0L;
            if (sunsetUt < 24.0L) {
                r.begins = r.beforeMidnightUt = true;
                r.latitude = latitude;
                r.longitude = longitude;
                return r;
            }
            if (watchAmericas) {
                americas = true;
                americasLatitude = latitude;
                americasLongitude = longitude;
            }
        }
    }
    if (americas) {  // provisionPossible
        r.begins = r.americasProvision = true;
        r.latitude = americasLatitude;
        r.longitude = americasLongitude;
    }
    return r;
}

}  // namespace hilalix
