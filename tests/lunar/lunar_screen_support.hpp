// What the lunar screen tests read back from the graphics screen: texts by
// their glyph pixels, colours counted over a box, and a program that prints
// to a file.
#pragma once
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "platform/colors.hpp"
#include "platform/graphics.hpp"
#include "platform/headless/headless_backend.hpp"
#include "platform/printer_factory.hpp"
#include "platform/printer_port.hpp"

namespace hilalix::test {

// True when every pixel the default font sets for text at (x, y) has the colour.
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
                if (g.GetPixel(xx, yy) != colour) return false;
            }
    return set > 0;
}

// The text right-aligned 5 pixels from the right edge.
inline bool TextRightAlignedAt(const Graphics& g, int y, const std::string& text, int colour) {
    return TextDrawnAt(g, g.GetMaxX() - g.TextWidth(text) - 5, y, text, colour);
}

// Pixels of a colour in the box (x1, y1)-(x2, y2), corners included.
inline int CountColour(const Graphics& g, int x1, int y1, int x2, int y2, int colour) {
    int n = 0;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) n += g.GetPixel(x, y) == colour;
    return n;
}

// A keyboard that never reports a waiting key, so that a print in progress
// leaves the scripted keys for the dialogue after it.
class KeysAfterThePrint : public ScriptedKeyboard {
public:
    bool KeyPressed() override { return false; }
};

inline std::string FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// ESC/P portrait of a 640 x 480 screen: line spacing, 60 bands of 640
// columns, form feed.
inline constexpr std::size_t kEscPPortraitBytes = 3u + 60u * (5u + 640u + 2u) + 1u;

}  // namespace hilalix::test
