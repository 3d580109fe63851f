// Reading texts back from the graphics screen by their glyph pixels.
#pragma once
#include <cstddef>
#include <string>

#include "platform/colors.hpp"
#include "platform/graphics.hpp"

namespace hilalix::test {

// The colour at a screen position, whatever the viewport (the print dialog
// leaves its strip as the viewport); -1 off the screen.
inline int ScreenPixel(const Graphics& g, int x, int y) {
    if (x < 0 || y < 0 || x >= g.Width() || y >= g.Height()) return -1;
    return g.Pixels()[static_cast<std::size_t>(y) * static_cast<std::size_t>(g.Width()) + static_cast<std::size_t>(x)];
}

// True when every pixel the default font sets for text at (x, y) has the
// colour, and the text sets some.
inline bool TextDrawnAt(const Graphics& g, int x, int y, const std::string& text, int colour) {
    Graphics ref;
    ref.InitGraph(GraphDriver::Detect, 0);
    ref.SetColor(White);
    ref.OutTextXY(x, y, text);
    int set = 0;
    for (int yy = y; yy < y + 8; ++yy)
        for (int xx = x; xx < x + ref.TextWidth(text); ++xx)
            if (ref.GetPixel(xx, yy) != 0) {
                ++set;
                if (ScreenPixel(g, xx, yy) != colour) return false;
            }
    return set > 0;
}

}  // namespace hilalix::test
