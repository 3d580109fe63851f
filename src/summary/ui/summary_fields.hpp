// The small layout helpers the summary pages share: labels, decimal and
// sexagesimal fields in their fixed columns, and the display-clock suffixes.
#pragma once
#include <string>
#include <string_view>

namespace hilalix {

struct Program;

// Fixed-point text of v with at least `width` characters and `decimals` decimals.
std::string FixedText(long double v, int width, int decimals);

// Cursor to a column of the current row of the current window.
void GoToColumn(Program& p, int column);
void WriteIn(Program& p, int color, std::string_view text);

// Unit letters of the sexagesimal writers.
inline constexpr char kAngleUnits[] = "dms";
inline constexpr char kTimeUnits[] = "hms";
inline constexpr char kAgeUnits[] = "DHM";

// A sexagesimal value at the cursor (yellow, as the writers do).
void WriteSexagesimalAt(Program& p, int column, long double v, const char* units);

// Left field of a band line: white label at column 1, light-grey decimal with
// its point in column 17, sexagesimal value from column 23.
void WriteLeftField(Program& p, int row, std::string_view label, long double v, const char* units);
// Right field: label at column 40, point in column 55, sexagesimal from column 61.
void WriteRightField(Program& p, int row, std::string_view label, long double v, const char* units);

// "*" at starColumn when summer time is shown, "UT" or "LT" right after it.
void WriteClockSuffix(Program& p, int starColumn, bool summerTime, bool universalMode);

}  // namespace hilalix
