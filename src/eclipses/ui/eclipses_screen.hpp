// Main-menu choice 8: the solar and lunar eclipses of a year on one text screen.
#pragma once

#include "eclipses/eclipses_of_year.hpp"

namespace hilalix {

struct Program;

// Asks for the year (500 to 2100, proposing the year of CurrentDateTime,
// which keeps the answer), lists its eclipses and waits: ENTER asks for
// another year, SPACE or ESC clears the screen and returns. ESC at the year
// question keeps the proposed year and sets AbortFlag.
void ShowEclipsesOfYear(Program& p);

// The list screen: frame, year, both lists, credit line and key bar.
void DrawEclipsesOfYear(Program& p, const EclipsesOfYear& eclipses);

}  // namespace hilalix
