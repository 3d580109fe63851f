// The arithmetical (tabular) Hijri calendar: months of 30 and 29 days in
// turn, the twelfth of 30 days in leap years, which are the years 2, 5, 7,
// 10, 13, 16, 18, 21, 24, 26 and 29 of every 30; 1 Muharram 1 AH is the
// civil epoch, 622 July 16 (Julian).
#pragma once

namespace hilalix {

// Day number of 0 h of 1 Muharram 1 AH, 622 July 16 (Julian): JD 1948439.5.
inline constexpr long double kTabularEpochDayNumber = 1948439.5L - 2415020.0L;

struct HijriDate {
    int year = 0;   // AH
    int month = 0;  // 1 Muharram .. 12 Zul-Hijja
    int day = 0;
};

bool TabularLeapYear(int yearAh) noexcept;
// 29 or 30.
int TabularMonthDays(int yearAh, int month) noexcept;
// Day number of 0 h of the first day of a month (any year, month 1..12).
long double TabularMonthStart(int yearAh, int month) noexcept;
// The tabular date of the civil day whose 0 h is dayNumber.
HijriDate TabularDateOf(long double dayNumber) noexcept;

}  // namespace hilalix
