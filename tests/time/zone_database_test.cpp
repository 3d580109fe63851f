#include "time/zone_database.hpp"

#include <gtest/gtest.h>

#include "support/time_zone_database.hpp"
#include "time/calendar.hpp"

namespace hilalix {
namespace {

long double At(int year, int month, int day, long double hoursUt = 12.0L) {
    return DayNumberFromDate(static_cast<std::int16_t>(year), static_cast<std::int16_t>(month), day) +
           hoursUt / 24.0L;
}

TEST(ZoneDatabase, OffsetsAndSummerTimeOfEachYear) {
    HX_SKIP_WITHOUT_TZDATA();
    // The 15th of January and of July, 12h UT: offset (hours) and summer time.
    struct Case { const char* zone; int year; long double january; bool januarySummer; long double july; bool julySummer; };
    const Case cases[] = {
        {"Australia/Adelaide", 1975, 10.5L, true, 9.5L, false},
        {"Australia/Adelaide", 2011, 10.5L, true, 9.5L, false},
        {"Australia/Adelaide", 2024, 10.5L, true, 9.5L, false},
        {"Australia/Adelaide", 2030, 10.5L, true, 9.5L, false},
        {"Australia/Sydney", 1975, 11, true, 10, false},
        {"Australia/Sydney", 2011, 11, true, 10, false},
        {"Australia/Sydney", 2024, 11, true, 10, false},
        {"Australia/Sydney", 2030, 11, true, 10, false},
        {"Pacific/Auckland", 1975, 13, true, 12, false},
        {"Pacific/Auckland", 2011, 13, true, 12, false},
        {"Pacific/Auckland", 2024, 13, true, 12, false},
        {"Pacific/Auckland", 2030, 13, true, 12, false},
        {"America/Santiago", 1975, -3, true, -4, false},
        {"America/Santiago", 2011, -3, true, -4, false},
        {"America/Santiago", 2024, -3, true, -4, false},
        {"America/Santiago", 2030, -3, true, -4, false},
        {"Europe/London", 1975, 0, false, 1, true},
        {"Europe/London", 2011, 0, false, 1, true},
        {"Europe/London", 2024, 0, false, 1, true},
        {"Europe/London", 2030, 0, false, 1, true},
        {"America/New_York", 1975, -5, false, -4, true},
        {"America/New_York", 2011, -5, false, -4, true},
        {"America/New_York", 2024, -5, false, -4, true},
        {"America/New_York", 2030, -5, false, -4, true},
        {"Africa/Cairo", 1975, 2, false, 3, true},
        {"Africa/Cairo", 2011, 2, false, 2, false},  // no summer time from 2011 to 2022 (but 2014)
        {"Africa/Cairo", 2024, 2, false, 3, true},   // back in 2023
        {"Africa/Cairo", 2030, 2, false, 3, true},
        {"Asia/Riyadh", 1975, 3, false, 3, false},
        {"Asia/Riyadh", 2011, 3, false, 3, false},
        {"Asia/Riyadh", 2024, 3, false, 3, false},
        {"Asia/Riyadh", 2030, 3, false, 3, false},
        {"Pacific/Apia", 1975, -11, false, -11, false},
        {"Pacific/Apia", 2011, -10, true, -11, false},
        {"Pacific/Apia", 2024, 13, false, 13, false},  // across the date line since 2011, no summer time since 2021
        {"Pacific/Apia", 2030, 13, false, 13, false},
        // The database marks Ireland's winter as the special period; summer is still summer.
        {"Europe/Dublin", 2024, 0, false, 1, true},
        // Changes of decades ago are no summer time now: Malaysia's +7:20 of the
        // 1930s, Namibia's winter time until 2017, Sierra Leone's of the 1950s.
        {"Asia/Kuala_Lumpur", 2024, 8, false, 8, false},
        {"Asia/Singapore", 2024, 8, false, 8, false},
        {"Africa/Windhoek", 2024, 2, false, 2, false},
        {"America/Santo_Domingo", 2024, -4, false, -4, false},
        {"Africa/Freetown", 2024, 0, false, 0, false},
        // Morocco's +1 fills the year but for Ramadan: it is standard time.
        {"Africa/Casablanca", 2024, 1, false, 1, false},
        {"Africa/El_Aaiun", 2024, 1, false, 1, false},
    };
    for (const Case& c : cases) {
        const ZoneOffsetAt january = ZoneOffsetAtInstant(c.zone, At(c.year, 1, 15));
        const ZoneOffsetAt july = ZoneOffsetAtInstant(c.zone, At(c.year, 7, 15));
        ASSERT_TRUE(january.covered && july.covered) << c.zone << " " << c.year;
        EXPECT_EQ(january.offsetHours, c.january) << c.zone << " " << c.year;
        EXPECT_EQ(january.summer, c.januarySummer) << c.zone << " " << c.year;
        EXPECT_EQ(july.offsetHours, c.july) << c.zone << " " << c.year;
        EXPECT_EQ(july.summer, c.julySummer) << c.zone << " " << c.year;
    }
}

TEST(ZoneDatabase, ChangeOversToTheSecond) {
    HX_SKIP_WITHOUT_TZDATA();
    constexpr long double kSecond = 1.0L / 3600.0L;
    struct Case { const char* zone; int year, month, day; long double changeUt, before, after; };
    const Case cases[] = {
        {"Europe/London", 2024, 3, 31, 1.0L, 0, 1},        // last Sunday of March
        {"Europe/London", 2024, 10, 27, 1.0L, 1, 0},       // last Sunday of October
        {"America/New_York", 2024, 3, 10, 7.0L, -5, -4},   // second Sunday of March
        {"America/New_York", 2024, 11, 3, 6.0L, -4, -5},   // first Sunday of November
        {"America/New_York", 1975, 2, 23, 7.0L, -5, -4},   // the energy-crisis rule of 1975
        {"Australia/Adelaide", 2024, 4, 6, 16.5L, 10.5L, 9.5L},
        {"Pacific/Apia", 2011, 12, 30, 10.0L, -10, 14},    // 30 December 2011 never came
    };
    for (const Case& c : cases) {
        const long double change = At(c.year, c.month, c.day, c.changeUt);
        EXPECT_EQ(ZoneOffsetAtInstant(c.zone, change - kSecond).offsetHours, c.before) << c.zone;
        EXPECT_EQ(ZoneOffsetAtInstant(c.zone, change).offsetHours, c.after) << c.zone;
    }
}

// Egypt's summer time of 2014 stopped for Ramadan and began again.
TEST(ZoneDatabase, CairoIn2014) {
    HX_SKIP_WITHOUT_TZDATA();
    struct Case { int month; long double offset; bool summer; };
    for (const Case& c : {Case{5, 2, false}, Case{6, 3, true}, Case{7, 2, false}, Case{8, 3, true}, Case{10, 2, false}}) {
        const ZoneOffsetAt at = ZoneOffsetAtInstant("Africa/Cairo", At(2014, c.month, 10));
        EXPECT_EQ(at.offsetHours, c.offset) << c.month;
        EXPECT_EQ(at.summer, c.summer) << c.month;
    }
}

TEST(ZoneDatabase, NoRuleBeforeTheRecordsBegin) {
    HX_SKIP_WITHOUT_TZDATA();
    EXPECT_FALSE(ZoneOffsetAtInstant("Australia/Adelaide", At(1890, 1, 15)).covered);  // local mean time until 1895
    EXPECT_TRUE(ZoneOffsetAtInstant("Australia/Adelaide", At(1900, 1, 15)).covered);
    EXPECT_FALSE(ZoneOffsetAtInstant("Europe/London", At(1000, 3, 1)).covered);  // a Julian date
    EXPECT_FALSE(ZoneClockTimeAt("Europe/London", At(1500, 6, 1, 0)).covered);
    // A zone that never changed its clocks is covered at any time.
    const ZoneOffsetAt fixed = ZoneOffsetAtInstant("Etc/GMT-3", At(1000, 3, 1));
    EXPECT_TRUE(fixed.covered);
    EXPECT_EQ(fixed.offsetHours, 3);
}

TEST(ZoneDatabase, LocalClockTimes) {
    HX_SKIP_WITHOUT_TZDATA();
    struct Case { const char* zone; int year, month, day; long double clock; ClockTimeKind kind; long double ut; int utDay; };
    const Case cases[] = {
        {"Europe/London", 2024, 3, 31, 1.5L, ClockTimeKind::Skipped, 1.0L, 31},    // the lost hour: 02:00 BST
        {"Europe/London", 2024, 10, 27, 1.5L, ClockTimeKind::Repeated, 0.5L, 27},  // the first 01:30, in BST
        {"Europe/London", 2024, 6, 21, 12.0L, ClockTimeKind::Unique, 11.0L, 21},
        {"Pacific/Apia", 2011, 12, 30, 12.0L, ClockTimeKind::Skipped, 10.0L, 30},  // 31 December, 00:00
        {"Australia/Adelaide", 2024, 4, 7, 2.5L, ClockTimeKind::Repeated, 16.0L, 6},
    };
    for (const Case& c : cases) {
        const ZoneClockTime t = ZoneClockTimeAt(c.zone, At(c.year, c.month, c.day, c.clock));
        ASSERT_TRUE(t.covered) << c.zone;
        EXPECT_EQ(t.kind, c.kind) << c.zone;
        EXPECT_NEAR(t.universalDayNumber, At(c.year, c.month, c.utDay, c.ut), 1.0e-9L) << c.zone;
    }
}

TEST(ZoneDatabase, NamesAreCheckedBeforeTheDatabaseIsAsked) {
    HX_SKIP_WITHOUT_TZDATA();
    EXPECT_EQ(CheckZoneName("Australia/Adelaide"), ZoneNameCheck::Known);
    EXPECT_EQ(CheckZoneName("America/Argentina/Buenos_Aires"), ZoneNameCheck::Known);
    for (const char* name : {"Australia/Adelaid", "australia/adelaide", "", "/usr/share/zoneinfo/UTC", "../UTC",
                             "Etc/../UTC", "localtime", "right/UTC", "Europe/London/", "Fixed/UTC+05:00"}) {
        EXPECT_EQ(CheckZoneName(name), ZoneNameCheck::Unknown) << name;
        EXPECT_FALSE(ZoneOffsetAtInstant(name, At(2024, 1, 1)).covered) << name;
    }
}

}  // namespace
}  // namespace hilalix
