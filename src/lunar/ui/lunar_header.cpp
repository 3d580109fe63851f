#include "lunar/ui/lunar_header.hpp"

#include <cmath>
#include <string>

#include "platform/graphics.hpp"
#include "state/program.hpp"
#include "time/ui/writers.hpp"

namespace hilalix {

void DrawPlaceCorner(Program& p) {
    Graphics& g = *p.dev.graphics;
    const int right = g.GetMaxX() - 5;
    const Place& place = p.CurrentPlace;
    g.OutTextXY(right - g.TextWidth(place.name), 0, place.name);
    WriteDegreesMinutes(p, place.latitude, 'N', 'S', 'G', right - g.TextWidth("88:88N 188:88W"), 12);
    const long double longitude = place.longitude;
    const std::string wholeDegrees = std::to_string(static_cast<long long>(std::trunc(std::fabs(longitude))));
    WriteDegreesMinutes(p, longitude, 'E', 'W', 'G', right - g.TextWidth(wholeDegrees + ":88W"), 12);
}

}  // namespace hilalix
