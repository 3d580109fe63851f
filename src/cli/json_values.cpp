/*
 * Turns reals and day numbers into the rounded numbers and fixed-width texts of the batch output.
 */
#include "cli/json_values.hpp"

#include <cmath>
#include <cstdio>

#include "time/calendar.hpp"
#include "time/formatting.hpp"

namespace hilalix {

double Rounded(long double v, int decimals) {
    // Scales, rounds to a whole number and scales back: 0.125 at 2 places becomes 12.5, then 12,
    // then 0.12.
    const long double scale = std::pow(10.0L, decimals);
    return static_cast<double>(std::nearbyint(v * scale) / scale);
}

std::string ClockText(long double hours) {
    const SexagesimalParts s = SplitSexagesimal(hours);
    char text[64];
    // The sign comes from hours itself, because -0.5 has a whole part of 0 and would otherwise
    // lose it; it prints as -00:30:00.
    std::snprintf(text, sizeof text, "%s%02d:%02d:%02d", hours < 0 ? "-" : "", std::abs(s.whole), std::abs(s.minutes),
                  std::abs(s.seconds));
    return text;
}

std::string DateText(long long year, int month, int day) {
    char text[64];
    std::snprintf(text, sizeof text, "%04lld-%02d-%02d", year, month, day);
    return text;
}

DayNumberText DayNumberTexts(long double dayNumber) {
    const CalendarDate c = CalendarDateFromDayNumber(dayNumber);
    return {DateText(static_cast<long long>(c.year), static_cast<int>(c.month), c.day), ClockText(c.fraction * 24.0L)};
}

}  // namespace hilalix
