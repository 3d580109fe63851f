// The text the graphics screen still shows, as the terminal lays it on cells.
#include <gtest/gtest.h>

#include <vector>

#include "platform/colors.hpp"
#include "platform/graphics.hpp"

namespace hilalix {
namespace {

Graphics Vga() {
    Graphics g;
    g.InitGraph(GraphDriver::Detect, 0);
    return g;
}

TEST(GraphicsVisibleText, RunsAtTheirBoxesInDrawingOrder) {
    Graphics g = Vga();
    g.SetColor(Yellow);
    // Two blanks of 8 pixels are dropped from the front, so the run is reported at 10 + 16 = 26.
    g.OutTextXY(10, 20, "  Sunset ");  // blanks trimmed, the run starts at the S
    g.SetTextJustify(TextStyle::CenterText, TextStyle::TopText);
    g.SetColor(LightGreen);
    g.OutTextXY(320, 100, "18h 28m");  // 56 pixels wide, centred
    g.SetTextJustify(TextStyle::LeftText, TextStyle::BottomText);
    g.SetTextStyle(TextStyle::DefaultFont, TextStyle::VertDir, 1);
    g.SetColor(White);
    // For vertical text LeftText acts along y, so the three boxes cover 300 to 323. The first
    // letter is the lowest, at 300 + 24 - 8 = 316.
    g.OutTextXY(40, 300, "Alt");  // vertical: the first box is the lowest
    const std::vector<GraphicsText> expected = {
        {26, 20, "Sunset", Yellow, 1, false},
        {292, 100, "18h 28m", LightGreen, 1, false},
        {40, 300 + 24 - 8, "Alt", White, 1, true},
    };
    EXPECT_EQ(g.VisibleText(), expected);
}

TEST(GraphicsVisibleText, WhatIsDrawnOverOrClearedIsLeftOut) {
    struct Case {
        const char* what;
        void (*change)(Graphics&);
        std::vector<std::string> left;
    };
    // The text covers x from 100 to 155 and y from 50 to 57, with "9" at 132 to 139. Covering that
    // box alone splits the run in two, and the blank before it is trimmed. A line one pixel high
    // leaves the text readable. A bar of the text's own colour removes it although the glyph
    // pixels still have that colour, so checking those pixels alone is not enough.
    const Case cases[] = {
        {"nothing", [](Graphics&) {}, {"14N 95W"}},
        {"a bar over the last three", [](Graphics& g) { g.SetFillStyle(FillStyle::Solid, Blue); g.Bar(132, 50, 160, 57); },
         {"14N"}},
        {"a bar over the middle", [](Graphics& g) { g.SetFillStyle(FillStyle::Solid, Red); g.Bar(132, 50, 139, 57); },
         {"14N", "5W"}},
        {"a line across", [](Graphics& g) { g.SetColor(White); g.Line(90, 53, 200, 53); }, {"14N 95W"}},
        {"the same place again", [](Graphics& g) { g.SetColor(LightRed); g.OutTextXY(100, 50, "15N 96W"); }, {"15N 96W"}},
        {"the same text in black", [](Graphics& g) { g.SetColor(Black); g.OutTextXY(100, 50, "14N 95W"); }, {}},
        {"a bar of the text's colour", [](Graphics& g) { g.SetFillStyle(FillStyle::Solid, LightRed); g.Bar(90, 45, 170, 62); }, {}},
        {"the viewport cleared", [](Graphics& g) { g.SetViewPort(90, 40, 200, 70, true); g.ClearViewPort(); }, {}},
        {"the screen cleared", [](Graphics& g) { g.ClearDevice(); }, {}},
        {"a new start", [](Graphics& g) { g.InitGraph(GraphDriver::Detect, 0); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Graphics g = Vga();
        g.SetColor(LightRed);
        g.OutTextXY(100, 50, "14N 95W");
        c.change(g);
        std::vector<std::string> left;
        for (const GraphicsText& t : g.VisibleText()) left.push_back(t.text);
        EXPECT_EQ(left, c.left);
    }
}

TEST(GraphicsVisibleText, NothingOutsideTheClipBoxAndStaysSmallWhenRedrawnForLong) {
    Graphics g = Vga();
    g.SetViewPort(0, 0, 100, 100, true);
    // The box of "c" runs from 96 to 103, past the viewport's last column at 100, so even a partly
    // visible character is left out.
    g.OutTextXY(96, 10, "cut");  // the first box sticks out of the viewport
    EXPECT_TRUE(g.VisibleText().empty());
    const auto starts = g.Starts();
    for (int i = 0; i < 5000; ++i) {
        // Gives 1 to 15 and never 0, as black text would count as erased.
        g.SetColor(1 + i % 15);
        // The numbers stay between 100 and 199, so each one covers the same three boxes and
        // replaces the last. The final i of 4999 writes 99 + 100 = 199.
        g.OutTextXY(10, 40, std::to_string(i % 100 + 100));
    }
    // Overdrawn runs must not be reported again, however often the place is redrawn.
    ASSERT_EQ(g.VisibleText().size(), 1u);
    EXPECT_EQ(g.VisibleText()[0].text, "199");
    // Drawing leaves the count of starts alone; InitGraph raises it by one even when graphics is
    // already on.
    EXPECT_EQ(g.Starts(), starts);
    g.InitGraph(GraphDriver::Detect, 0);
    EXPECT_EQ(g.Starts(), starts + 1);
}

}  // namespace
}  // namespace hilalix
