// The framebuffer's colour indices at another size, for the pixel protocols.
#pragma once
#include "platform/png_writer.hpp"
#include "platform/terminal/frame_view.hpp"

namespace hilalix {

// Enlarging repeats pixels; reducing keeps, of each block of source pixels,
// its most frequent colour other than the background (index 0), so one-pixel
// lines and the strokes of small text stay. The palette has frame.colours entries.
IndexedImage ScaleFrame(const FrameView& frame, PixelSize size);

}  // namespace hilalix
