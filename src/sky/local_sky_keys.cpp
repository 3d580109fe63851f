#include "sky/local_sky_keys.hpp"

#include "common/settings.hpp"

namespace hilalix {
namespace {

constexpr char kF1 = 59, kF8 = 66, kF9 = 67, kF10 = 68;

bool Turn(Settings& s, std::int8_t viewMode, char quarter) noexcept {
    if (quarter == s.skyViewDirection) return false;
    s.skyViewDirection = quarter;
    return viewMode == 1;  // the disc shows every quarter already
}

// The limits as steps of 0.1 from 1 reach them: steps gather rounding, so
// a zoom within a hair of a limit counts as on it (otherwise ten steps down
// could leave 0.1000001 and the next one a zoom of nothing).
constexpr long double kHair = 1e-6L;
bool BelowMax(long double zoom) noexcept { return zoom < kSkyZoomMax - kHair; }
bool AboveMin(long double zoom) noexcept { return zoom > kSkyZoomMin + kHair; }

void Step(Real6& zoom, bool up) noexcept {
    if (up && BelowMax(zoom)) zoom += kSkyZoomStep;
    if (!up && AboveMin(zoom)) zoom -= kSkyZoomStep;
}

bool Presets(Settings& s, char extended) noexcept {
    if (extended >= kF1 && extended <= kF8) {
        s.skyZoomX = s.skyZoomY = 1.0L + (extended - kF1 + 1) / 10.0L;
    } else if (extended == kF9) {
        s.skyZoomX = 1.9L;
        s.skyZoomY = 2.5L;
    } else if (extended == kF10) {
        s.skyZoomX = 2.0L;
        s.skyZoomY = 3.0L;
    } else {
        return false;
    }
    return true;
}

}  // namespace

bool ApplyLocalSkyKey(Settings& s, std::int8_t viewMode, char key, char extended) noexcept {
    if (key == 0) return Presets(s, extended);
    switch (key) {
        case 'N': case 'n': return Turn(s, viewMode, 'N');
        case 'E': case 'e': return Turn(s, viewMode, 'E');
        case 'S': case 's': return Turn(s, viewMode, 'S');
        case 'W': case 'w': return Turn(s, viewMode, 'W');
        case 'C': case 'A': case 'L': case 'V': return true;
        case 'Z':
            if (!(BelowMax(s.skyZoomX) && BelowMax(s.skyZoomY))) return false;
            s.skyZoomX += kSkyZoomStep;
            s.skyZoomY += kSkyZoomStep;
            return true;
        case 'z':
            if (!(AboveMin(s.skyZoomX) && AboveMin(s.skyZoomY))) return false;
            s.skyZoomX -= kSkyZoomStep;
            s.skyZoomY -= kSkyZoomStep;
            return true;
        case 'X': case 'x': Step(s.skyZoomX, key == 'X'); return true;
        case 'Y': case 'y': Step(s.skyZoomY, key == 'Y'); return true;
        case 'D':
            if (s.skyZoomX == 1.0L && s.skyZoomY == 1.0L) return false;
            s.skyZoomX = s.skyZoomY = 1.0L;
            return true;
        case 'M':
            if (s.maxStarMagnitude < 7) ++s.maxStarMagnitude;
            return true;
        case 'm':
            if (s.maxStarMagnitude > 1) --s.maxStarMagnitude;
            return true;
        default: return false;
    }
}

}  // namespace hilalix
