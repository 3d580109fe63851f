#include "lunar/ui/moon_phase.hpp"

#include <vector>

#include "lunar/moon_disc_geometry.hpp"
#include "platform/graphics.hpp"
#include "state/program.hpp"

namespace hilalix {

void DrawMoonPhase(Program& p, int R, int x, int y, int mode, long double chi, long double q,
                   long double longitudeDifference, long double elongation) {
    const MoonPhaseFigure figure =
        MoonPhaseOutline(R, x, y, mode, chi, q, longitudeDifference, elongation, p.lunar.UseArcLength == 1);
    p.lunar.ArcLength = figure.arcLength;
    std::vector<PointXY> polygon;
    polygon.reserve(figure.vertices.size());
    for (const PixelPoint& v : figure.vertices) polygon.push_back({v.x, v.y});
    p.dev.graphics->FillPoly(polygon);
}

}  // namespace hilalix
