// Sixel images from palette images: one colour register per colour used,
// run-length coded, pixels left alone where nothing is drawn.
#pragma once
#include <string>

#include "platform/png_writer.hpp"

namespace hilalix {

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
};

// The part `rect` of the image as one sixel image, drawn by the terminal at
// its cursor. With more colours than `registers` (the terminal's colour
// registers), the rarer ones take the nearest register's colour.
std::string EncodeSixel(const IndexedImage& image, PixelRect rect, int registers = 256);

}  // namespace hilalix
