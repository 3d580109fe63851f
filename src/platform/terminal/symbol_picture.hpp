// The graphics screen for terminals without pixel graphics: coloured
// block and line symbols chosen by libchafa from the area-averaged picture
// (so a dotted grid shows faint and solid lines bright), or half blocks
// when the program was built without it. Text is taken out of the picture
// first: the caller lays it on the cells as characters.
#pragma once
#include <vector>

#include "platform/graphics.hpp"
#include "platform/terminal/graphics_cells.hpp"

namespace hilalix {

// The size in cells of the picture of the frame inside columns x rows
// cells of cell.width x cell.height pixels.
PixelSize SymbolPictureCells(const FrameView& frame, int columns, int rows, PixelSize cell);

// The frame in exactly `cells` cells, with the characters of `hide` replaced
// by the colour around them.
CellImage RenderSymbolPicture(const FrameView& frame, PixelSize cells, PixelSize cell,
                              const std::vector<GraphicsText>& hide);

}  // namespace hilalix
