// The zone polygons of small made-up grids: merged cells, holes, winding,
// and cells cut at the antimeridian.
#include <gtest/gtest.h>

#include "cli/zone_polygons.hpp"

namespace hilalix {
namespace {

// A 10-degree grid over latitudes -20..20 (5 rows, 37 columns), all unseen.
EveningGrid EmptyGrid() {
    EveningGrid g;
    g.resolution = 10;
    g.latitudeLow = -20;
    g.latitudeHigh = 20;
    g.rows = 5;
    g.columns = 37;
    g.verdict.assign(static_cast<std::size_t>(g.rows * g.columns), 0);
    g.ageHours.assign(g.verdict.size(), 20.0f);
    return g;
}

void Set(EveningGrid& g, int row, int column, std::uint8_t verdict) { g.verdict[g.Index(row, column)] = verdict; }

TEST(ZonePolygons, ARingOfCellsAroundAnotherClassHasAHole) {
    EveningGrid g = EmptyGrid();
    for (int row = 1; row <= 3; ++row)
        for (int column = 10; column <= 12; ++column) Set(g, row, column, 2);
    Set(g, 2, 11, 1);  // the middle cell: longitude -70, latitude 0
    const std::vector<VerdictZone> zones = BuildVerdictZones(g);
    ASSERT_EQ(zones.size(), 2u);
    EXPECT_EQ(zones[0].verdict, 1);
    EXPECT_EQ(zones[0].points, 1);
    ASSERT_EQ(zones[0].polygons.size(), 1u);
    EXPECT_DOUBLE_EQ(SignedArea2(zones[0].polygons[0].outer), 2 * 100.0);  // one 10 x 10 cell, counter-clockwise

    EXPECT_EQ(zones[1].verdict, 2);
    EXPECT_EQ(zones[1].points, 8);
    ASSERT_EQ(zones[1].polygons.size(), 1u);
    const ZonePolygon& ring = zones[1].polygons[0];
    EXPECT_DOUBLE_EQ(SignedArea2(ring.outer), 2 * 900.0);
    ASSERT_EQ(ring.holes.size(), 1u);
    EXPECT_DOUBLE_EQ(SignedArea2(ring.holes[0]), -2 * 100.0);  // clockwise
    EXPECT_EQ(ring.outer.front(), ring.outer.back());
}

TEST(ZonePolygons, CellsStopAtTheAntimeridian) {
    // Visible at longitudes 170, 180 and -180, -170: two polygons, each
    // within -180..180, meeting the antimeridian with half cells.
    EveningGrid g = EmptyGrid();
    for (int column : {0, 1, 35, 36}) Set(g, 2, column, 1);
    const std::vector<VerdictZone> zones = BuildVerdictZones(g);
    ASSERT_EQ(zones.size(), 1u);
    ASSERT_EQ(zones[0].polygons.size(), 2u);
    double west = 0, east = 0, area = 0;
    for (const ZonePolygon& p : zones[0].polygons) {
        for (const LonLat& point : p.outer) {
            EXPECT_GE(point[0], -180.0);
            EXPECT_LE(point[0], 180.0);
            west = std::min(west, point[0]);
            east = std::max(east, point[0]);
        }
        area += SignedArea2(p.outer) / 2;
    }
    EXPECT_EQ(west, -180.0);
    EXPECT_EQ(east, 180.0);
    EXPECT_DOUBLE_EQ(area, 2 * 150.0);  // 1.5 cells on each side
}

TEST(ZonePolygons, NothingVisibleGivesNoZone) { EXPECT_TRUE(BuildVerdictZones(EmptyGrid()).empty()); }

}  // namespace
}  // namespace hilalix
