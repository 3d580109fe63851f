#include "ephemeris/rise_set.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "ephemeris/coordinates.hpp"
#include "ephemeris_fixture.hpp"
#include "time/local_time.hpp"

namespace hilalix {
namespace {

using test::kGreenwich;
using test::ProgramAt;

constexpr long double kSecond = 1.0L / 3600.0L;

long double Hms(int h, int m, int s) { return h + m / 60.0L + s / 3600.0L; }

TEST(SunRiseSet, GreenwichOnMarch20_2000) {
    struct Case {
        char kind;
        long double rise, set;
    };
    const Case cases[] = {{'A', Hms(6, 2, 13), Hms(18, 13, 32)}, {'T', Hms(6, 7, 34), Hms(18, 8, 10)}};
    for (const Case& c : cases) {
        Program p = ProgramAt(kGreenwich, 2000, 3, 20);
        p.settings.sunsetKind = c.kind;
        SunRiseSet(p, 2);
        EXPECT_EQ(p.eph.SunRiseSetStatus, RiseSet::kRisesAndSets);
        EXPECT_NEAR(p.eph.SunriseUT, c.rise, 5 * kSecond) << c.kind;
        EXPECT_NEAR(p.eph.SunsetUT, c.set, 5 * kSecond) << c.kind;
        EXPECT_EQ(static_cast<long double>(p.eph.SunsetInTimeMode), static_cast<long double>(p.eph.SunsetUT));
    }
}

TEST(MoonRiseSet, GreenwichOnMarch20_2000) {
    Program p = ProgramAt(kGreenwich, 2000, 3, 20);
    MoonRiseSet(p, 0);
    EXPECT_EQ(p.eph.MoonRiseSetStatus, RiseSet::kRisesAndSets);
    EXPECT_NEAR(p.eph.EventRise, Hms(18, 35, 49), 5 * kSecond);
    EXPECT_NEAR(p.eph.EventSet, Hms(6, 35, 16), 5 * kSecond);
}

TEST(MoonRiseSet, MoonriseSkipsMarch25_2000) {
    struct Case {
        std::int16_t day;
        long double rise;  // < 0: no moonrise that day
        std::uint8_t nextDay;
    };
    const Case cases[] = {{24, Hms(23, 15, 10), 0}, {25, -1.0L, 1}, {26, Hms(0, 18, 32), 0}};
    for (const Case& c : cases) {
        Program p = ProgramAt(kGreenwich, 2000, 3, c.day);
        MoonRiseSet(p, 0);
        EXPECT_EQ(p.eph.MoonriseNextDay, c.nextDay) << c.day;
        if (c.rise >= 0.0L) {
            EXPECT_NEAR(p.eph.EventRise, c.rise, 5 * kSecond) << c.day;
        }
    }
}

TEST(MoonRiseSet, NextDayMarkAwayFromGreenwichTime) {
    // Mecca (UT + 3h), local time: the Moon rises at 23:55 on 2010 January 6
    // and at 00:52 on January 8, so not at all on January 7. The passes then
    // swing between two UT days with clock times only an hour apart.
    struct Case {
        std::int16_t day;
        long double rise;
        std::uint8_t nextDay;
    };
    const Case cases[] = {{6, Hms(23, 54, 53), 0}, {7, -1.0L, 1}, {8, Hms(0, 52, 24), 0}};
    for (const Case& c : cases) {
        Program p = ProgramAt({21.4225L, 39.8262L, 3.0L, 0}, 2010, 1, c.day);
        p.settings.timeMode = 0;
        ConvertEnteredTime(p);
        MoonRiseSet(p, 0);
        EXPECT_EQ(p.eph.MoonriseNextDay, c.nextDay) << c.day;
        if (c.rise >= 0.0L) {
            EXPECT_NEAR(p.eph.EventRise, c.rise, 60 * kSecond) << c.day;
        }
    }
}

TEST(SunRiseSet, PolarDayAndNight) {
    struct Case {
        std::int16_t month, day;
        RiseSet status;
        RiseSet depressionStatus;  // the Sun at -5 degrees: in June it stays above
    };
    const Case cases[] = {{6, 25, RiseSet::kNeverSets, RiseSet::kNeverSets},
                          {12, 25, RiseSet::kNeverRises, RiseSet::kRisesAndSets}};
    for (const Case& c : cases) {
        Program p = ProgramAt({70.0L, 20.0L, 1.0L, 0}, 2000, c.month, c.day);
        p.eph.SunsetUT = 17.0L;  // kept when there is no sunset
        SunRiseSet(p, 2);
        EXPECT_EQ(p.eph.SunRiseSetStatus, c.status) << c.month;
        EXPECT_EQ(static_cast<long double>(p.eph.SunsetUT), 17.0L);
        SunAtDepression(p, 2);
        EXPECT_EQ(p.eph.DepressionStatus, c.depressionStatus) << c.month;
    }
}

TEST(SunRiseSet, GeometricSunsetIsEarlier) {
    struct Case {
        test::Site site;
        long double minMinutes, maxMinutes;
    };
    const Case cases[] = {{{0.0L, 30.0L, 2.0L, 0}, 3.0L, 4.0L}, {{60.0L, 10.0L, 1.0L, 0}, 5.0L, 9.0L}};
    for (const Case& c : cases) {
        Program p = ProgramAt(c.site, 2000, 3, 20);
        SunRiseSet(p, 2);
        const long double apparent = p.eph.SunsetUT;
        p.settings.sunsetKind = 'T';
        SunRiseSet(p, 2);
        const long double minutes = (apparent - p.eph.SunsetUT) * 60.0L;
        EXPECT_GT(minutes, c.minMinutes) << c.site.latitude;
        EXPECT_LT(minutes, c.maxMinutes) << c.site.latitude;
    }
}

TEST(SunRiseSet, DipOfTheHorizonOnlyWhenTopocentric) {
    struct Case {
        std::uint8_t topocentric;
        std::int16_t height;
        bool later;
    };
    const Case cases[] = {{1, 100, true}, {0, 100, false}, {1, 0, false}};
    Program base = ProgramAt({30.0L, 31.0L, 2.0L, 0}, 2000, 3, 20);
    SunRiseSet(base, 2);
    for (const Case& c : cases) {
        Program p = ProgramAt({30.0L, 31.0L, 2.0L, c.height}, 2000, 3, 20);
        p.settings.topocentric = c.topocentric;
        SunRiseSet(p, 2);
        const long double seconds = (p.eph.SunsetUT - base.eph.SunsetUT) * 3600.0L;
        if (c.later) {
            // 19.3' more depression: about 88 s at 30 degrees latitude.
            EXPECT_GT(seconds, 60.0L);
            EXPECT_LT(seconds, 120.0L);
        } else {
            // Only the Sun's own topocentric correction may move it, by far less.
            EXPECT_LT(std::fabs(seconds), 1.0L);
        }
    }
}

TEST(SunAtDepression, SameTimeAtAnyHeight) {
    long double first = 0;
    for (std::int16_t height : {0, 100, 2500}) {
        Program p = ProgramAt({30.0L, 31.0L, 2.0L, height}, 2000, 3, 20);
        p.settings.topocentric = 1;
        const long double t = SunAtDepression(p, 2);
        EXPECT_EQ(p.eph.DepressionStatus, RiseSet::kRisesAndSets);
        if (height == 0) first = t;
        EXPECT_NEAR(t, first, 1.0L * kSecond) << height;
    }
    // Local standard time, about 20-25 minutes after sunset.
    Program p = ProgramAt({30.0L, 31.0L, 2.0L, 0}, 2000, 3, 20);
    SunRiseSet(p, 2);
    const long double t = SunAtDepression(p, 2);
    EXPECT_NEAR((t - p.eph.SunsetLocal) * 60.0L, 22.0L, 4.0L);
}

TEST(SunRiseSet, LeavesTheMoonEventsAlone) {
    for (std::int16_t month : {3, 6}) {
        // June at 70 degrees ends the Sun search early: the Moon's results
        // must survive that path too.
        Program p = ProgramAt({month == 3 ? 51.5L : 70.0L, 0.0L, 0.0L, 0}, 2000, month, 20);
        MoonRiseSet(p, 0);
        const EphemerisState moon = p.eph;
        SunRiseSet(p, 2);
        SunAtDepression(p, 2);
        EXPECT_EQ(p.eph.EventRise, moon.EventRise) << month;
        EXPECT_EQ(p.eph.EventSet, moon.EventSet) << month;
        EXPECT_EQ(p.eph.RiseAzimuth, moon.RiseAzimuth) << month;
        EXPECT_EQ(p.eph.SetAzimuth, moon.SetAzimuth) << month;
    }
}

TEST(RiseSetLST, StatusAndAzimuths) {
    struct Case {
        long double decDeg, latitude;
        RiseSet status;
    };
    const Case cases[] = {{0.0L, 51.5L, RiseSet::kRisesAndSets}, {23.0L, 70.0L, RiseSet::kNeverSets},
                          {-23.0L, 70.0L, RiseSet::kNeverRises}, {10.0L, 90.0L, RiseSet::kNeverSets},
                          {-10.0L, -90.0L, RiseSet::kNeverSets}, {10.0L, -90.0L, RiseSet::kNeverRises}};
    for (const Case& c : cases) {
        const RiseSetResult r = RiseSetLSTAt(1.0L, c.decDeg * kDegree, 0.0L, c.latitude);
        EXPECT_EQ(r.RiseSetStatus, c.status) << c.decDeg << " " << c.latitude;
        if (c.status == RiseSet::kRisesAndSets) {
            // The equator rises due east and sets due west, 6 sidereal hours from transit.
            EXPECT_NEAR(r.RiseAzimuth, kDegree * 90.0L, 1e-12L);
            EXPECT_NEAR(r.SetAzimuth, kDegree * 270.0L, 1e-12L);
            const long double transit = 1.0L * 57.29577951308232L / 15.0L;
            EXPECT_NEAR(r.SetLST, transit + 6.0L, 1e-12L);
            EXPECT_NEAR(r.RiseLST, transit + 24.0L - 6.0L, 1e-12L);
        }
    }
}

}  // namespace
}  // namespace hilalix
