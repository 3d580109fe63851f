// The whole-Earth rule skips the grid points that cannot change its answer;
// here it is checked against examining every point, on evenings spread over
// the program's years.
#include "crescent/unified_calendar.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "crescent/criteria.hpp"
#include "crescent/evening.hpp"
#include "crescent/geometry.hpp"
#include "ephemeris/coordinates.hpp"
#include "ephemeris/rise_set.hpp"
#include "ephemeris/sun.hpp"

namespace hilalix {
namespace {

bool InTheAmericas(long double latitude, long double longitude) {
    return (latitude >= 15 && latitude <= 60 && longitude >= -125 && longitude <= -65) ||
           (latitude >= -55 && latitude <= 12 && longitude >= -81 && longitude <= -35);
}

// Dawn (the Sun 18 degrees down) at Wellington on the morning of d0, by bisection.
long double WellingtonDawn(Program q, long double d0) {
    q.CurrentPlace.latitude = -41.29L;
    q.CurrentPlace.longitude = 174.78L;
    q.CurrentPlace.zone = 180.0L;
    long double night = 0.0L, day = 12.0L;
    for (int i = 0; i < 40; ++i) {
        const long double mid = (night + day) / 2.0L;
        Nutation(q, d0);
        SunPosition(q, d0, mid - 12.0L, 0);
        EquatorialToHorizontal(q, q.eph.RightAscension / kDegree, q.eph.Declination / kDegree, mid, -1);
        (q.eph.Altitude < -18.0L ? night : day) = mid;
    }
    return d0 + (day - 12.0L) / 24.0L;
}

// Every point of the 5-degree grid, in the same order.
UnifiedCalendarResult EveryPoint(const Program& p) {
    UnifiedCalendarResult r;
    Program q = p;
    q.settings.sunsetKind = 'A';
    q.settings.criterion = CriterionSetting(CriterionId::Turkey2016);
    bool americas = false;
    long double aLat = 0, aLon = 0;
    for (int lon = -180; lon < 180; lon += 5)
        for (int lat = -60; lat <= 60; lat += 5) {
            q.CurrentPlace.latitude = lat;
            q.CurrentPlace.longitude = lon;
            q.CurrentPlace.zone = 15.0L * std::nearbyint(lon / 15.0L);
            q.CurrentPlace.height = 0;
            q.time.MidnightDayNumber = p.time.MidnightDayNumber;
            SunRiseSet(q, 2);
            if (q.eph.SunRiseSetStatus != RiseSet::kRisesAndSets || !(MoonAgeAt(q, q.eph.SunsetUT) > 0.0L)) continue;
            PrepareCriterionInputs(q, 0);
            if (EvaluateCriterion(q, CriterionId::Turkey2016, lat) != Verdict::Visible) continue;
            if (q.eph.SunsetLocal - q.CurrentPlace.zone / 15.0L < 24.0L) {
                r.begins = r.beforeMidnightUt = true;
                r.latitude = lat;
                r.longitude = lon;
                return r;
            }
            if (!americas && InTheAmericas(lat, lon)) {
                americas = true;
                aLat = lat;
                aLon = lon;
            }
        }
    const long double conjunctionUt = p.eph.NewMoonDayNumber - p.time.DeltaTHours / 24.0L;
    if (americas && conjunctionUt < WellingtonDawn(p, p.time.MidnightDayNumber + 1.0L)) {
        r.begins = r.americasProvision = true;
        r.latitude = aLat;
        r.longitude = aLon;
    }
    return r;
}

TEST(UnifiedCalendar, SameAnswerAndPlaceAsExaminingEveryPoint) {
    int begins = 0, americas = 0, evenings = 0;
    // The evening of the conjunction's date and the one after, where the
    // answer changes, every ninth lunation from 1700 to 2090.
    for (long double near = DayNumberFromDate(1700, 1, 10); near < DayNumberFromDate(2090, 1, 1);
         near += 9.0L * 29.530589L) {
        const CalendarDate n = CalendarDateFromDayNumber(near);
        Program probe;
        test::SetUpEvening(probe, {41.0L, 29.0L, 3, 0}, static_cast<std::int16_t>(n.year),
                           static_cast<std::int16_t>(n.month), n.day);
        for (long double offset : {0.0L, 1.0L}) {
            const CalendarDate c = CalendarDateFromDayNumber(probe.eph.NewMoonDayNumber + offset);
            Program p;
            test::SetUpEvening(p, {41.0L, 29.0L, 3, 0}, static_cast<std::int16_t>(c.year),
                               static_cast<std::int16_t>(c.month), c.day);
            const UnifiedCalendarResult fast = UnifiedCalendarMonthBegins(p);
            const UnifiedCalendarResult all = EveryPoint(p);
            const std::string when = std::to_string(static_cast<int>(c.year)) + "-" +
                                     std::to_string(static_cast<int>(c.month)) + "-" + std::to_string(c.day);
            ASSERT_EQ(fast.begins, all.begins) << when;
            EXPECT_EQ(fast.beforeMidnightUt, all.beforeMidnightUt) << when;
            EXPECT_EQ(fast.americasProvision, all.americasProvision) << when;
            EXPECT_EQ(fast.latitude, all.latitude) << when;
            EXPECT_EQ(fast.longitude, all.longitude) << when;
            begins += all.begins;
            americas += all.americasProvision;
            ++evenings;
        }
    }
    // The sample holds both answers and both clauses.
    EXPECT_GT(begins, 0);
    EXPECT_LT(begins, evenings);
    EXPECT_GT(americas, 0);
}

}  // namespace
}  // namespace hilalix
