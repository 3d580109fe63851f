#include "time/local_time.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "state/program.hpp"
#include "time/calendar.hpp"

namespace hilalix {
namespace {

struct Rule {
    std::uint8_t startMonth, startWhich; const char* startWeekday;
    std::uint8_t endMonth, endWhich; const char* endWeekday;
};

Program ProgramWithRule(const Rule& r) {
    Program p;
    p.settings.timeMode = 0;
    p.CurrentPlace.summerTime = 1;
    p.CurrentPlace.zone = 15;  // UTC+1
    p.settings.summerStartMonth = r.startMonth;
    p.settings.summerStartWhich = r.startWhich;
    p.settings.summerStartWeekday = r.startWeekday;
    p.settings.summerEndMonth = r.endMonth;
    p.settings.summerEndWhich = r.endWhich;
    p.settings.summerEndWeekday = r.endWeekday;
    return p;
}

bool InForce(Program& p, std::int16_t year, std::int16_t month, std::int16_t day) {
    p.time.CurrentDateTime = {year, month, day, 12, 0, 0};
    UpdateSummerTime(p, month);
    return p.time.SummerTimeInForce == 1;
}

TEST(SummerTime, RuleDays) {
    // Sundays of March 2019: 3, 10, 17, 24, 31.
    struct Case { std::uint8_t which; const char* weekday; int day; };
    const Case cases[] = {
        {0, "Sunday", 31}, {1, "Sunday", 3},  {2, "Sunday", 10}, {3, "Sunday", 17}, {4, "Sunday", 24},
        {0, "Friday", 29}, {1, "Friday", 1},  {15, "Day", 15},   {5, "Sunday", 0},  {1, "Sundae", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(SummerRuleDay(2019, 3, c.which, c.weekday), c.day) << c.which << c.weekday;
    EXPECT_EQ(SummerRuleDay(2019, 13, 1, "Sunday"), 0);
    // Every rule day of a few centuries is the weekday it names.
    for (std::int16_t year = 1583; year <= 2100; year += 13) {
        for (std::uint8_t month = 1; month <= 12; ++month) {
            for (std::uint8_t which = 0; which <= 4; ++which) {
                const int day = SummerRuleDay(year, month, which, "Tuesday");
                ASSERT_EQ(WeekdayName(static_cast<std::int16_t>(day), month, year), "Tuesday");
                if (which > 0) {
                    ASSERT_EQ((day - 1) / 7 + 1, which);
                } else {
                    ASSERT_GT(day + 7, MonthLengthInYear(year, month));
                }
            }
        }
    }
    // The reform month: day numbers 5 to 14 still count as Julian dates (the
    // same days as the 15th to the 24th), so the Fridays are 5, 12 and 15.
    EXPECT_EQ(SummerRuleDay(1582, 10, 3, "Friday"), 15);
}

TEST(SummerTime, Rules) {
    const Rule european{3, 0, "Sunday", 10, 0, "Sunday"};   // last Sunday of March to last of October
    const Rule southern{10, 1, "Sunday", 3, 0, "Sunday"};   // first Sunday of October to last of March
    const Rule sameMonth{6, 20, "Day", 6, 10, "Day"};
    const Rule broken{4, 1, "Sundae", 9, 1, "Sundae"};      // no day ever matches
    struct Case { const Rule* rule; std::int16_t year, month, day; bool inForce; };
    const Case cases[] = {
        {&european, 2019, 3, 30, false}, {&european, 2019, 3, 31, true},  {&european, 2019, 7, 1, true},
        {&european, 2019, 10, 26, true}, {&european, 2019, 10, 27, false}, {&european, 2019, 1, 15, false},
        {&european, 2019, 12, 1, false},
        {&southern, 2019, 1, 15, true},  {&southern, 2019, 6, 15, false}, {&southern, 2019, 10, 5, false},
        {&southern, 2019, 10, 6, true},  {&southern, 2019, 12, 31, true}, {&southern, 2019, 3, 30, true},
        {&southern, 2019, 3, 31, false},
        {&sameMonth, 2019, 6, 1, true},  {&sameMonth, 2019, 6, 9, true},  {&sameMonth, 2019, 6, 10, false},
        {&sameMonth, 2019, 6, 25, false}, {&sameMonth, 2019, 7, 1, false},
        {&broken, 2019, 4, 1, true},     {&broken, 2019, 4, 30, true},    {&broken, 2019, 9, 1, false},
        {&broken, 2019, 6, 1, true},
    };
    for (const Case& c : cases) {
        Program p = ProgramWithRule(*c.rule);
        EXPECT_EQ(InForce(p, c.year, c.month, c.day), c.inForce) << c.year << "-" << c.month << "-" << c.day;
    }
    Program p = ProgramWithRule(european);
    InForce(p, 2019, 5, 5);
    EXPECT_EQ(p.time.SummerStartDay, 31);
    EXPECT_EQ(p.time.SummerEndDay, 27);
}

TEST(SummerTime, NeverInUtEntryOrAtPlacesWithoutIt) {
    Program p = ProgramWithRule({3, 0, "Sunday", 10, 0, "Sunday"});
    p.settings.timeMode = 1;
    EXPECT_FALSE(InForce(p, 2019, 7, 1));
    p.settings.timeMode = 0;
    p.CurrentPlace.summerTime = 0;
    EXPECT_FALSE(InForce(p, 2019, 7, 1));
}

TEST(EnteredTime, Conversion) {
    struct Case {
        std::uint8_t timeMode, placeSummer; DateTime entered;
        long double enteredHours, universalHours, localHours; std::int16_t hourAfter;
    };
    const Case cases[] = {
        {0, 1, {2019, 7, 1, 0, 30, 0}, -0.5L, -1.5L, -0.5L, -1},       // summer time, just after midnight
        {0, 1, {2019, 1, 1, 13, 45, 36}, 13.76L, 12.76L, 13.76L, 13},   // winter
        {0, 0, {2019, 7, 1, 13, 45, 36}, 13.76L, 12.76L, 13.76L, 13},   // the place keeps no summer time
        {1, 1, {2019, 7, 1, 13, 45, 36}, 13.76L, 13.76L, 14.76L, 13},   // UT entry
    };
    for (const Case& c : cases) {
        Program p = ProgramWithRule({3, 0, "Sunday", 10, 0, "Sunday"});
        p.settings.timeMode = c.timeMode;
        p.CurrentPlace.summerTime = c.placeSummer;
        p.time.CurrentDateTime = c.entered;
        ConvertEnteredTime(p);
        EXPECT_NEAR(static_cast<double>(p.time.EnteredHours), static_cast<double>(c.enteredHours), 1e-9);
        EXPECT_NEAR(static_cast<double>(p.time.UniversalHours), static_cast<double>(c.universalHours), 1e-9);
        EXPECT_NEAR(static_cast<double>(p.time.LocalHours), static_cast<double>(c.localHours), 1e-9);
        EXPECT_EQ(p.time.CurrentDateTime.hour, c.hourAfter);
        EXPECT_EQ(p.time.MidnightDayNumber, DayNumberFromDate(c.entered.year, c.entered.month, c.entered.day));
    }
    // 00:30 summer time at UTC+1 is 22:30 UT of the day before.
    Program p = ProgramWithRule({3, 0, "Sunday", 10, 0, "Sunday"});
    p.time.CurrentDateTime = {2019, 7, 1, 0, 30, 0};
    ConvertEnteredTime(p);
    const CalendarDate ut = CalendarDateFromDayNumber(p.time.MidnightDayNumber + p.time.UniversalHours / 24);
    EXPECT_EQ(ut.day, 30);
    EXPECT_EQ(ut.month, 6);
    EXPECT_NEAR(static_cast<double>(ut.fraction * 24), 22.5, 1e-9);
}

TEST(EnteredTime, Stepping) {
    struct Case { DateTime from; char key; DateTime to; };
    const Case cases[] = {
        {{2001, 1, 24, 13, 7, 0}, '+', {2001, 2, 23, 1, 51, 3}},
        {{2001, 2, 23, 1, 51, 3}, '-', {2001, 1, 24, 13, 7, 0}},
        {{2001, 12, 31, 23, 59, 30}, 'Q', {2002, 1, 1, 0, 0, 30}},
        {{2001, 12, 31, 23, 59, 30}, 'O', {2002, 1, 1, 0, 59, 30}},
        {{2001, 12, 31, 23, 59, 30}, 'S', {2002, 1, 1, 23, 59, 30}},
        {{2001, 12, 31, 23, 59, 30}, 'R', {2001, 12, 30, 23, 59, 30}},
        {{2001, 12, 31, 23, 59, 30}, 'G', {2001, 12, 31, 22, 59, 30}},
        {{2001, 12, 31, 23, 59, 30}, 'I', {2001, 12, 31, 23, 58, 30}},
        {{2000, 1, 1, 0, 0, 20}, 'I', {1999, 12, 31, 23, 59, 20}},
        {{2000, 3, 1, 0, 30, 0}, 'G', {2000, 2, 29, 23, 30, 0}},
        {{2001, 1, 24, 13, 7, 0}, 'x', {2001, 1, 24, 13, 7, 0}},
    };
    for (const Case& c : cases) {
        Program p = ProgramWithRule({3, 0, "Sunday", 10, 0, "Sunday"});
        p.CurrentPlace.summerTime = 0;
        p.time.CurrentDateTime = c.from;
        ConvertEnteredTime(p);
        p.time.LastKey = 0;
        EXPECT_EQ(StepCurrentTime(p, c.key), c.key != 'x');
        EXPECT_EQ(p.time.CurrentDateTime, c.to) << c.key << " from " << c.from.year << "-" << c.from.month << "-"
                                                << c.from.day << " " << c.from.hour << ":" << c.from.minute;
        EXPECT_EQ(p.time.MidnightDayNumber, DayNumberFromDate(c.to.year, c.to.month, c.to.day));
        EXPECT_EQ(p.time.LastKey, c.key == 'x' ? 0 : 'C');
        if (c.key != 'S' && c.key != 'R' && c.key != 'x') {
            EXPECT_NEAR(static_cast<double>(p.time.UniversalHours), static_cast<double>(p.time.EnteredHours - 1), 1e-12);
        }
    }
}

// Steps stop at the ends of the years the theories serve: the instant, the
// hours and LastKey stay as they were and StepStopped says why; steps up to
// the last minute inside the range still go.
TEST(EnteredTime, SteppingStopsAtTheModelsYears) {
    struct Case { DateTime from; char key; bool stepped; };
    const Case cases[] = {
        {{2100, 12, 31, 0, 0, 0}, '+', false},   {{2100, 12, 31, 12, 0, 0}, 'S', false},
        {{2100, 12, 31, 23, 30, 0}, 'O', false}, {{2100, 12, 31, 23, 59, 30}, 'Q', false},
        {{2100, 12, 31, 23, 58, 0}, 'Q', true},  {{2100, 12, 1, 0, 0, 0}, '+', true},
        {{500, 1, 1, 12, 0, 0}, '-', false},     {{500, 1, 1, 12, 0, 0}, 'R', false},
        {{500, 1, 1, 0, 30, 0}, 'G', false},     {{500, 1, 1, 0, 0, 30}, 'I', false},
        {{500, 1, 2, 0, 0, 0}, 'R', true},       {{2100, 12, 31, 23, 0, 0}, '-', true},
    };
    for (const Case& c : cases) {
        Program p;
        p.time.CurrentDateTime = c.from;
        ConvertEnteredTime(p);
        p.time.LastKey = 0;
        const TimeState before = p.time;
        EXPECT_EQ(StepCurrentTime(p, c.key), c.stepped) << c.key << " from " << c.from.year;
        EXPECT_EQ(p.time.StepStopped, !c.stepped) << c.key << " from " << c.from.year;
        if (c.stepped) continue;
        EXPECT_EQ(p.time.CurrentDateTime, c.from) << c.key;
        EXPECT_EQ(p.time.MidnightDayNumber, before.MidnightDayNumber) << c.key;
        EXPECT_EQ(static_cast<double>(p.time.EnteredHours), static_cast<double>(before.EnteredHours)) << c.key;
        EXPECT_EQ(p.time.LastKey, 0) << c.key;
        // The next step that stays inside clears the flag again.
        EXPECT_TRUE(StepCurrentTime(p, c.from.year == 500 ? '+' : '-'));
        EXPECT_FALSE(p.time.StepStopped);
    }
}

// A day of minute steps gathers rounding and ends a hair before midnight:
// that is shown as 0h of the next day, never as 24:00:00.
TEST(EnteredTime, MinuteStepsNeverShowHour24) {
    Program p;
    p.time.CurrentDateTime = {2001, 5, 10, 0, 0, 0};
    ConvertEnteredTime(p);
    for (int i = 0; i < 3 * 1440; ++i) {
        StepCurrentTime(p, 'Q');
        ASSERT_LT(p.time.CurrentDateTime.hour, 24) << i;
        ASSERT_EQ(p.time.MidnightDayNumber, DayNumberFromDate(p.time.CurrentDateTime.year, p.time.CurrentDateTime.month,
                                                              p.time.CurrentDateTime.day));
    }
    EXPECT_EQ(p.time.CurrentDateTime, (DateTime{2001, 5, 13, 0, 0, 0}));
    EXPECT_NEAR(static_cast<double>(p.time.EnteredHours), 0, 1e-8);
}

// Stepping into summer time: the hours stay standard time, the flag follows
// the new date.
TEST(EnteredTime, SteppingAcrossTheSummerTimeStart) {
    Program p = ProgramWithRule({3, 0, "Sunday", 10, 0, "Sunday"});
    p.time.CurrentDateTime = {2019, 3, 30, 12, 0, 0};
    ConvertEnteredTime(p);
    EXPECT_EQ(p.time.SummerTimeInForce, 0);
    StepCurrentTime(p, 'O');
    EXPECT_EQ(p.time.SummerTimeInForce, 0);
    p.time.EnteredHours = 23.5L;
    StepCurrentTime(p, 'O');
    EXPECT_EQ(p.time.CurrentDateTime, (DateTime{2019, 3, 31, 0, 30, 0}));
    EXPECT_EQ(p.time.SummerTimeInForce, 1);
    RememberEnteredTime(p);
    EXPECT_EQ(p.time.TodayDateTime, (DateTime{2019, 3, 31, 1, 30, 0}));
    EXPECT_NEAR(static_cast<double>(p.time.DisplayHours), 1.5, 1e-9);
}

TEST(EnteredTime, Remember) {
    struct Case { std::uint8_t timeMode; DateTime entered; DateTime remembered; long double displayHours; };
    const Case cases[] = {
        {0, {2019, 7, 1, 23, 30, 0}, {2019, 7, 1, 23, 30, 0}, 23.5L},   // summer time put back
        {0, {2019, 7, 1, 0, 30, 0}, {2019, 7, 1, 0, 30, 0}, 0.5L},
        {0, {2019, 1, 1, 8, 15, 0}, {2019, 1, 1, 8, 15, 0}, 8.25L},
        {1, {2019, 7, 1, 23, 30, 0}, {2019, 7, 1, 23, 30, 0}, 23.5L},   // UT: a plain copy
    };
    for (const Case& c : cases) {
        Program p = ProgramWithRule({3, 0, "Sunday", 10, 0, "Sunday"});
        p.settings.timeMode = c.timeMode;
        p.time.CurrentDateTime = c.entered;
        ConvertEnteredTime(p);
        RememberEnteredTime(p);
        EXPECT_EQ(p.time.TodayDateTime, c.remembered) << c.entered.hour;
        EXPECT_NEAR(static_cast<double>(p.time.DisplayHours), static_cast<double>(c.displayHours), 1e-9);
    }
    // A stepped standard time of 23:30 in summer time is 00:30 of the next day.
    Program p = ProgramWithRule({3, 0, "Sunday", 10, 0, "Sunday"});
    p.time.CurrentDateTime = {2019, 7, 31, 23, 30, 0};
    ConvertEnteredTime(p);
    StepCurrentTime(p, 'O');
    RememberEnteredTime(p);
    EXPECT_EQ(p.time.TodayDateTime, (DateTime{2019, 8, 1, 0, 30, 0}));
    EXPECT_NEAR(static_cast<double>(p.time.DisplayHours), 0.5, 1e-9);
}

}  // namespace
}  // namespace hilalix
