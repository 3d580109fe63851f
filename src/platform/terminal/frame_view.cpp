/*
 * Wraps the graphics screen for the renderers and computes the size at which it fits a given area.
 */
#include "platform/terminal/frame_view.hpp"

#include <algorithm>
#include <cmath>

#include "platform/graphics.hpp"

namespace hilalix {

FrameView ViewOf(const Graphics& g) {
    return {g.Width(), g.Height(), g.Pixels().data(), [&g](std::uint8_t i) { return g.PaletteRgb(i); },
            g.AspectRatio(), g.ColourCount()};
}

PixelSize FitFrame(const FrameView& f, int maxWidth, int maxHeight) {
    if (f.width <= 0 || f.height <= 0) return {1, 1};
    const double shownWidth = f.width * (f.aspect > 0 ? f.aspect : 1.0);
    // A 640 x 350 frame with aspect 0.75 is shown 480 wide; in 960 x 1000 the scales are 2 and
    // 2.86, so it becomes 960 x 700.
    const double scale = std::min(maxWidth / shownWidth, static_cast<double>(maxHeight) / f.height);
    // The tiny addition keeps a product such as 959.9999999999 from being floored to 959.
    return {std::clamp(static_cast<int>(std::floor(shownWidth * scale + 1e-9)), 1, std::max(maxWidth, 1)),
            std::clamp(static_cast<int>(std::floor(f.height * scale + 1e-9)), 1, std::max(maxHeight, 1))};
}

}  // namespace hilalix
