// What the local and the trizonal calendar screens share: the framed black
// text page, its footer with the criterion and key bar, the key wait and the
// putting back of the date when the user leaves.
#pragma once
#include <string>
#include <string_view>

#include "common/date_time.hpp"

namespace hilalix {

struct Program;

// Whole screen black and cleared, the frame of the summary screen, then the
// window from column 2 to 80 with the cursor at its top left.
void DrawCalendarTextFrame(Program& p);

// From the cursor on: the note on the dates, the criterion, "Data from " and
// the credit line at column 37 of row 24 and the key bar at its start (with
// [R]ules for the year's table by every rule when rulesKey).
void DrawCalendarTextFooter(Program& p, bool rulesKey = true);

// Reads keys until ESC, SPACE or a letter of `letters` (upper case; case is
// ignored) and returns it. Extended keys are ignored.
char ReadCalendarKey(Program& p, std::string_view letters);

// Puts the date (year, month, day) of `saved` back as the current date and
// refreshes TodayDateTime and the displayed time from it. MidnightDayNumber
// is left as it is.
void RestoreCalendarDate(Program& p, const DateTime& saved);

// A value rounded to a whole number, as the tables show lunation and day numbers.
std::string WholeNumberText(long double v);

}  // namespace hilalix
