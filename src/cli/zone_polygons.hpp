// The visibility zones of a full-evening grid as polygons: every grid point
// stands for the cell of one resolution around it, and the cells of one
// verdict class are merged by GEOS into valid polygons. Cells end at the
// antimeridian, so no polygon crosses it; rings wind by the right-hand rule
// (outer rings counter-clockwise, holes clockwise), as GeoJSON asks.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "cli/evening_grid.hpp"

namespace hilalix {

using LonLat = std::array<double, 2>;
using Ring = std::vector<LonLat>;  // closed: the last point repeats the first

struct ZonePolygon {
    Ring outer;
    std::vector<Ring> holes;
};

struct VerdictZone {
    std::uint8_t verdict = 0;  // 1..4
    long long points = 0;      // grid points of this class
    std::vector<ZonePolygon> polygons;
};

// The classes present in the grid, in ascending verdict order.
std::vector<VerdictZone> BuildVerdictZones(const EveningGrid& grid);

// Twice the signed area of a ring (degrees squared), positive counter-clockwise.
double SignedArea2(const Ring& ring);

}  // namespace hilalix
