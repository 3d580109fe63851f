#include "scan/coastline_walk.hpp"

namespace hilalix {

std::optional<MapSegment> FlatCoastlineWalk::Add(const WorldMapPoint& pt) {
    const MapPixel here = FlatCoastlinePixel(g_, pt.longitude, pt.latitude);
    if (pt.count == 1) previous_ = here;
    std::optional<MapSegment> s;
    // Only the new point's latitude decides.
    if (FlatMapShowsLatitude(pt.latitude)) s = MapSegment{previous_, here};
    previous_ = here;
    return s;
}

std::optional<MapSegment> GlobeCoastlineWalk::Add(const WorldMapPoint& pt) {
    const GlobeProjection here = ProjectOntoGlobe(g_, pt.latitude, pt.longitude, tilt_, rotation_);
    if (pt.count == 1) previous_ = here;
    std::optional<MapSegment> s;
    if (previous_.drawable && here.drawable) s = MapSegment{previous_.pixel, here.pixel};
    previous_ = here;
    return s;
}

}  // namespace hilalix
