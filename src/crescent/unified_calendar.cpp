#include "crescent/unified_calendar.hpp"

#include <cmath>

#include "crescent/criteria.hpp"
#include "crescent/geometry.hpp"
#include "ephemeris/coordinates.hpp"
#include "ephemeris/rise_set.hpp"
#include "ephemeris/sun.hpp"
#include "state/program.hpp"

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

}  // namespace

UnifiedCalendarResult UnifiedCalendarMonthBegins(const Program& p, int stepDegrees) {
    UnifiedCalendarResult r;
    Program q = p;
    q.settings.sunsetKind = 'A';
    q.settings.criterion = kTurkey2016;
    const int step = stepDegrees < 1 ? 1 : stepDegrees;
    bool americas = false;
    long double americasLatitude = 0, americasLongitude = 0;
    for (int longitude = -180; longitude < 180; longitude += step) {
        for (int latitude = -60; latitude <= 60; latitude += step) {
            PutAt(q, latitude, longitude);
            q.time.MidnightDayNumber = p.time.MidnightDayNumber;
            SunRiseSet(q, 2);
            if (q.eph.SunRiseSetStatus != 0) continue;
            if (!(MoonAgeAt(q, q.eph.SunsetUT) > 0.0L)) continue;
            PrepareCriterionInputs(q, 0);
            if (EvaluateCriterion(q, kTurkey2016, latitude) != 1) continue;
            const long double sunsetUt = q.eph.SunsetLocal - q.CurrentPlace.zone / 15.0L;
            if (sunsetUt < 24.0L) {
                r.begins = r.beforeMidnightUt = true;
                r.latitude = latitude;
                r.longitude = longitude;
                return r;
            }
            if (!americas && InTheAmericas(latitude, longitude)) {
                americas = true;
                americasLatitude = latitude;
                americasLongitude = longitude;
            }
        }
    }
    if (!americas) return r;
    const long double conjunctionUt = p.eph.NewMoonDayNumber - p.time.DeltaTHours / 24.0L;
    if (conjunctionUt < NewZealandDawn(p, p.time.MidnightDayNumber + 1.0L)) {
        r.begins = r.americasProvision = true;
        r.latitude = americasLatitude;
        r.longitude = americasLongitude;
    }
    return r;
}

}  // namespace hilalix
