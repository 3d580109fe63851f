// The graphics screen's text laid on the character grid, so a terminal
// without pixel graphics shows it as real characters. Each run goes to the
// cell nearest its first character; runs that would then overlap are moved
// apart: along a line to the right; lines to the nearest free row (below
// before above), the text drawn last (on top in the picture) placed first,
// a line with no free row left out, and lines put back in their order where
// swapping their rows leaves no clash.
#pragma once
#include <string>
#include <vector>

#include "platform/graphics.hpp"

namespace hilalix {

// A picture of frameWidth x frameHeight pixels drawn in columns x rows cells;
// text may use the cells from firstColumn to endColumn - 1 and from firstRow
// to endRow - 1, counted from the picture's first cell (so the margins
// beside the picture too).
struct TextGrid {
    int frameWidth = 0, frameHeight = 0;
    int columns = 0, rows = 0;
    int firstColumn = 0, endColumn = 0, firstRow = 0, endRow = 0;
};

struct CellText {
    int column = 0, row = 0;  // the cell of the first character, picture-relative
    std::string text;         // CP437
    int colour = 0;           // graphics colour index
    bool vertical = false;    // the characters go up from the first one
    friend bool operator==(const CellText&, const CellText&) = default;
};

// Vertical runs first, then the lines from top to bottom.
std::vector<CellText> LayTextOnCells(const std::vector<GraphicsText>& text, const TextGrid& grid);

}  // namespace hilalix
