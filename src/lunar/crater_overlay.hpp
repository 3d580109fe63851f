// The craters drawn over the close-up's disc, as pixels and labels: every
// crater's outline (under 3000 km; the reader has dropped the others) turned
// by the libration, and the names of the largest ones.
#pragma once
#include <array>
#include <vector>

#include "lunar/crater_labels.hpp"
#include "lunar/moon_disc_geometry.hpp"
#include "lunar/moonface_file.hpp"

namespace hilalix {

struct Program;

struct CraterOverlay {
    std::vector<PixelPoint> pixels;  // every outline point, in file order
    std::array<CraterLabel, kCraterLabelCapacity> labels{};
    int labelCount = 0;
};

// The outlines for a disc of radius R at (cx, cy), the Moon turned by the
// total librations b and l and the picture by rot (radians); with withNames
// also the labels of SelectCraterLabels among the craters whose centre faces
// the Earth (cos of the turned latitude times cos of the turned longitude
// above 0), whose outline was not abandoned, in file order, at the centres.
CraterOverlay ComputeCraterOverlay(const std::vector<Crater>& craters, int cx, int cy, int R, long double b,
                                   long double l, long double rot, bool withNames);

// The overlay for the current physical ephemeris (b = b' + b'', l = l' + l''
// of p.lunar) with names when ShowCraterNames is 1; the labels are also
// left in p.lunar.CraterLabels and CraterLabelCount (0 without names).
CraterOverlay PlotCratersGeometry(Program& p, const std::vector<Crater>& craters, int cx, int cy, int R,
                                  long double rot);

}  // namespace hilalix
