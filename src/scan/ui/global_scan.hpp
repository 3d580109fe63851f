// Main-menu choice 5: where on Earth can the new crescent first be seen?
// The date entry, the conjunction screen and start-day choice, the search
// drawn on the world map as it goes, the sighting panel and the map view.
#pragma once

namespace hilalix {

struct Program;
class ScanFileWriter;

// The whole screen; returns to the main menu with graphics closed and the
// user's place, time mode, summer time, height and sunset kind as they were.
void RunGlobalScan(Program& p);

// (SuggestStartDay and the search itself are in scan/global_search.hpp.)

// The conjunction screen, the start-day choice and the search passes,
// writing the visible points to file (sets AbortFlag on ESC at the choice or
// when graphics cannot start).
void SearchVisibleCrescent(Program& p, ScanFileWriter& file);

}  // namespace hilalix
