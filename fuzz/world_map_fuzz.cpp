// worldmap.dat: every point that reaches the drawing is finite and on the
// Earth, and the polyline counts run 1, 2, 3, ...
#include <cmath>

#include "fuzz_support.hpp"
#include "scan/world_map_file.hpp"

using namespace hilalix;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    int previous = 0;
    ParseWorldMapText(fuzz::AsText(data, size), [&](const WorldMapPoint& pt) {
        fuzz::Require(std::isfinite(pt.longitude) && std::isfinite(pt.latitude), "points are finite");
        fuzz::Require(std::fabs(pt.longitude) <= kMapMaxLongitude, "longitude within bounds");
        fuzz::Require(std::fabs(pt.latitude) <= kMapMaxLatitude, "latitude within bounds");
        fuzz::Require(pt.count == 1 || pt.count == previous + 1, "counts run on within a polyline");
        previous = pt.count;
    });
    return 0;
}
