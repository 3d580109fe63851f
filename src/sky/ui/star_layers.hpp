// The star layers both sky charts draw: a star's symbol, the named bright
// stars with their labels, and the constellation figures with their names,
// in any of the three projections.
#pragma once
#include <cstdint>
#include <string>

#include "sky/chart_projection.hpp"

namespace hilalix {

struct Program;

// Sets the pixels of a star's symbol (graded by magnitude; the marker '-'
// asks for the spikes) around (x, y) in the colour.
void DrawStarSymbol(Program& p, int x, int y, long double magnitude, char marker, int colour);

// The bright stars of BRIGHTST.DAT in white with the first labelLength
// letters of their names (0: none), precessed to the chart date of
// p.sky.precession's second epoch, which this sets from CurrentDateTime.
// Nothing when the file is missing.
void PlotBrightStars(Program& p, const ChartFrame& frame, const SkyView& view, std::uint8_t labelLength);

// The figure's pen between steps: its last point and the abbreviation that
// pen 9 writes.
struct ConstellationPen {
    long double lastRightAscension = 0;  // hours
    long double lastDeclination = 0;     // degrees
    std::string abbreviation;
};

// One step of a figure at ra (hours), dec (degrees): pen 1 moves (a dot),
// 0 draws from the last point, 9 writes the abbreviation there. solid
// false draws the segment dotted. False when AbortFlag stops the horizon panel.
bool DrawConstellationStep(Program& p, long double ra, long double dec, int pen, const ChartFrame& frame,
                           const SkyView& view, bool solid, ConstellationPen& state);

// The figures of consteln.dat in blue, and their names when namesOn is 1,
// precessed to the chart date. Nothing when the file is missing.
void PlotConstellations(Program& p, const ChartFrame& frame, const SkyView& view, std::int8_t namesOn);

// Sets p.sky.precession from J2000.0 to the chart date (the day of
// CurrentDateTime as a whole number).
void SetChartPrecession(Program& p);

}  // namespace hilalix
