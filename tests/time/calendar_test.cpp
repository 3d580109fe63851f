#include "time/calendar.hpp"

#include <erfa.h>
#include <gtest/gtest.h>

#include "state/program.hpp"

namespace hilalix {
namespace {

TEST(Calendar, DayNumbersOfKnownDates) {
    struct Case { std::int16_t year, month; long double day, julianDay; };
    const Case cases[] = {
        {1900, 1, 0.5L, 2415020.0L},      {2000, 1, 1.5L, 2451545.0L},
        {1582, 10, 15, 2299160.5L},       {1582, 10, 4, 2299159.5L},
        {1957, 10, 4.81L, 2436116.31L},   {333, 1, 27.5L, 1842713.0L},
        {-585, 5, 28.63L, 1507900.13L},   {1987, 6, 19.5L, 2446966.0L},
        {1988, 1, 27, 2447187.5L},        {1600, 1, 1, 2305447.5L},
        {-1001, 7, 12.5L, 1356001.0L},    {-4713, 1, 1.5L, 0.0L},
        {2000, 3, 0, 2451603.5L},  // day 0 is the last day of February
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(static_cast<double>(DayNumberFromDate(c.year, c.month, c.day)),
                    static_cast<double>(c.julianDay - 2415020.0L), 1e-6)
            << c.year << "-" << c.month << "-" << static_cast<double>(c.day);
    }
}

TEST(Calendar, ReformAndLeapDays) {
    struct Case { std::int16_t y1, m1, d1, y2, m2, d2; long double difference; };
    const Case cases[] = {
        {1582, 10, 4, 1582, 10, 15, 1},  // the ten days dropped at the reform
        {1582, 12, 31, 1583, 1, 1, 1},   {1583, 2, 28, 1583, 3, 1, 1},
        {1500, 2, 28, 1500, 3, 1, 2},    // Julian leap century
        {1700, 2, 28, 1700, 3, 1, 1},    {2000, 2, 28, 2000, 3, 1, 2},
        {-1, 2, 28, -1, 3, 1, 2},        // 1 BC is a Julian leap year
        {-1, 12, 31, 1, 1, 1, 1},        // no year 0
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DayNumberFromDate(c.y2, c.m2, c.d2) - DayNumberFromDate(c.y1, c.m1, c.d1), c.difference)
            << c.y1 << "-" << c.m1 << "-" << c.d1;
    }
}

TEST(Calendar, DatesOfDayNumbers) {
    struct Case { long double dn; std::int16_t day; long double fraction, month, year; };
    const Case cases[] = {
        {0, 31, 0.5L, 12, 1899},                 {36525, 1, 0.5L, 1, 2000},
        {-115859.5L, 15, 0, 10, 1582},           {-115860.5L, 4, 0, 10, 1582},
        {DayNumberFromDate(-1, 2, 29), 29, 0, 2, -1},
        {DayNumberFromDate(2024, 7, 5.75L), 5, 0.75L, 7, 2024},
        {-1.5L, 30, 0, 12, 1899},  // negative whole X: the fraction of 1 folds back
    };
    for (const Case& c : cases) {
        const CalendarDate d = CalendarDateFromDayNumber(c.dn);
        EXPECT_EQ(d.day, c.day) << static_cast<double>(c.dn);
        EXPECT_NEAR(static_cast<double>(d.fraction), static_cast<double>(c.fraction), 1e-9);
        EXPECT_EQ(d.month, c.month);
        EXPECT_EQ(d.year, c.year);
    }
}

// Every day from 500 BC to AD 2200 converts back to itself, and the days
// follow each other without gaps (apart from the reform) or repeats.
TEST(Calendar, RoundTripEveryDay) {
    const long double first = DayNumberFromDate(-500, 1, 1);
    const long double last = DayNumberFromDate(2200, 12, 31);
    CalendarDate previous = CalendarDateFromDayNumber(first - 1);
    int failures = 0;
    for (long double dn = first; dn <= last && failures < 5; dn += 1) {
        const CalendarDate d = CalendarDateFromDayNumber(dn);
        const auto year = static_cast<std::int16_t>(d.year), month = static_cast<std::int16_t>(d.month);
        const bool ok = d.fraction == 0 && year != 0 && DayNumberFromDate(year, month, d.day) == dn &&
                        (d.day == previous.day + 1 || (d.day == 1 && (d.month == previous.month + 1 ||
                                                                      (d.month == 1 && previous.month == 12))) ||
                         (d.day == 15 && year == 1582 && month == 10));
        if (!ok) {
            ++failures;
            ADD_FAILURE() << "day number " << static_cast<double>(dn) << " gives " << year << "-" << month << "-"
                          << d.day;
        }
        previous = d;
    }
}

TEST(Calendar, RoundTripWithFractions) {
    for (int year = -500; year <= 2200; year += 7) {
        if (year == 0) continue;
        for (int month = 1; month <= 12; ++month) {
            for (const long double day : {1.0L, 10.25L, 28.9375L}) {
                const CalendarDate d = CalendarDateFromDayNumber(DayNumberFromDate(year, month, day));
                ASSERT_EQ(d.year, year);
                ASSERT_EQ(d.month, month);
                ASSERT_EQ(d.day + d.fraction, day) << year << "-" << month;
            }
        }
    }
}

// Gregorian dates against ERFA's calendar conversion, a day every 97 days
// from the reform to 2200.
TEST(Calendar, GregorianDatesAgreeWithErfa) {
    for (long double dn = DayNumberFromDate(1582, 10, 15); dn < DayNumberFromDate(2200, 12, 31); dn += 97) {
        int iy, im, id;
        double fd;
        ASSERT_EQ(eraJd2cal(static_cast<double>(dn + 2415020.0L), 0.0, &iy, &im, &id, &fd), 0);
        const CalendarDate d = CalendarDateFromDayNumber(dn);
        ASSERT_EQ(d.year, iy);
        ASSERT_EQ(d.month, im);
        ASSERT_EQ(d.day, id);
        double djm0, djm;
        ASSERT_EQ(eraCal2jd(iy, im, id, &djm0, &djm), 0);
        ASSERT_EQ(DayNumberFromDate(iy, im, id), djm0 + djm - 2415020.0L);
    }
}

TEST(Calendar, DateFromDayNumberFillsTimeState) {
    Program p;
    const CalendarDate d = DateFromDayNumber(p, DayNumberFromDate(1999, 12, 31.5L));
    EXPECT_EQ(p.time.DateDay, 31);
    EXPECT_EQ(p.time.DateMonth, 12);
    EXPECT_EQ(p.time.DateYear, 1999);
    EXPECT_EQ(p.time.DateFraction, 0.5L);
    EXPECT_EQ(d.day, 31);
}

TEST(Calendar, Weekdays) {
    struct Case { std::int16_t year, month, day; const char* name; };
    const Case cases[] = {
        {2000, 1, 1, "Saturday"},  {1900, 1, 1, "Monday"},    {1582, 10, 15, "Friday"},
        {1582, 10, 4, "Thursday"}, {2001, 1, 24, "Wednesday"}, {2024, 7, 5, "Friday"},
        {2019, 3, 31, "Sunday"},   {1, 1, 1, "Saturday"},     {-1, 12, 31, "Friday"},
    };
    for (const Case& c : cases) EXPECT_EQ(WeekdayName(c.day, c.month, c.year), c.name) << c.year;
}

TEST(Calendar, LeapYearsAndMonthLengths) {
    struct Case { std::int16_t year; std::uint8_t month; int length; };
    const Case cases[] = {
        {2000, 2, 29}, {2004, 2, 29}, {1900, 2, 28}, {2001, 2, 28}, {2001, 4, 30}, {2001, 12, 31},
        {2001, 0, 0},  {2001, 13, 0},
    };
    Program p;
    for (const Case& c : cases) {
        p.time.CurrentDateTime.year = c.year;
        EXPECT_EQ(MonthLength(p, c.month), c.length) << c.year << "-" << int(c.month);
    }
    EXPECT_TRUE(IsLeapYear(2000));
    EXPECT_FALSE(IsLeapYear(2100));
}

}  // namespace
}  // namespace hilalix
