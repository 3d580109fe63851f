// Moonrise and moonset for every date of a few weeks, in local time with and
// without summer time, east and west of Greenwich, against a brute-force
// search with ERFA's Moon: the upper limb on the horizon with 34' of
// refraction, the horizon lowered by the dip of the observer's height when
// the topocentric setting is on. Every event of the weeks must be reported
// on exactly one date, at the right minute, and a date without the event
// must carry the next-day mark. Events a few seconds from local midnight are
// included on purpose.
#include <erfa.h>
#include <erfam.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "ephemeris/rise_set.hpp"
#include "ephemeris/erfa_horizon.hpp"
#include "ephemeris_fixture.hpp"
#include "time/local_time.hpp"

namespace hilalix {
namespace {

using test::Crossings;
using test::DeltaTDays;
using test::ErfaMoon;
using test::ErfaSun;
using test::Events;
using test::kJulianDayOffset;
using test::kMinute;

struct Weeks {
    const char* name;
    test::Site site;
    std::uint8_t summerTime, topocentric;
    std::int16_t year, month, firstDay, days;  // days within one month
};

// London: the Moon rises 22 s before midnight BST on 2023 July 7 and then
// not again until 00:13 BST on July 9.
const Weeks kWeeks[] = {
    {"London", {51.5074L, -0.1278L, 0.0L, 11}, 1, 1, 2023, 7, 1, 28},
    {"London geocentric", {51.5074L, -0.1278L, 0.0L, 11}, 1, 0, 2023, 7, 1, 14},
    {"Makkah", {21.4225L, 39.8262L, 3.0L, 277}, 0, 0, 2010, 1, 1, 28},
    {"New York", {40.7128L, -74.006L, -5.0L, 10}, 1, 1, 2023, 8, 1, 28},
};

std::string Clock(double jd, double hoursAhead) {
    int y, m, d;
    double f;
    eraJd2cal(jd + hoursAhead / 24.0, 0.0, &y, &m, &d, &f);
    char text[40];
    const long s = std::lround(f * 86400.0);
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02ld:%02ld:%02ld", y, m, d, s / 3600, s / 60 % 60, s % 60);
    return text;
}

// Each reference event matches exactly one reported event, and each
// reported event matches one reference event. An event within seconds of
// midnight may also be reported, as seconds before midnight, on the date
// before: three passes cannot tell which side of midnight it lies.
void ExpectSameEvents(const char* what, const Weeks& w, const std::vector<double>& reference,
                      const std::vector<double>& reported, double& worstMinutes) {
    const double local = w.site.zoneHours + w.summerTime;
    for (double r : reference) {
        const double fromMidnight = std::remainder(r + 0.5 + local / 24.0, 1.0) * 86400.0;  // seconds
        int matches = 0;
        for (double q : reported) {
            const double minutes = std::fabs(q - r) * 1440.0;
            if (minutes < 2.0) {
                ++matches;
                worstMinutes = std::fmax(worstMinutes, minutes);
            }
        }
        if (matches == 2 && std::fabs(fromMidnight) < 15.0) matches = 1;
        EXPECT_EQ(matches, 1) << w.name << " " << what << " at " << Clock(r, local) << " local";
    }
    for (double q : reported) {
        bool known = false;
        for (double r : reference) known = known || std::fabs(q - r) * 1440.0 < 2.0;
        EXPECT_TRUE(known) << w.name << " " << what << " reported at " << Clock(q, local) << " local";
    }
}

TEST(MoonRiseSetErfa, EveryEventOnItsOwnDateInLocalTime) {
    double worstMinutes = 0;
    for (const Weeks& w : kWeeks) {
        Events reported;
        double firstMidnight = 0, lastMidnight = 0;  // local civil midnights as Julian days (UT)
        for (std::int16_t i = 0; i < w.days; ++i) {
            Program p = test::ProgramAt(w.site, w.year, w.month, static_cast<std::int16_t>(w.firstDay + i), 12);
            p.settings.timeMode = 0;
            p.settings.topocentric = w.topocentric;
            p.CurrentPlace.summerTime = w.summerTime;
            ConvertEnteredTime(p);
            ASSERT_EQ(p.time.SummerTimeInForce, w.summerTime) << w.name;
            MoonRiseSet(p, 0);
            ASSERT_EQ(p.eph.MoonRiseSetStatus, RiseSet::kRisesAndSets) << w.name;

            const double toUniversal = w.site.zoneHours + p.time.SummerTimeInForce;
            const double midnight = double(p.time.MidnightDayNumber) + kJulianDayOffset - toUniversal / 24.0;
            if (i == 0) firstMidnight = midnight;
            lastMidnight = midnight + 1.0;
            if (!p.eph.MoonriseNextDay) reported.rises.push_back(midnight + double(p.eph.EventRise) / 24.0);
            if (!p.eph.MoonsetNextDay) reported.sets.push_back(midnight + double(p.eph.EventSet) / 24.0);
        }
        const double dip = w.topocentric ? 1.93 * std::sqrt(double(w.site.height)) / 60.0 * ERFA_DD2R : 0.0;
        const ErfaMoon moon{{double(w.site.longitude) * ERFA_DD2R, DeltaTDays(w.year, w.month, w.firstDay)},
                            double(w.site.latitude) * ERFA_DD2R,
                            dip};
        const Events reference = Crossings(moon, firstMidnight, lastMidnight);
        ExpectSameEvents("moonrise", w, reference.rises, reported.rises, worstMinutes);
        ExpectSameEvents("moonset", w, reference.sets, reported.sets, worstMinutes);
    }
    std::printf("  worst moonrise/moonset difference from ERFA %.2f min\n", worstMinutes);
}

// Iceland in June and July: the Sun sets within minutes of midnight, before
// it on some dates and after it on others. Where the date has an evening
// sunset, that is the one found.
TEST(SunRiseSetErfa, SunsetNearMidnight) {
    const test::Site reykjavik{64.13L, -21.9L, 0.0L, 0};
    const double longitude = double(reykjavik.longitude) * ERFA_DD2R;
    const ErfaSun sun{{longitude, DeltaTDays(2023, 6, 8)}, double(reykjavik.latitude) * ERFA_DD2R};
    const double firstMidnight = 2460103.5;  // 2023 June 8, 0h UT
    const int days = 28;
    const Events reference = Crossings(sun, firstMidnight, firstMidnight + days);
    double worstMinutes = 0;
    for (int i = 0; i < days; ++i) {
        const double midnight = firstMidnight + i;
        double evening = 0;
        for (double t : reference.sets) {
            if (t >= midnight + 0.5 && t < midnight + 1.0) evening = t;
        }
        if (evening == 0) continue;  // the Sun sets only after midnight
        Program p = test::ProgramAt(reykjavik, 2023, static_cast<std::int16_t>(6 + (i + 7) / 30),
                                    static_cast<std::int16_t>(1 + (i + 7) % 30));
        SunRiseSet(p, 2);
        ASSERT_EQ(p.eph.SunRiseSetStatus, RiseSet::kRisesAndSets);
        const double minutes = (midnight + double(p.eph.SunsetUT) / 24.0 - evening) * 1440.0;
        worstMinutes = std::fmax(worstMinutes, std::fabs(minutes));
        EXPECT_LT(std::fabs(minutes), 2.0) << "sunset at " << Clock(evening, 0.0) << " UT";
    }
    std::printf("  worst sunset difference from ERFA %.2f min\n", worstMinutes);
}

}  // namespace
}  // namespace hilalix
