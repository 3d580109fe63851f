// The world map's geometry and projections, as pure functions: screen size
// and map type give the map's extent, and longitudes and latitudes give
// pixels on the flat map or on the globe. The drawing code calls these.
#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "state/scan_state.hpp"

namespace hilalix {

struct Program;

struct MapPixel {
    int x = -1;
    int y = -1;
    friend bool operator==(const MapPixel&, const MapPixel&) = default;
};

// Map extent for a screen whose maximum coordinates are (right, bottom) and a
// map type (0 full flat, 1 split flat, 2 split globe, 3 flat with room below).
MapGeometry ComputeMapGeometry(int right, int bottom, int mapType) noexcept;
// Fills p.scan.geometry from the graphics screen's maximum x and y and the
// in-memory mapType setting.
void SetMapGeometry(Program& p, int right, int bottom);

// A coastline point on the flat map (centred on the map's middle).
MapPixel FlatCoastlinePixel(const MapGeometry& g, long double longitude, long double latitude) noexcept;
// A scan grid point on the flat map (from the map's left edge).
MapPixel FlatScanPixel(const MapGeometry& g, long double longitude, long double latitude) noexcept;
// The flat map draws coastline points only in this latitude band: open at
// -60, closed at 75.
constexpr bool FlatMapShowsLatitude(long double latitude) noexcept {
    return latitude > -60.0L && latitude <= 75.0L;
}

// Adds or subtracts 360 once, so a value from -540 to 540 ends in -180..180.
long double BringIntoHalfCircle(long double degrees) noexcept;

// Orthographic projection onto the globe: the longitude turned by rotation,
// the globe tilted so that latitude tilt is at the centre.
struct GlobeProjection {
    MapPixel pixel;
    bool nearSide = false;  // the point faces the viewer (depth >= 0)
    bool drawable = false;  // on the near side and not the degenerate limb point
};
GlobeProjection ProjectOntoGlobe(const MapGeometry& g, long double latitude, long double longitude,
                                 long double tilt, long double rotation) noexcept;

// The rotation and tilt that put a point at the centre of the globe.
struct GlobeView {
    long double rotation = 0, tilt = 0;
};
GlobeView GlobeCentredOn(long double latitude, long double longitude) noexcept;

// Globe view keys: arrows tilt by 15 and turn by 30 degrees, kept in -180..180.
constexpr long double kGlobeTiltStep = 15.0L;
constexpr long double kGlobeRotationStep = 30.0L;

// The colour of a plotted point for the Moon's age in hours: 15 below 15 h,
// then 14, 13, 12, 11, 10 for every further 5 hours, 9 for 40-45 h, 7, 6, ...
int AgeColour(long double ageHours) noexcept;

// The legend of the age colours: every colour AgeColour gives, youngest
// first, with its range of hours.
struct AgeBand {
    const char* text;
    int colour;
};
std::vector<AgeBand> AgeLegendBands();

// Pixel i (1..1080) of the dotted circle, i/3 degrees round from the bottom.
MapPixel DottedCirclePixel(int centreX, int centreY, long double radius, long double horizontalScale,
                           int i) noexcept;

// The zone meridian of a longitude: 15 x nearest(longitude / 15), halves to even.
int ZoneMeridian(long double longitude) noexcept;

}  // namespace hilalix
