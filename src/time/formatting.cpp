#include "time/formatting.hpp"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "common/numerics.hpp"

namespace hilalix {
namespace {

constexpr std::array<const char*, 12> kScreenNames = {"Jan ", "Feb ", "Mar ", "Apr ", "May ", "June",
                                                      "July", "Aug ", "Sep ", "Oct ", "Nov ", "Dec "};
constexpr std::array<const char*, 12> kAbbreviations = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

std::int32_t Rounded(long double x) noexcept { return TruncInt(std::nearbyint(x)); }

// A rounded lower unit that reached a whole higher one (plus or minus
// `base`) moves into it; true when it did.
bool CarryWhole(std::int32_t& lower, std::int32_t& higher, std::int32_t base) noexcept {
    if (std::abs(lower) != base) return false;
    higher += lower / base;
    lower = 0;
    return true;
}

std::string TwoDigits(std::int32_t n) {
    n = std::abs(n);
    return (n < 10 ? "0" : "") + std::to_string(n);
}

}  // namespace

std::string MonthScreenName(int month) {
    return month >= 1 && month <= 12 ? kScreenNames[month - 1] : "";
}

std::string MonthAbbreviation(int month) {
    return month >= 1 && month <= 12 ? kAbbreviations[month - 1] : "";
}

SexagesimalParts SplitSexagesimal(long double v) noexcept {
    SexagesimalParts r;
    r.whole = TruncInt(v);
    r.minutes = TruncInt((v - r.whole) * 60.0L);
    r.seconds = Rounded((v - r.whole - r.minutes / 60.0L) * 3600.0L);
    if (CarryWhole(r.seconds, r.minutes, 60)) CarryWhole(r.minutes, r.whole, 60);
    return r;
}

DaysHoursMinutesParts SplitDaysHoursMinutes(long double days) noexcept {
    DaysHoursMinutesParts r;
    r.days = TruncInt(days);
    r.hours = TruncInt((days - r.days) * 24.0L);
    r.minutes = Rounded((days - r.days - r.hours / 24.0L) * 1440.0L);
    if (CarryWhole(r.minutes, r.hours, 60)) CarryWhole(r.hours, r.days, 24);
    return r;
}

DegreesMinutesParts SplitDegreesMinutes(long double v) noexcept {
    DegreesMinutesParts r;
    r.degrees = TruncInt(v);
    r.minutes = Rounded((v - r.degrees) * 60.0L);
    CarryWhole(r.minutes, r.degrees, 60);
    return r;
}

std::string SexagesimalText(long double v, char first, char second, char third) {
    const SexagesimalParts s = SplitSexagesimal(v);
    return std::string(v < 0 ? "-" : "") + std::to_string(std::abs(s.whole)) + first + " " + TwoDigits(s.minutes) +
           second + " " + TwoDigits(s.seconds) + third;
}

std::string DaysHoursMinutesText(long double days, char first, char second, char third) {
    const DaysHoursMinutesParts d = SplitDaysHoursMinutes(days);
    return std::string(days < 0 ? "-" : "") + std::to_string(std::abs(d.days)) + first + " " + TwoDigits(d.hours) +
           second + " " + TwoDigits(d.minutes) + third;
}

std::string DegreesMinutesText(long double v) {
    const DegreesMinutesParts d = SplitDegreesMinutes(v);
    return std::to_string(std::abs(d.degrees)) + ":" + TwoDigits(d.minutes);
}

char HemisphereLetter(long double v, char pos, char neg) noexcept {
    const DegreesMinutesParts d = SplitDegreesMinutes(v);
    if (d.degrees == 0 && d.minutes == 0) return 0;
    return v > 0 ? pos : neg;
}

std::string GraphicsDateText(int day, int month, long long year) {
    return "     " + std::to_string(day) + (day < 10 ? " " : "") + " " + MonthAbbreviation(month) + " " +
           std::to_string(year);
}

std::string FixedPointText(long double v, int width, int decimals) {
    char buffer[128];
    if (width < 0) width = 0;
    if (width > 60) width = 60;
    if (decimals < 0) decimals = 0;
    if (decimals > 30) decimals = 30;
    std::snprintf(buffer, sizeof buffer, "%*.*Lf", width, decimals, v);
    return std::string(buffer).substr(0, 12);
}

}  // namespace hilalix
