// Drawing one page of the trizonal calendar: as a text table, or on the
// flat world map with the three zones ringed and the dates beneath.
#pragma once

#include "hijri/hijri_calendar.hpp"

namespace hilalix {

struct Program;

// The whole text screen: heading, the twelve rows, footer and key bar.
void DrawTrizonalCalendarText(Program& p, const TrizonalCalendarPage& page);

// The whole graphics screen (mapType 3 in force): map, titles, the zones'
// ellipses and labels, the twelve rows and the key bar.
void DrawTrizonalCalendarMap(Program& p, const TrizonalCalendarPage& page);

}  // namespace hilalix
