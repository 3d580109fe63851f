#include "tui/graphics_mode.hpp"

#include "platform/clock.hpp"
#include "platform/colors.hpp"
#include "platform/graphics.hpp"
#include "platform/text_screen.hpp"
#include "state/shell_state.hpp"
#include "tui/console.hpp"
#include "tui/toolkit.hpp"

namespace hilalix {

void EnterGraphicsMode(const Console& con, Graphics* graphics, char letter) {
    con.shell.AbortFlag = 0;
    int result = GraphError::NotDetected;
    if (Graphics* g = graphics) {
        int driver = GraphDriver::Detect, mode = 0;
        if (letter == 's' || letter == 'S' || letter == 'h' || letter == 'H') {
            driver = g->InstallUserDriver("SVGA256");
            mode = (letter == 's' || letter == 'S') ? 3 : 4;
        }
        g->InitGraph(driver, mode);
        result = g->GraphResult();
        if (result == GraphError::Ok) {
            g->ClearDevice();
            return;
        }
    }
    TextScreen& s = con.screen;
    DrawFrameBox(con, 1, 1, 52, 3, 'r');
    s.GotoXY(15, 2);
    s.Write("WARNING: Graphics Error !");
    s.GotoXY(2, 3);
    s.Write(Graphics::GraphErrorMsg(result));
    con.clock.Delay(3000);
    s.TextBackground(Blue);
    con.shell.AbortFlag = 1;
}

void PlotDot(Graphics& g, int x, int y, int colour, int size) {
    switch (size) {
        case 1:
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) g.PutPixel(x + dx, y + dy, colour);
            break;
        case 2:
            g.PutPixel(x, y, colour);
            g.PutPixel(x - 1, y, colour);
            g.PutPixel(x + 1, y, colour);
            g.PutPixel(x, y - 1, colour);
            g.PutPixel(x, y + 1, colour);
            break;
        case 3:
            for (int dy = -1; dy <= 1; ++dy) g.PutPixel(x, y + dy, colour);
            break;
        default:
            g.PutPixel(x, y, colour);
            break;
    }
}

void DrawGraphicsKeyBar(Graphics& g, const std::string& text) { DrawGraphicsKeyBar(g, text, LightGray); }

void DrawGraphicsKeyBar(Graphics& g, const std::string& text, int colour) {
    const Graphics::ViewPort old = g.GetViewSettings();
    const int oldColour = g.GetColor();
    const Graphics::TextSettings style = g.GetTextSettings();
    g.SetViewPort(0, g.GetMaxY() - 10, g.GetMaxX(), g.GetMaxY(), true);
    g.ClearViewPort();
    g.SetColor(colour);
    g.SetTextStyle(TextStyle::DefaultFont, TextStyle::HorizDir, 1);
    g.SetTextJustify(TextStyle::LeftText, TextStyle::TopText);
    g.OutTextXY(0, 0, text);
    g.SetViewPort(old.x1, old.y1, old.x2, old.y2, old.clip);
    g.SetColor(oldColour);
    g.SetTextStyle(style.font, style.direction, style.charSize);
    g.SetTextJustify(style.horizontal, style.vertical);
}

}  // namespace hilalix
