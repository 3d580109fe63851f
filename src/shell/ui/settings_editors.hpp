// The two settings editors of the options menu. Each shows a summary of its
// settings; D restores their defaults, ESC leaves, SPACE walks through one
// question screen per setting. Answers take effect at once; the editor ends
// with the save question. ESC at a question ends the editor without saving.
#pragma once
#include <string>
#include <string_view>

namespace hilalix {

struct Program;

// Default place, time mode, summer-time rule, monitor type, scan map type.
void EditBasicSettings(Program& p);
// Criterion and its parameters, scan grid, topocentric, refraction,
// apparent or geometric sunset, air temperature and pressure.
void EditAdvancedSettings(Program& p);

// ---- Summer-time rule wording ------------------------------------------------

// "last ", "first ", "second ", "third ", "fourth " for 0..4; empty otherwise.
std::string_view OccurrenceWord(int n) noexcept;
void WriteOccurrenceWord(Program& p, int n);

// 0 for "Day" (a specific date), 1..7 for "Sunday".."Saturday", 0 for any other text.
int WeekdayNumber(std::string_view text) noexcept;
// The inverse: 0 gives "Day", 1..7 the weekday names; other n leave `text` as it is.
void WeekdayText(int n, std::string& text);

// The start (or end) rule: "second Sunday of month 3" or "Day 27 of month 10";
// the rule in yellow, " of month " in `ofMonthColor`.
void WriteSummerRule(Program& p, bool start, int ofMonthColor);

}  // namespace hilalix
