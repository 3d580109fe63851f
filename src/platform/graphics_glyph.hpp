// One pixel of a character box of the 8 x 8 font, scaled by the character
// size; vertical text is the glyph turned a quarter turn anticlockwise.
#pragma once
#include <cstdint>

#include "platform/fonts.hpp"

namespace hilalix {

// dx, dy: position inside the box of 8 * size pixels a side.
inline bool GlyphPixel(std::uint8_t ch, bool vertical, int size, int dx, int dy) {
    const int px = dx / size, py = dy / size;
    // Horizontal: glyph (column, row) as it is. Vertical: the glyph's top row
    // is the box's left column, its left column the box's bottom row.
    const int column = vertical ? 7 - py : px, row = vertical ? px : py;
    return (kFont8x8[ch][row] & (0x80 >> column)) != 0;
}

}  // namespace hilalix
