// Page 4 of the Moon data summary: the Hijri date of the current day.
#pragma once

#include "hijri/hijri_page.hpp"

namespace hilalix {

struct Program;

// Draws the page-4 band (rows 7 to 13 and "4 of 4" over the rule of row 6);
// the summary adds its key bar.
void ShowHijriPage(Program& p, const HijriPage& page);

}  // namespace hilalix
