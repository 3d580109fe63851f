// The evening's moonset lag over a summer of high-latitude evenings, north
// and south, against ERFA's Sun and Moon: where the Moon is up at sunset the
// lag is the time to its first moonset after sunset, also on dates with two
// moonsets (one after midnight, one before the next), and never 12 hours or
// more; where it set before the Sun the lag is negative.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "crescent/criteria.hpp"
#include "crescent/evening_moonset.hpp"
#include "ephemeris/erfa_horizon.hpp"
#include "ephemeris/rise_set.hpp"
#include "evening.hpp"
#include "time/calendar.hpp"

namespace hilalix {
namespace {

struct Summer {
    const char* name;
    std::int16_t year, month;  // first month; three months follow
    long double latitudes[5];
};

const Summer kSummers[] = {
    {"north", 2025, 6, {62.0L, 64.0L, 65.0L, 66.0L, 68.0L}},
    {"south", 2024, 12, {-62.0L, -64.0L, -65.0L, -66.0L, -68.0L}},
};
const long double kLongitudes[] = {-148.0L, 25.0L};

// The evening in the sky: ERFA's apparent sunset nearest ours, the Moon up
// or down then, and its first moonset after it.
struct SkyEvening {
    bool sunset = false, moonUp = false, risesLater = false, moonset = false;
    double sunsetJd = 0, moonsetJd = 0, lagHours = 0;
};

SkyEvening ErfaEvening(long double latitude, long double longitude, double ourSunsetJd, int y, int m, int d) {
    const double deltaT = test::DeltaTDays(y, m, d);
    const double lat = double(latitude) * ERFA_DD2R, lon = double(longitude) * ERFA_DD2R;
    const test::ErfaSun sun{{lon, deltaT}, lat};
    const test::ErfaMoon moon{{lon, deltaT}, lat, 0.0};
    SkyEvening e;
    double sunset = 0;
    for (double t : test::Crossings(sun, ourSunsetJd - 1.0 / 24, ourSunsetJd + 1.0 / 24).sets) {
        if (!e.sunset || std::fabs(t - ourSunsetJd) < std::fabs(sunset - ourSunsetJd)) sunset = t;
        e.sunset = true;
    }
    if (!e.sunset) return e;
    e.sunsetJd = sunset;
    e.moonUp = moon(sunset) > 0;
    const test::Events events = test::Crossings(moon, sunset, sunset + 0.6);
    const auto& sets = events.sets;
    e.risesLater = !events.rises.empty() && events.rises.front() < sunset + 0.5;
    if (!sets.empty()) {
        e.moonset = true;
        e.moonsetJd = sets.front();
        e.lagHours = (sets.front() - sunset) * 24.0;
    }
    return e;
}

TEST(EveningMoonsetLagErfa, HighLatitudeSummers) {
    int evenings = 0, upAtSunset = 0;
    double worstMinutes = 0;
    for (const Summer& s : kSummers) {
        for (long double latitude : s.latitudes) {
            for (long double longitude : kLongitudes) {
                const long double zone = std::nearbyint(longitude / 15.0L);
                const long double first = DayNumberFromDate(s.year, s.month, 1);
                for (int i = 0; i < 92; ++i) {
                    Program p;
                    p.settings.sunsetKind = 'A';
                    p.settings.topocentric = 0;
                    const CalendarDate c = CalendarDateFromDayNumber(first + i);
                    test::SetUpEvening(p, {latitude, longitude, zone, 0}, c.year, c.month, c.day);
                    if (p.eph.SunRiseSetStatus != RiseSet::kRisesAndSets) continue;  // midnight sun
                    MoonRiseSet(p, 0);
                    if (p.eph.MoonRiseSetStatus != RiseSet::kRisesAndSets) continue;
                    const double midnight =
                        double(p.time.MidnightDayNumber) + test::kJulianDayOffset - double(zone) / 24.0;
                    const SkyEvening sky = ErfaEvening(latitude, longitude, midnight + double(p.eph.SunsetLocal) / 24.0,
                                                       c.year, c.month, c.day);
                    if (!sky.sunset) continue;
                    const long double lag = EveningMoonsetLag(p);
                    const std::string where = std::string(s.name) + " " + std::to_string(double(latitude)) + " " +
                                              std::to_string(double(longitude)) + " " + std::to_string(c.year) + "-" +
                                              std::to_string(c.month) + "-" + std::to_string(c.day);
                    ++evenings;
                    EXPECT_LT(lag, 12.0L) << where;
                    // A moonset within minutes of sunset may fall either side.
                    if (sky.moonset && sky.lagHours < 0.05) continue;
                    if (!sky.moonUp) {
                        // Set before the Sun; a Moon rising later in the
                        // evening (near full) has no lag of a crescent.
                        if (!sky.risesLater) {
                            EXPECT_LT(lag, 0.0L) << where;
                        }
                        continue;
                    }
                    if (!sky.moonset || sky.lagHours >= 12.0) continue;
                    ++upAtSunset;
                    // The moonset the lag leads to, against ERFA's: the sunset
                    // itself, grazing the horizon, may differ by minutes.
                    const double ourSunset = midnight + double(p.eph.SunsetLocal) / 24.0;
                    const double minutes = (ourSunset + double(lag) / 24.0 - sky.moonsetJd) * 1440.0;
                    worstMinutes = std::fmax(worstMinutes, std::fabs(minutes));
                    EXPECT_LT(std::fabs(minutes), 4.0) << where << " lag " << double(lag) * 60 << " min, ERFA "
                                                       << sky.lagHours * 60 << " min, sunsets "
                                                       << (ourSunset - sky.sunsetJd) * 1440.0 << " min apart";
                }
            }
        }
    }
    std::printf("  %d evenings, %d with the Moon up at sunset; worst lag difference from ERFA %.2f min\n", evenings,
                upAtSunset, worstMinutes);
    EXPECT_GT(upAtSunset, 100);
}

// 65 N 148 W, 2025 June 27: the Moon sets at 00:18 and again at 23:49, an
// hour after the 22:50 sunset; the lag is that hour, not the next date's.
TEST(EveningMoonsetLag, SecondMoonsetOfTheDate) {
    Program p;
    p.settings.sunsetKind = 'A';
    test::SetUpEvening(p, {65.0L, -148.0L, -10.0L, 0}, 2025, 6, 27);
    MoonRiseSet(p, 0);
    ASSERT_EQ(p.eph.MoonRiseSetStatus, RiseSet::kRisesAndSets);
    EXPECT_NEAR(double(p.eph.EventSet), 0.3, 0.05);  // the morning's moonset
    const long double lag = EveningMoonsetLag(p);
    EXPECT_NEAR(double(lag) * 60.0, 59.0, 2.0);
    EXPECT_NEAR(double(p.eph.EventSet), 0.3, 0.05);  // left as it was

    // Yallop at best time, sunset + 4/9 of that hour: the crescent is there
    // to be judged (not q = -999 for an instant deep in the night).
    p.settings.criterion = CriterionNumber(CriterionId::Yallop);
    p.settings.yallopTime = 1;
    EXPECT_NE(JudgeCrescent(p, kHijriSearchCall), Verdict::NotVisible);
    EXPECT_GT(p.crescent.YallopQ, 0.0L);
}

}  // namespace
}  // namespace hilalix
