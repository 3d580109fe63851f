#include "time/delta_t.hpp"

#include <array>

#include "time/calendar.hpp"

namespace hilalix {
namespace {

// Seconds, one value a year from 1620.
constexpr std::array<long double, 180> kTable1620 = {
    124, 119, 115, 111, 106, 102, 98, 94, 91, 88,           // 1620
    85, 82, 79, 76, 74, 72, 70, 67, 65, 63,                 // 1630
    62, 60, 58, 56, 55, 54, 53, 52, 50, 49,                 // 1640
    48, 47, 46, 45, 44, 43, 42, 41, 40, 38,                 // 1650
    37, 36, 35, 34, 33, 32, 31, 29, 28, 27,                 // 1660
    26, 25, 24, 23, 22, 21, 20, 19, 18, 17,                 // 1670
    16, 15, 14, 13.5L, 13, 12.5L, 12, 11.5L, 11, 10.5L,     // 1680
    10, 9.5L, 9, 9, 9, 9, 9, 9, 9, 9,                       // 1690
    9, 9, 9, 9, 9, 9, 9, 9.5L, 10, 10,                      // 1700
    10, 10, 10, 10, 10, 10, 10, 10.5L, 11, 11,              // 1710
    11, 11, 11, 11, 11, 11, 11, 11, 11, 11,                 // 1720
    11, 11, 11, 11.5L, 12, 12, 12, 12, 12, 12,              // 1730
    12, 12, 12, 12.5L, 13, 13, 13, 13, 13, 13,              // 1740
    13, 13.5L, 14, 14, 14, 14, 14, 14.5L, 15, 15,           // 1750
    15, 15, 15, 15, 15, 15.5L, 16, 16, 16, 16,              // 1760
    16, 16, 16, 16, 16, 16.5L, 17, 17, 17, 17,              // 1770
    17, 17, 17, 17, 17, 17, 17, 17, 17, 17,                 // 1780
    17, 16.5L, 16, 16, 16, 15.5L, 15, 14.5L, 14, 14,        // 1790
};

// Seconds, one value a year from 1988.
constexpr std::array<long double, 23> kTable1988 = {
    56.05L, 56.54L, 57.18L, 57.91L, 58.69L, 59.53L, 60.35L, 61.18L, 61.95L, 62.53L,  // 1988
    63.52L, 64.55L, 65.53L, 66.5L,  67.5L,  68.5L,  69.5L,  70.75L, 71.75L, 72.75L,  // 1998
    73.75L, 74.75L, 75.0L,                                                          // 2008
};

long double Polynomial(const long double* c, int n, long double t) noexcept {
    long double r = 0.0L;
    for (int i = n - 1; i >= 0; --i) r = r * t + c[i];
    return r;
}

}  // namespace

Real6 DeltaT(std::int16_t year, std::int16_t month, std::int16_t day) noexcept {
    if (year < 1620) {
        const long double t = (DayNumberFromDate(year, month, day) - DayNumberFromDate(2000, 1, 1.0L)) / 36525.0L;
        const long double seconds = year < 948 ? 2715.6L + 573.36L * t + 46.5L * t * t
                                               : 50.6L + 67.5L * t + 22.5L * t * t;
        return seconds / 3600.0L;
    }
    if (year <= 1799) return kTable1620[year - 1620] / 3600.0L;
    if (year <= 1987) {
        const long double t = (DayNumberFromDate(year, month, day) - DayNumberFromDate(1900, 1, 1.0L)) / 36525.0L;
        static constexpr long double k1800[] = {-0.000009L, 0.003844L,  0.083563L,  0.865736L,
                                                4.867575L,  15.845535L, 31.332267L, 38.291999L,
                                                28.316289L, 11.636204L, 2.043794L};
        static constexpr long double k1900[] = {-0.00002L, 0.000297L,  0.025184L,  -0.181133L,
                                                0.553040L, -0.861938L, 0.677066L, -0.212591L};
        const long double days = year <= 1899 ? Polynomial(k1800, 11, t) : Polynomial(k1900, 8, t);
        return days * 24.0L;
    }
    if (year <= 2010) return kTable1988[year - 1988] / 3600.0L;
    return 75.0L / 3600.0L;
}

Real6 DeltaTOfDayNumber(long double dn) noexcept {
    const CalendarDate d = CalendarDateFromDayNumber(dn);
    return DeltaT(static_cast<std::int16_t>(d.year), static_cast<std::int16_t>(d.month), d.day);
}

}  // namespace hilalix
