// Bitmap fonts in code page 437 order; one byte per pixel row, bit 7 is the
// leftmost pixel. 8x16 draws the text screen, 8x8 is the graphics text font.
#pragma once
#include <cstdint>

namespace hilalix {

extern const std::uint8_t kFont8x16[256][16];
extern const std::uint8_t kFont8x8[256][8];

}  // namespace hilalix
