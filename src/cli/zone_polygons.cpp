#include "cli/zone_polygons.hpp"

#include <geos_c.h>

#include <algorithm>
#include <utility>
#include <stdexcept>

namespace hilalix {
namespace {

// A GEOS context for one call, with its errors turned into exceptions.
class GeosContext {
public:
    GeosContext() : h_(GEOS_init_r()) {
        if (!h_) throw std::runtime_error("GEOS could not start");
    }
    ~GeosContext() { GEOS_finish_r(h_); }
    GeosContext(const GeosContext&) = delete;
    GeosContext& operator=(const GeosContext&) = delete;
    GEOSContextHandle_t get() const { return h_; }

private:
    GEOSContextHandle_t h_;
};

// Cell edges from their index, so that neighbouring cells share exactly the same coordinates.
double ColumnEdge(const EveningGrid& g, int column) {
    return std::clamp(-180.0 + (column - 0.5) * g.resolution, -180.0, 180.0);
}
double RowEdge(const EveningGrid& g, int row) {
    return std::clamp(g.latitudeLow + (row - 0.5) * g.resolution, -90.0, 90.0);
}

GEOSGeometry* Rectangle(GEOSContextHandle_t h, double west, double south, double east, double north) {
    GEOSCoordSequence* s = GEOSCoordSeq_create_r(h, 5, 2);
    const double xs[5] = {west, east, east, west, west}, ys[5] = {south, south, north, north, south};
    for (unsigned i = 0; i < 5; ++i) GEOSCoordSeq_setXY_r(h, s, i, xs[i], ys[i]);
    return GEOSGeom_createPolygon_r(h, GEOSGeom_createLinearRing_r(h, s), nullptr, 0);
}

// The cells' edges run along meridians and parallels: a vertex between two
// edges of the same line carries nothing and is left out.
void DropStraightVertices(Ring& r) {
    if (r.size() < 5) return;
    Ring open(r.begin(), r.end() - 1);
    Ring kept;
    const std::size_t n = open.size();
    for (std::size_t i = 0; i < n; ++i) {
        const LonLat& a = open[(i + n - 1) % n];
        const LonLat& b = open[i];
        const LonLat& c = open[(i + 1) % n];
        const bool straight = (a[0] == b[0] && b[0] == c[0]) || (a[1] == b[1] && b[1] == c[1]);
        if (!straight) kept.push_back(b);
    }
    if (kept.size() < 3) return;
    kept.push_back(kept.front());
    r = std::move(kept);
}

Ring RingOf(GEOSContextHandle_t h, const GEOSGeometry* ring, bool counterClockwise) {
    const GEOSCoordSequence* s = GEOSGeom_getCoordSeq_r(h, ring);
    unsigned n = 0;
    GEOSCoordSeq_getSize_r(h, s, &n);
    Ring r(n);
    for (unsigned i = 0; i < n; ++i) GEOSCoordSeq_getXY_r(h, s, i, &r[i][0], &r[i][1]);
    DropStraightVertices(r);
    if ((SignedArea2(r) > 0) != counterClockwise) std::reverse(r.begin(), r.end());
    return r;
}

void CollectPolygons(GEOSContextHandle_t h, const GEOSGeometry* g, std::vector<ZonePolygon>& out) {
    if (GEOSGeomTypeId_r(h, g) == GEOS_POLYGON) {
        ZonePolygon p;
        p.outer = RingOf(h, GEOSGetExteriorRing_r(h, g), true);
        const int holes = GEOSGetNumInteriorRings_r(h, g);
        for (int i = 0; i < holes; ++i) p.holes.push_back(RingOf(h, GEOSGetInteriorRingN_r(h, g, i), false));
        out.push_back(std::move(p));
        return;
    }
    const int parts = GEOSGetNumGeometries_r(h, g);
    for (int i = 0; i < parts; ++i) CollectPolygons(h, GEOSGetGeometryN_r(h, g, i), out);
}

}  // namespace

double SignedArea2(const Ring& ring) {
    double a = 0;
    for (std::size_t i = 0; i + 1 < ring.size(); ++i) a += ring[i][0] * ring[i + 1][1] - ring[i + 1][0] * ring[i][1];
    return a;
}

std::vector<VerdictZone> BuildVerdictZones(const EveningGrid& grid) {
    GeosContext context;
    GEOSContextHandle_t h = context.get();
    std::vector<VerdictZone> zones;
    for (std::uint8_t v = 1; v <= 4; ++v) {
        // One rectangle per run of neighbouring cells of the class along a row.
        std::vector<GEOSGeometry*> cells;
        long long points = 0;
        for (int row = 0; row < grid.rows; ++row) {
            for (int column = 0; column < grid.columns;) {
                if (grid.verdict[grid.Index(row, column)] != v) {
                    ++column;
                    continue;
                }
                const int first = column;
                while (column < grid.columns && grid.verdict[grid.Index(row, column)] == v) ++column;
                points += column - first;
                const double west = ColumnEdge(grid, first), east = ColumnEdge(grid, column);
                if (east > west) cells.push_back(Rectangle(h, west, RowEdge(grid, row), east, RowEdge(grid, row + 1)));
            }
        }
        if (points == 0) continue;
        VerdictZone zone;
        zone.verdict = v;
        zone.points = points;
        if (!cells.empty()) {
            GEOSGeometry* all = GEOSGeom_createCollection_r(h, GEOS_GEOMETRYCOLLECTION, cells.data(),
                                                            static_cast<unsigned>(cells.size()));
            GEOSGeometry* merged = GEOSUnaryUnion_r(h, all);
            GEOSGeom_destroy_r(h, all);
            if (!merged) throw std::runtime_error("GEOS could not merge the zone cells");
            CollectPolygons(h, merged, zone.polygons);
            GEOSGeom_destroy_r(h, merged);
        }
        zones.push_back(std::move(zone));
    }
    return zones;
}

}  // namespace hilalix
