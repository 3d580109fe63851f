#include "hijri/tabular_calendar.hpp"

#include <cmath>

namespace hilalix {
namespace {

// Whole days of the floor division a / b for b > 0, whatever the sign of a.
long long FloorDiv(long long a, long long b) noexcept { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// Days from the epoch to 1 Muharram of the year: 354 a year and one for each
// leap year before it (the leap years are those with (11 y + 14) mod 30 < 11).
long long DaysBeforeYear(long long y) noexcept { return 354 * (y - 1) + FloorDiv(11 * y + 3, 30); }

// Days from 1 Muharram to the first of the month: 30 and 29 in turn.
long long DaysBeforeMonth(int month) noexcept { return 29LL * (month - 1) + month / 2; }

}  // namespace

bool TabularLeapYear(int yearAh) noexcept {
    long long r = (11LL * yearAh + 14) % 30;
    if (r < 0) r += 30;
    return r < 11;
}

int TabularMonthDays(int yearAh, int month) noexcept {
    if (month == 12) return TabularLeapYear(yearAh) ? 30 : 29;
    return month % 2 == 1 ? 30 : 29;
}

long double TabularMonthStart(int yearAh, int month) noexcept {
    return kTabularEpochDayNumber + static_cast<long double>(DaysBeforeYear(yearAh) + DaysBeforeMonth(month));
}

HijriDate TabularDateOf(long double dayNumber) noexcept {
    const long long days = static_cast<long long>(std::floor(dayNumber - kTabularEpochDayNumber + 0.5L));
    // 10631 days in 30 years: a first guess, then the year that holds the day.
    long long y = FloorDiv(30 * days + 10646, 10631);
    while (DaysBeforeYear(y) > days) --y;
    while (DaysBeforeYear(y + 1) <= days) ++y;
    const long long inYear = days - DaysBeforeYear(y);
    int month = 1;
    while (month < 12 && DaysBeforeMonth(month + 1) <= inYear) ++month;
    return {static_cast<int>(y), month, static_cast<int>(inYear - DaysBeforeMonth(month)) + 1};
}

}  // namespace hilalix
