// Drawing primitives of the graphics device, checked pixel by pixel.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <utility>

#include "platform/colors.hpp"
#include "platform/fonts.hpp"
#include "platform/graphics.hpp"

namespace hilalix {
namespace {

// Gives each test a fresh 640 x 480 screen with 16 colours. Drawing starts in White, which is why
// several tests expect White without setting a colour.
Graphics Vga() {
    Graphics g;
    g.InitGraph(GraphDriver::Detect, 0);
    return g;
}

// Counts stored indices over the whole screen, whatever the viewport, so stray pixels anywhere
// upset the exact totals the tests expect.
int CountColour(const Graphics& g, int colour) {
    int n = 0;
    for (auto px : g.Pixels()) n += px == colour;
    return n;
}

TEST(GraphicsLines, EveryOctantHitsBothEndsWithOnePixelPerMajorStep) {
    struct Case {
        int x1, y1, x2, y2;
    };
    // The first eight ends lie one in each octant around (100, 100); then come a horizontal, a
    // vertical and an exact diagonal line, and a single point.
    const Case cases[] = {
        {100, 100, 140, 110}, {100, 100, 110, 140}, {100, 100, 90, 140}, {100, 100, 60, 110},
        {100, 100, 60, 90},   {100, 100, 90, 60},   {100, 100, 110, 60}, {100, 100, 140, 90},
        {100, 100, 140, 100}, {100, 100, 100, 60},  {100, 100, 130, 130}, {5, 5, 5, 5},
    };
    for (const auto& c : cases) {
        Graphics g = Vga();
        g.SetColor(Yellow);
        g.Line(c.x1, c.y1, c.x2, c.y2);
        // A line takes one step a pixel along its longer axis: from (100, 100) to (140, 110) that
        // is 40 steps and 41 pixels. The single point has 0 steps and 1 pixel.
        const int major = std::max(std::abs(c.x2 - c.x1), std::abs(c.y2 - c.y1));
        SCOPED_TRACE(std::to_string(c.x2) + "," + std::to_string(c.y2));
        EXPECT_EQ(g.GetPixel(c.x1, c.y1), Yellow);
        EXPECT_EQ(g.GetPixel(c.x2, c.y2), Yellow);
        EXPECT_EQ(CountColour(g, Yellow), major + 1);
        // Drawn the other way round, the same pixels light up.
        Graphics h = Vga();
        h.SetColor(Yellow);
        h.Line(c.x2, c.y2, c.x1, c.y1);
        int differing = 0;
        for (std::size_t i = 0; i < g.Pixels().size(); ++i) differing += g.Pixels()[i] != h.Pixels()[i];
        // A pixel that moves to a neighbour counts twice, once where it was and once where it
        // went. For 40 steps the limit is 80 / 3 + 1 = 27, or 13 moved pixels.
        EXPECT_LE(differing, 2 * major / 3 + 1);  // ties may round to the other neighbour
    }
}

TEST(GraphicsLines, StylesAndThickness) {
    struct Case {
        int style;
        std::uint16_t pattern;
        int thickness;
        // The 16-bit pattern repeats four times along the line: 0x8000 has one bit set, so 4
        // pixels light up, and the dotted style's 32 means 8 bits of 16. A thick line is three
        // full rows.
        int lit;  // of a 64-pixel horizontal line
    };
    const Case cases[] = {
        {LineStyle::Solid, 0, LineStyle::NormWidth, 64},
        {LineStyle::Dotted, 0, LineStyle::NormWidth, 32},
        {LineStyle::UserBit, 0x8000, LineStyle::NormWidth, 4},
        {LineStyle::Solid, 0, LineStyle::ThickWidth, 3 * 64},
        {LineStyle::Dashed, 0, LineStyle::NormWidth, 40},
    };
    for (const auto& c : cases) {
        Graphics g = Vga();
        g.SetLineStyle(c.style, c.pattern, c.thickness);
        // Both ends are drawn, so x from 10 to 73 makes 64 pixels.
        g.Line(10, 10, 73, 10);
        EXPECT_EQ(CountColour(g, White), c.lit) << c.style;
    }
}

TEST(GraphicsViewPort, CoordinatesAreRelativeAndClippedOnlyWhenAsked) {
    Graphics g = Vga();
    g.SetViewPort(100, 50, 199, 149, true);
    g.SetColor(Red);
    // Relative x from -20 to 150 is screen x from 80 to 250, while the viewport covers 100 to 199.
    g.Line(-20, 10, 150, 10);  // runs out on both sides
    EXPECT_EQ(g.GetPixel(0, 10), Red);
    EXPECT_EQ(g.GetPixel(99, 10), Red);
    // GetPixel is relative to the viewport as well, so the whole screen is selected again before
    // looking at places outside the old one. Relative (0, 10) is then (100, 60).
    g.SetViewPort(0, 0, g.GetMaxX(), g.GetMaxY(), true);
    EXPECT_EQ(g.GetPixel(100, 60), Red);
    EXPECT_EQ(g.GetPixel(99, 60), 0);
    EXPECT_EQ(g.GetPixel(200, 60), 0);

    g.SetViewPort(100, 50, 199, 149, false);
    // Without clipping the same kind of line reaches its real ends, (80, 70) and (250, 70) on the
    // screen. The colour is still Red: changing the viewport leaves it alone.
    g.Line(-20, 20, 150, 20);
    g.SetViewPort(0, 0, g.GetMaxX(), g.GetMaxY(), true);
    EXPECT_EQ(g.GetPixel(80, 70), Red);
    EXPECT_EQ(g.GetPixel(250, 70), Red);

    // Clearing the viewport touches only the viewport.
    g.SetViewPort(100, 50, 199, 149, true);
    g.ClearViewPort();
    g.SetViewPort(0, 0, g.GetMaxX(), g.GetMaxY(), true);
    // Both points were on the unclipped red line; the first is inside the cleared viewport, the
    // second 20 pixels to its left.
    EXPECT_EQ(g.GetPixel(150, 70), 0);
    EXPECT_EQ(g.GetPixel(80, 70), Red);
}

TEST(GraphicsPixels, OutsideTheScreenReadsZeroAndWritesNothing) {
    Graphics g = Vga();
    // With a background other than black, a read outside the screen must still give index 0, not
    // the number of the background colour.
    g.SetBkColor(Blue);
    g.PutPixel(-1, 0, White);
    // 640 is one past the last column. Written without a range check, it would land in another row
    // or beyond the pixel array.
    g.PutPixel(640, 479, White);
    g.PutPixel(0, 480, White);
    EXPECT_EQ(CountColour(g, White), 0);
    EXPECT_EQ(g.GetPixel(-5, -5), 0);
    EXPECT_EQ(g.GetPixel(1000, 10), 0);
    g.PutPixel(639, 479, LightCyan);
    EXPECT_EQ(g.GetPixel(639, 479), LightCyan);
    EXPECT_EQ(g.PaletteRgb(0), 0x0000AAu);  // index 0 shows the background colour
}

// The set of lit offsets from the centre.
std::set<std::pair<int, int>> Lit(const Graphics& g, int cx, int cy) {
    // Any index but 0 counts as lit. The offsets keep the screen's direction, so a negative y is
    // above the centre, and GetPixel must be reading with the viewport at the whole screen.
    std::set<std::pair<int, int>> s;
    for (int y = 0; y < g.Height(); ++y)
        for (int x = 0; x < g.Width(); ++x)
            if (g.GetPixel(x, y)) s.insert({x - cx, y - cy});
    return s;
}

TEST(GraphicsShapes, CirclesAndEllipsesAreSymmetricAndFollowTheAspect) {
    struct Case {
        int driver, mode, r;
    };
    const Case cases[] = {{GraphDriver::Vga, GraphMode::VgaHi, 50},
                          {GraphDriver::Ega, GraphMode::EgaHi, 40},
                          {GraphDriver::Cga, GraphMode::CgaHi, 60},
                          {GraphDriver::Vga, GraphMode::VgaHi, 1}};
    for (const auto& c : cases) {
        Graphics g;
        g.InitGraph(c.driver, c.mode);
        ASSERT_EQ(g.GraphResult(), GraphError::Ok);
        g.Circle(200, 100, c.r);
        const auto lit = Lit(g, 200, 100);
        // The radius given is the horizontal one; the vertical one is scaled so that the circle
        // looks round on the display. In the EGA mode 40 x 0.7292 = 29.17 gives 29, and in the CGA
        // mode 60 x 0.4167 = 25.
        const int ry = static_cast<int>(std::nearbyint(c.r * g.AspectRatio()));
        int maxX = 0, maxY = 0;
        for (auto [dx, dy] : lit) {
            // Checking the mirror image of each point in both axes covers the four quadrants,
            // since the mirrored points are visited in turn.
            EXPECT_TRUE(lit.count({-dx, dy}) && lit.count({dx, -dy})) << dx << "," << dy;
            maxX = std::max(maxX, dx);
            maxY = std::max(maxY, dy);
            // Every point lies on the ellipse to within a pixel.
            const double rho = std::hypot(dx / double(c.r), dy / double(std::max(ry, 1)));
            // The distance is scaled by the radii, so one pixel weighs more on a smaller shape:
            // the tolerance is 1.5 / 29 = 0.052 for the EGA circle but 1.5 for radius 1.
            EXPECT_NEAR(rho, 1.0, 1.5 / std::min(c.r, std::max(ry, 1)));
        }
        EXPECT_EQ(maxX, c.r);
        EXPECT_EQ(maxY, ry);
    }
}

TEST(GraphicsShapes, ArcCoversOnlyItsAngles) {
    Graphics g = Vga();
    // Angles are in degrees, counterclockwise from the right, so 0 is at (340, 200) and 90 at
    // (300, 160). Upwards means a smaller y, hence the test for dy <= 0.
    g.Arc(300, 200, 0, 90, 40);  // upper right quarter
    for (auto [dx, dy] : Lit(g, 300, 200)) {
        EXPECT_GE(dx, 0);
        EXPECT_LE(dy, 0);
    }
    EXPECT_EQ(g.GetPixel(340, 200), White);
    EXPECT_EQ(g.GetPixel(300, 160), White);
    Graphics h = Vga();
    // A start angle above the end angle must not give an empty arc: it runs from 270 up through
    // 360 and on to 90.
    h.Arc(300, 200, 270, 90, 40);  // through 0 degrees: the right half
    for (auto [dx, dy] : Lit(h, 300, 200)) EXPECT_GE(dx, 0);
    EXPECT_EQ(h.GetPixel(300, 240), White);
}

TEST(GraphicsShapes, EllipsesWithARadiusOfZeroAreLines) {
    using Offsets = std::set<std::pair<int, int>>;
    auto row = [](int from, int to) {
        Offsets s;
        for (int x = from; x <= to; ++x) s.insert({x, 0});
        return s;
    };
    auto column = [](int from, int to) {
        Offsets s;
        for (int y = from; y <= to; ++y) s.insert({0, y});
        return s;
    };
    struct Case {
        const char* name;
        int start, end, rx, ry;
        bool filled;
        Offsets lit;
    };
    // A half keeps the centre pixel: from 90 to 270 degrees the cosine goes 0, -1, 0, so a flat
    // ellipse covers x from -6 to 0. The upper half has negative y because rows count downwards.
    const Case cases[] = {
        {"flat outline", 0, 360, 6, 0, false, row(-6, 6)},
        {"flat filled", 0, 360, 6, 0, true, row(-6, 6)},
        {"upright outline", 0, 360, 0, 4, false, column(-4, 4)},
        {"flat, left half", 90, 270, 6, 0, false, row(-6, 0)},
        {"upright, upper half", 0, 180, 0, 4, false, column(-4, 0)},
        {"upright, lower half", 180, 360, 0, 4, false, column(0, 4)},
    };
    for (const auto& c : cases) {
        Graphics g = Vga();
        g.SetFillStyle(FillStyle::Solid, White);
        if (c.filled)
            g.FillEllipse(100, 100, c.rx, c.ry);
        else
            g.Ellipse(100, 100, c.start, c.end, c.rx, c.ry);
        // Comparing whole sets catches gaps in the line as well as pixels beside it.
        EXPECT_EQ(Lit(g, 100, 100), c.lit) << c.name;
    }
}

TEST(GraphicsShapes, FillEllipseFillsInsideAndOutlinesInTheLineColour) {
    Graphics g = Vga();
    g.SetColor(Yellow);
    g.SetFillStyle(FillStyle::Solid, Red);
    g.FillEllipse(100, 100, 30, 20);
    EXPECT_EQ(g.GetPixel(100, 100), Red);
    EXPECT_EQ(g.GetPixel(130, 100), Yellow);
    EXPECT_EQ(g.GetPixel(100, 80), Yellow);
    EXPECT_EQ(g.GetPixel(131, 100), 0);
    // Offset (25, 15) is within both radii, but (25 / 30)² + (15 / 20)² = 1.26 is more than 1, so
    // a fill of the bounding box would fail here.
    EXPECT_EQ(g.GetPixel(125, 115), 0);  // outside the corner
}

TEST(GraphicsFill, BarAndPatterns) {
    Graphics g = Vga();
    g.SetFillStyle(FillStyle::Solid, Green);
    g.Bar(10, 10, 19, 19);
    // Both corners belong to the bar, so 10 to 19 is 10 pixels each way.
    EXPECT_EQ(CountColour(g, Green), 100);
    g.SetFillStyle(FillStyle::Empty, Green);
    // The empty style paints the background and ignores the colour given with it: 2 x 2 pixels are
    // lost, and 100 - 4 = 96 remain.
    g.Bar(12, 12, 13, 13);
    EXPECT_EQ(CountColour(g, Green), 96);
    g.SetFillPattern({0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55}, Cyan);
    // Each pattern byte is one row with the high bit on the left. 0xAA is 10101010, so (40, 40) is
    // lit and (41, 40) is not; eight rows of four make 32. Both coordinates are multiples of 8, so
    // the bar starts at the pattern's first row and bit.
    g.Bar(40, 40, 47, 47);
    EXPECT_EQ(CountColour(g, Cyan), 32);
    EXPECT_EQ(g.GetPixel(40, 40), Cyan);
    EXPECT_EQ(g.GetPixel(41, 40), 0);
}

TEST(GraphicsFill, ConcavePolygonLeavesItsNotchEmpty) {
    Graphics g = Vga();
    g.SetColor(White);
    g.SetFillStyle(FillStyle::Solid, Blue);
    // A "U": the notch between the arms stays empty.
    g.FillPoly({{10, 10}, {30, 10}, {30, 40}, {40, 40}, {40, 10}, {60, 10}, {60, 60}, {10, 60}});
    EXPECT_EQ(g.GetPixel(20, 30), Blue);
    EXPECT_EQ(g.GetPixel(50, 30), Blue);
    // Row 20 crosses the outline at x = 10, 30, 40 and 60, which pairs up as 10 to 30 and 40 to 60
    // and leaves 35 outside. Row 50 is below the notch and is filled right across.
    EXPECT_EQ(g.GetPixel(35, 20), 0);
    EXPECT_EQ(g.GetPixel(35, 50), Blue);
    EXPECT_EQ(g.GetPixel(10, 35), White);  // outline
    EXPECT_EQ(g.GetPixel(5, 35), 0);
    // A self-crossing star fills by the even-odd rule: its centre pentagon stays empty.
    Graphics s = Vga();
    s.SetFillStyle(FillStyle::Solid, Blue);
    std::vector<PointXY> star;
    for (int k = 0; k < 5; ++k) {
        // Starts at the top, as y grows downwards, and turns 144 degrees a step, which joins every
        // second point of a regular pentagon and makes the edges cross.
        const double a = -M_PI / 2 + k * 4 * M_PI / 5;
        star.push_back({200 + static_cast<int>(std::lround(80 * std::cos(a))),
                        200 + static_cast<int>(std::lround(80 * std::sin(a)))});
    }
    s.FillPoly(star);
    EXPECT_EQ(s.GetPixel(200, 200), 0);
    // 60 pixels above the centre is inside the top arm: its tip is at 80, and the inner pentagon
    // reaches only about 31.
    EXPECT_EQ(s.GetPixel(200, 140), Blue);
}

TEST(GraphicsFill, FloodFillStopsAtTheBorderColour) {
    Graphics g = Vga();
    g.SetColor(Yellow);
    g.Rectangle(10, 10, 50, 50);
    g.SetColor(Red);  // a line of another colour inside does not stop the fill
    g.Line(20, 11, 20, 49);
    g.SetFillStyle(FillStyle::Solid, Green);
    g.FloodFill(30, 30, Yellow);
    EXPECT_EQ(g.GetPixel(30, 30), Green);
    EXPECT_EQ(g.GetPixel(15, 15), Green);
    EXPECT_EQ(g.GetPixel(20, 30), Green);
    EXPECT_EQ(g.GetPixel(10, 30), Yellow);
    EXPECT_EQ(g.GetPixel(60, 30), 0);
    // The border takes 10 and 50, leaving 11 to 49, or 39 pixels each way. The total includes the
    // red line, which was painted over.
    EXPECT_EQ(CountColour(g, Green), 39 * 39);
    // Patterned fill over pixels already of the fill colour still finishes.
    g.SetFillStyle(FillStyle::XHatch, Green);
    // The area is Green already, so a fill that took its own colour as the sign of a finished
    // pixel could stop early or go round for ever.
    g.FloodFill(30, 30, Yellow);
    EXPECT_EQ(g.GetPixel(10, 30), Yellow);
    EXPECT_EQ(g.GetPixel(60, 30), 0);
    // Starting on the border does nothing.
    g.SetFillStyle(FillStyle::Solid, Cyan);
    g.FloodFill(10, 10, Yellow);
    EXPECT_EQ(CountColour(g, Cyan), 0);
}

TEST(GraphicsText, WidthHeightAndPlacementInBothDirections) {
    Graphics g = Vga();
    EXPECT_EQ(g.TextWidth("Declination"), 88);
    EXPECT_EQ(g.TextHeight("Declination"), 8);
    g.SetTextStyle(TextStyle::DefaultFont, TextStyle::HorizDir, 2);
    EXPECT_EQ(g.TextWidth("ab"), 32);
    EXPECT_EQ(g.TextHeight("ab"), 16);

    const std::uint8_t ch = 'A';
    struct Case {
        int direction, justifyH, justifyV;
        int x0, y0;  // top-left of the text's box for OutTextXY(100, 100, "AB")
    };
    // "AB" is 16 x 8 pixels, so centring gives 100 - 8 = 92 and 100 - 4 = 96. In vertical text the
    // justifications swap axes: the horizontal one acts along y, where RightText gives 100 - 16 =
    // 84, and the vertical one acts across x, where TopText gives 93, so that the box ends at
    // column 100.
    const Case cases[] = {
        {TextStyle::HorizDir, TextStyle::LeftText, TextStyle::TopText, 100, 100},
        {TextStyle::HorizDir, TextStyle::CenterText, TextStyle::CenterText, 92, 96},
        {TextStyle::HorizDir, TextStyle::RightText, TextStyle::BottomText, 84, 92},
        {TextStyle::VertDir, TextStyle::LeftText, TextStyle::TopText, 93, 100},
        {TextStyle::VertDir, TextStyle::RightText, TextStyle::BottomText, 100, 84},
    };
    for (const auto& c : cases) {
        Graphics t = Vga();
        t.SetTextStyle(TextStyle::DefaultFont, c.direction, 1);
        t.SetTextJustify(c.justifyH, c.justifyV);
        t.OutTextXY(100, 100, "AB");
        const auto lit = Lit(t, 0, 0);
        int minX = 9999, minY = 9999, maxX = -1, maxY = -1;
        for (auto [x, y] : lit) {
            minX = std::min(minX, x), minY = std::min(minY, y);
            maxX = std::max(maxX, x), maxY = std::max(maxY, y);
        }
        SCOPED_TRACE(c.direction * 100 + c.justifyH * 10 + c.justifyV);
        // With nothing lit, the starting values of the bounds would make the checks below
        // meaningless.
        ASSERT_FALSE(lit.empty());
        const bool horiz = c.direction == TextStyle::HorizDir;
        EXPECT_GE(minX, c.x0);
        EXPECT_GE(minY, c.y0);
        EXPECT_LT(maxX, c.x0 + (horiz ? 16 : 8));
        EXPECT_LT(maxY, c.y0 + (horiz ? 8 : 16));
        // The glyph of "A" sits where it should: horizontally as in the font,
        // vertically turned so that its top is on the left and "A" is at the bottom.
        for (int r = 0; r < 8; ++r)
            for (int col = 0; col < 8; ++col) {
                const bool on = kFont8x8[ch][r] & (0x80 >> col);
                const int x = horiz ? c.x0 + col : c.x0 + r;
                // Turned text reads upwards: font column 0 falls on the lowest line, y0 + 15, and
                // column 7 on y0 + 8. That puts "A" in the lower half of the 16-pixel box and
                // leaves the upper half to "B".
                const int y = horiz ? c.y0 + r : c.y0 + 8 + 7 - col;
                EXPECT_EQ(t.GetPixel(x, y) != 0, on) << r << "," << col;
            }
    }
}

TEST(GraphicsText, OutTextMovesThePositionOnlyForLeftJustifiedHorizontalText) {
    Graphics g = Vga();
    g.MoveTo(10, 10);
    g.OutText("abc");
    // Three characters of 8 pixels move x from 10 to 34.
    EXPECT_EQ(g.GetX(), 34);
    g.SetTextStyle(TextStyle::DefaultFont, TextStyle::VertDir, 1);
    g.OutText("abc");
    EXPECT_EQ(g.GetX(), 34);
}

TEST(GraphicsState, EveryDrawingChangesTheGeneration) {
    Graphics g = Vga();
    // A caller may only compare generations for being different; these checks promise no
    // particular step or direction.
    auto before = g.Generation();
    g.PutPixel(1, 1, 3);
    EXPECT_NE(g.Generation(), before);
    before = g.Generation();
    g.OutTextXY(0, 0, "x");
    EXPECT_NE(g.Generation(), before);
    before = g.Generation();
    g.CloseGraph();
    EXPECT_NE(g.Generation(), before);
    EXPECT_FALSE(g.Active());
}

}  // namespace
}  // namespace hilalix

namespace hilalix {
namespace {

TEST(GraphicsRobustness, DrawingBeforeStartOrFarOffScreenIsHarmless) {
    Graphics off;  // never started: nothing to draw on, nothing breaks
    off.Line(0, 0, 100, 100);
    off.Bar(0, 0, 10, 10);
    off.FillEllipse(5, 5, 3, 3);
    off.FloodFill(1, 1, 15);
    off.OutTextXY(0, 0, "x");
    off.ClearViewPort();
    EXPECT_EQ(off.GetPixel(0, 0), 0);

    Graphics g;
    g.InitGraph(GraphDriver::Detect, 0);
    // The ends are 4000000000 apart, more than a 32-bit int holds, so the difference needs a wider
    // type. Stepping from end to end would also take far too long, so the line has to be cut to
    // the screen first.
    g.Line(-2000000000, 240, 2000000000, 240);  // through the screen from far away
    EXPECT_EQ(g.GetPixel(0, 240), White);
    EXPECT_EQ(g.GetPixel(639, 240), White);
    g.Line(320, 240, 320, 2000000000);
    EXPECT_EQ(g.GetPixel(320, 479), White);
    // No pixel is checked for this one: the point is that it returns, without overflow in the
    // squares of the radius or a walk around the whole outline.
    g.Circle(320, 240, 2000000000);
    g.FillEllipse(0, 0, 2000000000, 5);
    // Row 2 is within the vertical radius of 5 and x = 100 is next to nothing of the horizontal
    // one. No fill style was set, so this also relies on the starting fill being White.
    EXPECT_EQ(g.GetPixel(100, 2), White);
}

}  // namespace
}  // namespace hilalix
