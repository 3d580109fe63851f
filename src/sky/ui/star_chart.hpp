// The star chart: declination -50 to +50 degrees against the full 24 hours
// of right ascension, with the catalogue and bright stars, the constellation
// figures and names, the ecliptic, and the Moon, the Sun and the planets of
// the chosen instant. Keys step the time and switch the layers.
#pragma once

namespace hilalix {

struct Program;

// The main-menu choice: place, date and time, faintest magnitude, then the
// chart until SPACE or ESC.
void ShowStarChart(Program& p);

// The chart and its keys; returns when the user leaves, or at once (after
// the message) when STARDATA.DAT is missing.
void DrawStarChart(Program& p);

// One complete picture of the chart for the entered instant; false when
// STARDATA.DAT is missing (after showing the message for 5 seconds).
bool DrawStarChartPicture(Program& p);

}  // namespace hilalix
