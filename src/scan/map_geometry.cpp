#include "scan/map_geometry.hpp"

#include <cmath>

#include "common/numerics.hpp"
#include "state/program.hpp"

namespace hilalix {
namespace {

constexpr long double kRadiansPerDegree = kPi / 180.0L;

// NearestInt inlined for pixel coordinates (a map screen rounds some
// 100,000) and zone meridians: the same rounding, halves to even, in range.
int NearestPixel(long double x) noexcept {
    return std::fabs(x) < 1e9L ? static_cast<int>(std::llrint(x)) : NearestInt(x);
}

}  // namespace

MapGeometry ComputeMapGeometry(int right, int bottom, int mapType) noexcept {
    MapGeometry g;
    if (mapType == 1 || mapType == 2) {
        g.mapWidth = static_cast<std::int16_t>(NearestInt(0.65L * right));
        g.mapHeight = static_cast<std::int16_t>(bottom - 75);
    } else {
        g.mapWidth = static_cast<std::int16_t>(right);
        g.mapHeight = static_cast<std::int16_t>(bottom - 16 - (mapType == 3 ? 60 : 0));
    }
    g.centreX = static_cast<std::int16_t>(g.mapWidth / 2);
    g.centreY = static_cast<std::int16_t>(g.mapHeight / 2);
    g.globeRadius = bottom < 349 ? 0.35L * g.mapHeight : 2.0L * g.mapHeight / 5.0L;
    g.horizontalScale = 1.0L;
    return g;
}

void SetMapGeometry(Program& p, int right, int bottom) {
    const Real6 scale = p.scan.geometry.horizontalScale;  // set once, never changed
    p.scan.geometry = ComputeMapGeometry(right, bottom, p.settings.mapType);
    p.scan.geometry.horizontalScale = scale;
}

MapPixel FlatCoastlinePixel(const MapGeometry& g, long double longitude, long double latitude) noexcept {
    return {g.centreX + NearestPixel(longitude * g.centreX / 180.0L),
            g.centreY - NearestPixel(latitude * g.mapHeight / 180.0L)};
}

MapPixel FlatScanPixel(const MapGeometry& g, long double longitude, long double latitude) noexcept {
    return {NearestPixel(g.mapWidth * (longitude / 360.0L + 0.5L)),
            NearestPixel(g.mapHeight * (0.5L - latitude / 180.0L))};
}

long double BringIntoHalfCircle(long double degrees) noexcept {
    if (degrees > 180.0L) return degrees - 360.0L;
    if (degrees < -180.0L) return degrees + 360.0L;
    return degrees;
}

GlobeProjection ProjectOntoGlobe(const MapGeometry& g, long double latitude, long double longitude,
                                 long double tilt, long double rotation) noexcept {
    const long double lambda = BringIntoHalfCircle(longitude + rotation) * kRadiansPerDegree;
    const long double phi = latitude * kRadiansPerDegree;
    const long double phi0 = tilt * kRadiansPerDegree;
    const long double x = std::cos(phi) * std::sin(lambda);
    const long double y = std::sin(phi);
    const long double z = std::cos(phi) * std::cos(lambda);
    const long double tiltedY = y * std::cos(phi0) - z * std::sin(phi0);
    const long double depth = y * std::sin(phi0) + z * std::cos(phi0);
    GlobeProjection out;
    out.nearSide = depth >= 0.0L;
    out.drawable = out.nearSide && !(y == 0.0L && z == 0.0L);
    const long double radius = g.globeRadius;
    out.pixel = {g.centreX + NearestPixel(radius * x * static_cast<long double>(g.horizontalScale)),
                 g.centreY - NearestPixel(radius * tiltedY)};
    return out;
}

GlobeView GlobeCentredOn(long double latitude, long double longitude) noexcept {
    return {BringIntoHalfCircle(-longitude), BringIntoHalfCircle(latitude)};
}

int AgeColour(long double ageHours) noexcept {
    int n = 17 - static_cast<int>(std::trunc(ageHours / 5.0L));
    if (n < 9) n -= 1;
    if (n > 15) n = 15;
    // From 80 hours on the rule runs out of colours (0 would vanish on the
    // black background): such old Moons are drawn in the darkest colour, blue.
    if (n < 1) n = 1;
    return n;
}

std::vector<AgeBand> AgeLegendBands() {
    static constexpr const char* kTexts[] = {"<15 h",  "15-20h", "20-25h", "25-30h", "30-35h", "35-40h", "40-45h",
                                             "45-50h", "50-55h", "55-60h", "60-65h", "65-70h", "70-75h", ">75 h"};
    std::vector<AgeBand> bands;
    for (int i = 0; i < 14; ++i) bands.push_back({kTexts[i], AgeColour(i == 0 ? 0.0L : 10.0L + 5.0L * i)});
    return bands;
}

MapPixel DottedCirclePixel(int centreX, int centreY, long double radius, long double horizontalScale,
                           int i) noexcept {
    const long double a = i / 3.0L * kRadiansPerDegree;
    return {NearestInt(centreX + radius * std::sin(a) * horizontalScale), NearestInt(centreY + radius * std::cos(a))};
}

int ZoneMeridian(long double longitude) noexcept { return 15 * NearestPixel(longitude / 15.0L); }

}  // namespace hilalix
