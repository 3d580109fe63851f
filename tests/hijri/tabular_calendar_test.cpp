// The arithmetical calendar against ICU's islamic-civil calendar, which
// counts from the same civil epoch with the same leap years.
#include "hijri/tabular_calendar.hpp"

#include <gtest/gtest.h>

#include "hijri/icu_hijri.hpp"
#include "time/calendar.hpp"

namespace hilalix {
namespace {

TEST(TabularCalendar, EpochAndLeapYears) {
    EXPECT_EQ(TabularMonthStart(1, 1), DayNumberFromDate(622, 7, 16.0L));  // Julian
    const int leap[] = {2, 5, 7, 10, 13, 16, 18, 21, 24, 26, 29};
    for (int y = 1; y <= 30; ++y) {
        bool expected = false;
        for (int l : leap) expected = expected || l == y;
        EXPECT_EQ(TabularLeapYear(y), expected) << y;
        EXPECT_EQ(TabularLeapYear(y + 1410), expected) << y + 1410;  // every 30 years alike
    }
}

TEST(TabularCalendar, MonthStartsAgreeWithIcuIslamicCivilFrom1356To1500) {
    for (int y = 1356; y <= 1500; ++y)
        for (int m = 1; m <= 12; ++m) {
            const long double start = TabularMonthStart(y, m);
            ASSERT_EQ(start, test::IcuMonthStart("islamic-civil", y, m)) << y << "/" << m;
            const int days = TabularMonthDays(y, m);
            const long double next = m == 12 ? TabularMonthStart(y + 1, 1) : TabularMonthStart(y, m + 1);
            EXPECT_EQ(next - start, days) << y << "/" << m;
        }
}

TEST(TabularCalendar, DateOfADayInvertsTheMonthStarts) {
    for (int y : {1, 2, 30, 31, 1356, 1445, 1446, 1500})
        for (int m = 1; m <= 12; ++m) {
            const long double start = TabularMonthStart(y, m);
            const HijriDate first = TabularDateOf(start);
            EXPECT_EQ(first.year, y);
            EXPECT_EQ(first.month, m);
            EXPECT_EQ(first.day, 1);
            const HijriDate last = TabularDateOf(start + TabularMonthDays(y, m) - 1);
            EXPECT_EQ(last.month, m);
            EXPECT_EQ(last.day, TabularMonthDays(y, m));
        }
}

}  // namespace
}  // namespace hilalix
