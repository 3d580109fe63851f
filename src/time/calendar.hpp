// Civil dates of the Julian and Gregorian calendars and the continuous day
// count the astronomy runs on: DayNumber = days since 1900 January 0.5
// (Julian Day - 2415020); 0h of a date has the fraction .5. Years are as the
// user enters them, with no year 0: -1 is 1 BC.
#pragma once
#include <cstdint>
#include <string>

#include "common/real6.hpp"

namespace hilalix {

struct Program;

// First Gregorian day, 1582 October 15 at 0h.
inline constexpr long double kGregorianStartDayNumber = -115859.5L;

// The day may carry a fraction (1.25 is 6h on the 1st); day 0 is the last day
// of the previous month. Dates before 1582 October 15 are Julian. The day is
// a 6-byte real: it is rounded to that format first.
long double DayNumberFromDate(std::int16_t year, std::int16_t month, long double day) noexcept;

struct CalendarDate {
    std::int16_t day = 0;       // day of the month
    long double fraction = 0;   // of the day, 0 <= fraction < 1
    long double month = 0;      // holds an integer 1..12
    long double year = 0;       // holds an integer, never 0 (-1 is 1 BC)
};

// The calendar date of a day number, without touching any state.
CalendarDate CalendarDateFromDayNumber(long double dn) noexcept;

// Computes the date of dn into p.time (DateDay, DateFraction, DateMonth,
// DateYear) and returns it. The forms that also show the date are in
// time/ui/writers.hpp.
CalendarDate DateFromDayNumber(Program& p, long double dn) noexcept;

// "Saturday" .. "Friday" for a date.
std::string WeekdayName(std::int16_t day, std::int16_t month, std::int16_t year);
// The same as a number: 0 Saturday, 1 Sunday .. 6 Friday.
int WeekdayIndex(std::int16_t day, std::int16_t month, std::int16_t year) noexcept;
// The number of a weekday name ("Saturday" 0 .. "Friday" 6), -1 for any other text.
int WeekdayIndexOfName(const std::string& name) noexcept;

// The Gregorian rule, used for every year.
bool IsLeapYear(std::int16_t year) noexcept;

// Days of a month (28..31) in the year of p.time.CurrentDateTime; 0 for a
// month outside 1..12.
int MonthLength(const Program& p, std::uint8_t month) noexcept;
int MonthLengthInYear(std::int16_t year, std::uint8_t month) noexcept;

}  // namespace hilalix
