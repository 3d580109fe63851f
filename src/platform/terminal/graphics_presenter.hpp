// Draws the graphics screen in a terminal, in the way the terminal can:
// sixel or kitty images scaled to its pixels (only the changed cell bands
// again, for sixel), or symbols with the screen's text as characters.
#pragma once
#include <string>

#include "platform/png_writer.hpp"
#include "platform/terminal/frame_view.hpp"
#include "platform/terminal/graphics_cells.hpp"
#include "platform/terminal/terminal_queries.hpp"

namespace hilalix {

class Graphics;

struct TerminalPixels {
    PixelSize cell{8, 16};  // pixels of one character cell
    PixelSize sixelMax;     // the largest sixel image (0: no limit known)
    int registers = 256;    // sixel colour registers
};

class GraphicsPresenter {
public:
    GraphicsPresenter(TerminalGraphicsKind kind, TerminalPixels pixels) : kind_(kind), pixels_(pixels) {}
    TerminalGraphicsKind Kind() const { return kind_; }
    void SetCell(PixelSize cell) { pixels_.cell = cell; }

    // Appends what shows the graphics screen in the columns x rows cells at
    // the top left. full: that area was just cleared, draw everything.
    void Draw(std::string& out, const Graphics& g, int columns, int rows, bool full);
    // Appends what takes the picture away before text is drawn.
    void Remove(std::string& out);

private:
    void DrawSymbols(std::string& out, const Graphics& g, int columns, int rows, bool full);
    void DrawPixels(std::string& out, const Graphics& g, int columns, int rows, bool full);

    TerminalGraphicsKind kind_;
    TerminalPixels pixels_;
    CellImage cellsShown_;   // symbols: the whole area as drawn
    IndexedImage imageShown_;  // pixels: the picture as drawn
    int imageColumn_ = 0, imageRow_ = 0;
    bool kittyShown_ = false;
};

}  // namespace hilalix
