#include "time/calendar.hpp"

#include <cmath>

#include "common/numerics.hpp"
#include "state/program.hpp"

namespace hilalix {
namespace {

bool IsGregorianDate(std::int16_t year, std::int16_t month, long double day) noexcept {
    if (year != 1582) return year > 1582;
    if (month != 10) return month > 10;
    return day >= 15.0L;
}

// The day as the 6-byte format holds it. Whole days and short binary
// fractions (.5, .25) are held exactly, so they skip the costly rounding.
long double StoredDay(long double day) noexcept {
    const long double scaled = day * 65536.0L;
    if (std::fabs(day) < 32768.0L && scaled == TruncInt(scaled)) return day;
    return RoundToReal6(day);
}

}  // namespace

long double DayNumberFromDate(std::int16_t year, std::int16_t month, long double day) noexcept {
    const long double d = StoredDay(day);
    long double y = year;
    if (y < 1.0L) y += 1.0L;  // no year 0: -1 is the astronomical year 0
    long double m = month;
    if (month < 3) {
        m = month + 12;
        y -= 1.0L;
    }
    long double b = 0.0L;
    if (IsGregorianDate(year, month, d)) {
        const long double a = TruncInt(y / 100.0L);
        b = 2.0L - a + TruncInt(a / 4.0L);
    }
    const long double k = (y >= 0.0L ? TruncInt(365.25L * y) : TruncInt(365.25L * y - 0.75L)) - 694025.0L;
    const long double e = TruncInt(30.6001L * (m + 1.0L));
    return b + k + e + d - 0.5L;
}

CalendarDate CalendarDateFromDayNumber(long double dn) noexcept {
    const long double x = dn + 0.5L;
    long double z = FloorInt(x);
    long double f = x - z;
    if (f == 1.0L) {  // FloorInt of a negative whole number is one too low
        f = 0.0L;
        z += 1.0L;
    }
    long double a = z;
    if (z > -115860.0L) {
        const long double alpha = FloorInt(z / 36524.25L + 0.99835726L) + 14.0L;
        a = z + 1.0L + alpha - FloorInt(alpha / 4.0L);
    }
    const long double k = FloorInt(a / 365.25L + 0.802601L);
    const long double l = FloorInt(365.25L * k + 0.750001L);
    const long double g = a - l + 416.0L;
    const long double e = FloorInt(g / 30.6001L);

    CalendarDate date;
    date.month = e - 1.0L;
    const long double dayWithFraction = g - FloorInt(30.6001L * e) + f;
    date.fraction = dayWithFraction - FloorInt(dayWithFraction);
    date.day = static_cast<std::int16_t>(FloorInt(dayWithFraction));
    date.year = k + 1899.0L;
    if (e > 13.5L) {
        date.month = e - 13.0L;
        if (date.month < 2.5L) date.year = k + 1900.0L;
    }
    if (date.year < 1.0L) date.year -= 1.0L;
    return date;
}

CalendarDate DateFromDayNumber(Program& p, long double dn) noexcept {
    const CalendarDate date = CalendarDateFromDayNumber(dn);
    p.time.DateDay = date.day;
    p.time.DateFraction = date.fraction;
    p.time.DateMonth = date.month;
    p.time.DateYear = date.year;
    return date;
}

namespace {
constexpr const char* kWeekdayNames[7] = {"Saturday", "Sunday",   "Monday", "Tuesday",
                                          "Wednesday", "Thursday", "Friday"};
}  // namespace

int WeekdayIndex(std::int16_t day, std::int16_t month, std::int16_t year) noexcept {
    const long double jd = DayNumberFromDate(year, month, day) + 2415020.0L;
    const long long n = static_cast<long long>(TruncInt(jd)) + 3;
    return static_cast<int>(((n % 7) + 7) % 7);
}

std::string WeekdayName(std::int16_t day, std::int16_t month, std::int16_t year) {
    return kWeekdayNames[WeekdayIndex(day, month, year)];
}

int WeekdayIndexOfName(const std::string& name) noexcept {
    for (int i = 0; i < 7; ++i) {
        if (name == kWeekdayNames[i]) return i;
    }
    return -1;
}

bool IsLeapYear(std::int16_t year) noexcept {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int MonthLengthInYear(std::int16_t year, std::uint8_t month) noexcept {
    switch (month) {
        case 4: case 6: case 9: case 11: return 30;
        case 1: case 3: case 5: case 7: case 8: case 10: case 12: return 31;
        case 2: return IsLeapYear(year) ? 29 : 28;
        default: return 0;
    }
}

int MonthLength(const Program& p, std::uint8_t month) noexcept {
    return MonthLengthInYear(p.time.CurrentDateTime.year, month);
}

}  // namespace hilalix
