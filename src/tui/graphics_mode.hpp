// Switching to the graphics screen, and the small graphics helpers every
// chart and map shares: dots of four sizes and the key-bar strip.
#pragma once
#include <string>

namespace hilalix {

class Graphics;
struct Console;

// Clears AbortFlag and starts graphics: VGA 640 x 480 by default, SVGA256 mode
// 3 or 4 when the command line gave "s" or "h" (`letter`, 0 for none). On success the screen is
// active and cleared. On failure the text screen shows the
// "WARNING: Graphics Error !" box for 3 seconds and AbortFlag is 1.
// The caller closes graphics itself (CloseGraph) when its screen ends.
void EnterGraphicsMode(const Console& con, Graphics* graphics, char letter);

// size 0 one pixel, 1 a 3 x 3 square, 2 a plus of five pixels, 3 a vertical
// bar of three pixels; any other size draws the single pixel.
void PlotDot(Graphics& g, int x, int y, int colour, int size);

// The key bar of a graphics screen: the bottom 10 pixel rows (GetMaxY - 10 to
// GetMaxY) cleared and the text written in light grey at their top-left corner.
// The viewport and drawing colour in force before the call are restored.
void DrawGraphicsKeyBar(Graphics& g, const std::string& text);
// The same strip with the text in another colour (a message in its place).
void DrawGraphicsKeyBar(Graphics& g, const std::string& text, int colour);

}  // namespace hilalix
