#include "hijri/hijri_month.hpp"

#include <cmath>

#include "common/numerics.hpp"
#include "time/calendar.hpp"

namespace hilalix {
namespace {

constexpr const char* kMonthNames[12] = {
    "Zul-Hijja",    "Muharram", "Safar",  "Rabi Al-Awal", "Rabi Al-Thani", "Jumad Al-Ula",
    "Jumad Al-Thani", "Rajab",  "Shaban", "Ramadhan",     "Shawwal",       "Zul-Qida",
};

// Julian day of 0 h of 622 July 15 (Julian calendar), the civil date on whose
// evening the first Hijri day began.
constexpr long double kHijriDayZeroJd = 1948438.5L;
constexpr long double kJulianDayOffset = 2415020.0L;

}  // namespace

HijriMonth HijriMonthOf(long double lunation) {
    const long double n = std::nearbyint(lunation);
    long double m = std::fmod(n, 12.0L);
    if (m < 0) m += 12.0L;
    HijriMonth result;
    result.name = kMonthNames[static_cast<int>(m)];
    result.year = FloorInt((n - 1.0L) / 12.0L) + 1;
    return result;
}

long double IslamicLunationOf(long double c0) noexcept {
    return (c0 - DayNumberFromDate(622, 7, 14.0L)) / kHijriSynodicMonth + 1.0L;
}

long double HijriDayNumber(long double dn) noexcept {
    return dn + kJulianDayOffset - kHijriDayZeroJd + 1.0L;
}

}  // namespace hilalix
