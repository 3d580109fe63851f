// The graphics framebuffer as the terminal's renderers read it, and the
// size it takes on a screen of square pixels.
#pragma once
#include <cstdint>
#include <functional>

namespace hilalix {

class Graphics;

struct FrameView {
    int width = 0, height = 0;
    const std::uint8_t* pixels = nullptr;           // row-major colour indices
    std::function<std::uint32_t(std::uint8_t)> rgb;  // colour index to 0xRRGGBB
    double aspect = 1.0;                             // pixel width / pixel height
    int colours = 256;                               // indices run from 0 to colours - 1
};

// The active graphics screen of g (g must outlive the view).
FrameView ViewOf(const Graphics& g);

struct PixelSize {
    int width = 0, height = 0;
    friend bool operator==(const PixelSize&, const PixelSize&) = default;
};

// The largest size, in square pixels, that shows the frame at its aspect
// within maxWidth x maxHeight (at least 1 x 1).
PixelSize FitFrame(const FrameView& frame, int maxWidth, int maxHeight);

}  // namespace hilalix
