// What the star chart and the local sky share: the entry before the chart,
// the messages about the star files, the text settings and the planets' marks.
#pragma once
#include <string_view>

#include "sky/chart_texts.hpp"

namespace hilalix {

struct Program;
class Graphics;

// Clears the text screen, asks for the place, the date and time and the
// faintest magnitude, converts the entered time and starts graphics. False
// (nothing to draw) after ESC or when graphics could not start.
bool EnterSkyChart(Program& p);

// "The STARDATA.DAT file is missing from directory" at the current
// graphics position, for 5 seconds.
void ShowStarDataMissing(Program& p);

// Each damage line of the star files in the bottom strip for 2 seconds;
// nothing when they are sound.
void ShowStarFileDamage(Program& p);

// The default font, horizontal, size 1, left and top justified.
void PlainText(Graphics& g);

// A bar filled with the background colour.
void ClearBar(Graphics& g, int x1, int y1, int x2, int y2);

// "Plotting in progress, please wait..." in light grey in the strip
// (0, GetMaxY - 10)-(right, GetMaxY), cleared first; the viewport is left there.
void ShowPlottingStrip(Graphics& g, int right);

// The entered instant and the settings the chart texts show; the clock time
// is remembered for the next entry first.
ChartTextInputs ChartTextInputsOf(Program& p);

// A planet's letter ("Me", "V", "M", "J", "S", "U", "N", "P"; "" for the
// Earth) and colour (its number, cyan for Mercury).
std::string_view PlanetLetter(int planet);
int PlanetColour(int planet);

// A planet's circle of radius 3 with its letter at the same point.
void DrawPlanetMark(Program& p, int planet, int x, int y);

}  // namespace hilalix
