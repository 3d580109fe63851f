// How the batch output writes values: reals rounded to a fixed number of
// decimals (so the output is stable and readable), dates as YYYY-MM-DD and
// times of day as HH:MM:SS split exactly as the screens split them.
#pragma once
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

namespace hilalix {

using Json = nlohmann::ordered_json;

// v rounded half to even at `decimals` places.
double Rounded(long double v, int decimals = 6);
// "HH:MM:SS" of decimal hours (truncated hours and minutes, rounded
// seconds, with the carries of the screens); a minus sign before a negative value.
std::string ClockText(long double hours);
// "YYYY-MM-DD"; years below 1000 with leading zeros.
std::string DateText(long long year, int month, int day);

// The calendar date and the time of day of a day number (JD - 2415020),
// on whatever time scale the day number is.
struct DayNumberText {
    std::string date, time;
};
DayNumberText DayNumberTexts(long double dayNumber);

}  // namespace hilalix
