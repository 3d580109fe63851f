// The Moon close-up on the graphics screen: the lit disc, the crater outlines
// and names, the orientation marks and the selenographic grid, and the
// figures around them.
#pragma once

namespace hilalix {

struct Program;
struct MoonCloseUpPage;

// The whole picture of one instant on the cleared screen, without the key bar.
void DrawMoonCloseUp(Program& p, const MoonCloseUpPage& page);

// The craters of moonface.dat in black on a disc of radius R at (cx, cy),
// the picture turned by rot (radians), and their names when ShowCraterNames
// is 1. Without the file: "Crater database not found..." for 2 seconds.
void PlotCraters(Program& p, int cx, int cy, int R, long double rot);

// The celestial (light green) and rotational (light red) north-south marks
// at the position angles q and q - P, the grid and the legend.
void DrawMoonOrientation(Program& p, int R, int cx, int cy, long double q, long double P);

}  // namespace hilalix
