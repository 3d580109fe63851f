// Turns the stream of coastline points into the line segments the map draws:
// on the flat map a segment ends at every point inside the drawn latitude
// band; on the globe a segment is drawn only when both ends face the viewer.
// The first point of a polyline gives a segment from itself to itself (a dot).
#pragma once
#include <optional>

#include "scan/map_geometry.hpp"
#include "scan/world_map_file.hpp"

namespace hilalix {

struct MapSegment {
    MapPixel from, to;
};

class FlatCoastlineWalk {
public:
    explicit FlatCoastlineWalk(const MapGeometry& g) : g_(g) {}
    std::optional<MapSegment> Add(const WorldMapPoint& pt);

private:
    MapGeometry g_;
    MapPixel previous_;
};

class GlobeCoastlineWalk {
public:
    GlobeCoastlineWalk(const MapGeometry& g, long double tilt, long double rotation)
        : g_(g), tilt_(tilt), rotation_(rotation) {}
    std::optional<MapSegment> Add(const WorldMapPoint& pt);

private:
    MapGeometry g_;
    long double tilt_, rotation_;
    GlobeProjection previous_;
};

}  // namespace hilalix
