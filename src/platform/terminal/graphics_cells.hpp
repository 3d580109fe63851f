// The graphics framebuffer drawn with terminal characters: Unicode half
// blocks (two pixels a cell, exact colours) or braille (2 x 4 dots a cell,
// one colour a cell), scaled to fit and keeping the pixel aspect.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/terminal/frame_view.hpp"

namespace hilalix {

struct ColourCell {
    char32_t glyph = U' ';
    std::uint32_t fg = 0, bg = 0;
    friend bool operator==(const ColourCell&, const ColourCell&) = default;
};

struct CellImage {
    int columns = 0, rows = 0;
    std::vector<ColourCell> cells;  // row-major
};

enum class CellStyle { HalfBlocks, Braille };

// The largest image that fits in columns x rows cells. A block of source
// pixels shows its most frequent colour other than 0 (the background), so
// thin lines survive the reduction.
CellImage RenderFrameAsCells(const FrameView& frame, int columns, int rows, CellStyle style);

}  // namespace hilalix
