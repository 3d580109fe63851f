#include "sky/ui/sky_moon_phase.hpp"

#include <vector>

#include "lunar/moon_disc_geometry.hpp"
#include "platform/graphics.hpp"
#include "program/program.hpp"

namespace hilalix {

void DrawSkyMoonPhase(Program& p, int R, int x, int y, int mode, long double chi, long double q,
                      long double longitudeDifference, long double elongation) {
    const MoonPhaseFigure f =
        MoonPhaseOutline(R, x, y, mode, chi, q, longitudeDifference, elongation, p.lunar.UseArcLength == 1);
    p.lunar.ArcLength = f.arcLength;
    std::vector<PointXY> polygon;
    polygon.reserve(f.vertices.size());
    for (const PixelPoint& v : f.vertices) polygon.push_back({v.x, v.y});
    p.dev.graphics->FillPoly(polygon);
}

}  // namespace hilalix
