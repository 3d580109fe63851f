// The predicted Hijri calendar: a month begins at sunset on the first evening
// after the conjunction on which the chosen visibility criterion sees the
// crescent at the current place (at most four evenings are examined).
#pragma once
#include <cstdint>
#include <string>

namespace hilalix {

struct Program;

// Mean synodic month used for the lunation count, days.
inline constexpr long double kHijriSynodicMonth = 29.5305895L;
// Islamic lunation of the conjunction of 1923 January 17 (astronomical lunation 1) less 1.
inline constexpr long double kAstronomicalLunationOffset = 16085.0L;

struct HijriMonth {
    std::string name;      // at most 15 characters
    std::int32_t year = 0; // AH
};

// Month name and Hijri year of an Islamic lunation number (1 = Muharram 1 AH).
HijriMonth HijriMonthOf(long double lunation);

// Islamic lunation of the month whose conjunction fell on the date of day
// number c0 (0 h): lunations since 622 July 14, plus 1.
long double IslamicLunationOf(long double c0) noexcept;

// Days since sunset on 622 July 15 (Julian), counted so that the Hijri day
// beginning at that sunset is 1; dn is the day number of 0 h of a civil date.
long double HijriDayNumber(long double dn) noexcept;

// Lunations since the conjunction of 1923 January 17 (which is 1).
constexpr long double AstronomicalLunation(long double islamicLunation) noexcept {
    return islamicLunation - kAstronomicalLunationOffset;
}

// Finds the Hijri month containing the civil date of day number d (0 h) and
// fills p.hijri. Leaves the current day number, date fields, conjunction,
// sunset kind and summer-time state as they were; the rise/set and criterion
// results of the last evening examined stay as the search left them.
void FindHijriMonthStart(Program& p, long double d);

}  // namespace hilalix
