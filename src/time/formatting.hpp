// The few forms in which dates, clock times, angles and durations are
// written: month names, and the splitting (with its carries) of a value into
// whole units, minutes and seconds. The writers that put these on the text
// screen, the graphics screen or the printer are in time/ui/writers.hpp; the
// texts of the graphics forms are built here so that any screen can use them.
#pragma once
#include <cstdint>
#include <string>

namespace hilalix {

// Four characters, short names padded with a blank: "Jan ", "June"; empty
// outside 1..12.
std::string MonthScreenName(int month);
// Three letters: "Jan" .. "Dec"; empty outside 1..12.
std::string MonthAbbreviation(int month);

// Whole units, minutes and seconds, all carrying the sign of the value.
struct SexagesimalParts { std::int32_t whole, minutes, seconds; };
// Truncated units and minutes, rounded seconds; 60 seconds carry into the
// minutes and then 60 minutes into the units (23.999999 h -> 24 00 00).
SexagesimalParts SplitSexagesimal(long double v) noexcept;

struct DaysHoursMinutesParts { std::int32_t days, hours, minutes; };
// Truncated days and hours, rounded minutes; 60 minutes carry into the hours
// and then 24 hours into the days.
DaysHoursMinutesParts SplitDaysHoursMinutes(long double days) noexcept;

struct DegreesMinutesParts { std::int32_t degrees, minutes; };
// Truncated degrees, rounded minutes; 60 minutes carry into the degrees.
DegreesMinutesParts SplitDegreesMinutes(long double v) noexcept;

// The one-line texts of the graphics forms:
//   "-0h 30m 00s" (the minus only for a negative value), "1D 00H 00M",
//   "21:30" (the hemisphere letter is drawn after it separately).
std::string SexagesimalText(long double v, char first, char second, char third);
std::string DaysHoursMinutesText(long double days, char first, char second, char third);
std::string DegreesMinutesText(long double v);
// The letter after a degrees-and-minutes text: pos for v > 0, neg otherwise,
// and none (0) when the value shows as 0:00.
char HemisphereLetter(long double v, char pos, char neg) noexcept;

// The calendar date of the graphics form: five blanks, the day, a blank more
// below day 10, a blank, the month abbreviation, a blank and the year.
std::string GraphicsDateText(int day, int month, long long year);

// v in fixed point, right-aligned in width characters with the given
// decimals, cut to at most 12 characters.
std::string FixedPointText(long double v, int width, int decimals);

}  // namespace hilalix
