// Writers of dates, clock times, angles and durations. Text forms write at the
// cursor of the current window of the text screen; graphics forms ("G", or
// date mode 3) draw one text at pixel (x, y) in the current graphics colour;
// printer forms send the same characters as the text form to the printer.
#pragma once
#include <cstdint>

#include "time/calendar.hpp"
#include "time/formatting.hpp"

namespace hilalix {

struct Program;

// The four-character name at the cursor; a month above 12 loses 12 first;
// anything else outside 1..12 writes nothing.
void WriteMonthName(Program& p, std::uint8_t month);
// The same name on the printer; outside 1..12 nothing.
void PrintMonthName(Program& p, std::uint8_t month);

// Whole units, minutes and seconds with their letters ("h","m","s" or
// "d","m","s"). Text form ('T', yellow, white afterwards): the units start at
// the cursor column c0 (a minus sign stands in the column before), the
// minutes at c0 + 5, the seconds at c0 + 9. Other modes write nothing.
void WriteSexagesimal(Program& p, long double v, char first, char second, char third, char mode,
                      int x = 0, int y = 0);

// Days, hours and minutes of a value in days, laid out like WriteSexagesimal
// (hours and minutes without a leading zero in the text form).
void WriteDaysHoursMinutes(Program& p, long double days, char first, char second, char third, char mode,
                           int x = 0, int y = 0);

// Whole units ":" minutes and a letter (pos for v > 0, neg otherwise, none
// for 0:00). Pass blanks as letters for an hours-and-minutes time. The text
// form changes no colour.
void WriteDegreesMinutes(Program& p, long double v, char pos, char neg, char mode, int x = 0, int y = 0);

// v in fixed point (width, decimals) with its decimal point in column
// column - 1 of the current row. The usual call is (v, 8, 3, 18).
void WriteAlignedReal(Program& p, long double v, int width, int decimals, int column);

// Computes the date of dn into p.time like the core DateFromDayNumber, then
// shows it by mode: 0 nothing, 1 text screen in yellow ("5  July 2024"),
// 2 printer (the same characters), 3 graphics at (x, y) ("     5  Jul 2024").
CalendarDate DateFromDayNumber(Program& p, long double dn, std::uint8_t mode, int x = 0, int y = 0);

}  // namespace hilalix
