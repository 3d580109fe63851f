#include "lunar/crater_overlay.hpp"

#include <algorithm>
#include <cmath>

#include "common/numerics.hpp"
#include "state/program.hpp"

namespace hilalix {

CraterOverlay ComputeCraterOverlay(const std::vector<Crater>& craters, int cx, int cy, int R, long double b,
                                   long double l, long double rot, bool withNames) {
    constexpr long double kDeg = kPi / 180.0L;
    CraterOverlay overlay;
    // Only a crater whose centre faces the Earth gets a name: one behind the
    // limb (Lorentz, Harkhebi, at 97-99 degrees) only when the libration
    // brings it round, and then at the limb.
    std::vector<bool> facing(craters.size());
    for (std::size_t i = 0; i < craters.size(); ++i)
        facing[i] = std::cos(craters[i].latitude * kDeg - b) * std::cos(craters[i].longitude * kDeg - l) > 0.0L;
    const std::vector<std::size_t> named = withNames ? SelectCraterLabels(craters, facing) : std::vector<std::size_t>{};
    std::size_t nextNamed = 0;
    for (std::size_t i = 0; i < craters.size(); ++i) {
        const Crater& c = craters[i];
        const CraterOutline o = CraterOutlinePoints(cx, cy, R, c.latitude * kDeg - b, c.longitude * kDeg - l,
                                                    c.diameter, kLunarDiameterKm, rot);
        overlay.pixels.insert(overlay.pixels.end(), o.points.begin(), o.points.begin() + o.count);
        const bool labelled = nextNamed < named.size() && named[nextNamed] == i;
        if (labelled) ++nextNamed;
        if (labelled && !o.abandoned) {
            CraterLabel& label = overlay.labels[overlay.labelCount++];
            label.name = CraterLabelName(c.name);
            label.x = static_cast<std::int16_t>(std::clamp(o.centre.x, -32768, 32767));
            label.y = static_cast<std::int16_t>(std::clamp(o.centre.y, -32768, 32767));
        }
    }
    return overlay;
}

CraterOverlay PlotCratersGeometry(Program& p, const std::vector<Crater>& craters, int cx, int cy, int R,
                                  long double rot) {
    const LunarPhysicalEphemeris& e = p.lunar.PhysicalEphemeris;
    CraterOverlay overlay = ComputeCraterOverlay(craters, cx, cy, R, TotalLibrationLatitude(e),
                                                 TotalLibrationLongitude(e), rot, p.lunar.ShowCraterNames == 1);
    p.lunar.CraterLabels = overlay.labels;
    p.lunar.CraterLabelCount = static_cast<std::int16_t>(overlay.labelCount);
    return overlay;
}

}  // namespace hilalix
