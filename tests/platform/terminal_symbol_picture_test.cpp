// The graphics screen as symbols: solid lines bright, a dotted grid faint,
// text taken out of the picture.
#include "platform/terminal/symbol_picture.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/fonts.hpp"
#include "platform/graphics.hpp"

namespace hilalix {
namespace {

constexpr std::uint32_t kWhite = 0xFFFFFF, kLightGray = 0xAAAAAA;
std::uint32_t Rgb(std::uint8_t i) { return i == 15 ? kWhite : i == 7 ? kLightGray : 0x000000u; }

int Brightness(const ColourCell& c) {
    auto level = [](std::uint32_t v) { return static_cast<int>(std::max({v >> 16 & 0xFF, v >> 8 & 0xFF, v & 0xFF})); };
    return c.glyph == U' ' ? level(c.bg) : std::max(level(c.fg), level(c.bg));
}

// The brightest cell of a row of cells.
int RowBrightness(const CellImage& img, int row) {
    int best = 0;
    for (int c = 0; c < img.columns; ++c) best = std::max(best, Brightness(img.cells[static_cast<std::size_t>(row * img.columns + c)]));
    return best;
}

TEST(SymbolPicture, CellsFitTheFrameAtItsAspect) {
    std::vector<std::uint8_t> px(640 * 480, 0);
    const FrameView f{640, 480, px.data(), Rgb, 1.0, 16};
    EXPECT_EQ(SymbolPictureCells(f, 80, 24, {10, 20}), (PixelSize{64, 24}));
    EXPECT_EQ(SymbolPictureCells(f, 120, 39, {8, 16}), (PixelSize{104, 39}));
    EXPECT_EQ(SymbolPictureCells(f, 80, 24, {8, 17}), (PixelSize{68, 24}));
}

#ifdef HILALIX_HAVE_CHAFA  // the half blocks of a build without it show dots at full strength
TEST(SymbolPicture, SolidLinesOutshineADottedGrid) {
    // 640 x 480 in 64 x 24 cells: a solid white line through cell row 5,
    // a dotted light grey one (two on, two off) through row 15.
    std::vector<std::uint8_t> px(640 * 480, 0);
    for (int x = 0; x < 640; ++x) {
        px[static_cast<std::size_t>(110 * 640 + x)] = 15;
        if (x % 4 < 2) px[static_cast<std::size_t>(310 * 640 + x)] = 7;
    }
    const FrameView f{640, 480, px.data(), Rgb, 1.0, 16};
    const CellImage img = RenderSymbolPicture(f, {64, 24}, {10, 20}, {});
    ASSERT_EQ(img.columns, 64);
    ASSERT_EQ(img.rows, 24);
    const int solid = RowBrightness(img, 5), dotted = RowBrightness(img, 15), empty = RowBrightness(img, 10);
    EXPECT_EQ(empty, 0);
    EXPECT_GT(solid, 200);
    EXPECT_GT(dotted, 0);
    EXPECT_LT(dotted, solid * 2 / 3);
}
#endif

TEST(SymbolPicture, TextIsTakenOutOfThePicture) {
    Graphics g;
    g.InitGraph(GraphDriver::Detect, 0);
    g.SetColor(15);
    for (int y = 100; y < 300; y += 10) g.OutTextXY(100, y, "Apparent Sunset 18h 28m 49s");
    const FrameView f{g.Width(), g.Height(), g.Pixels().data(), Rgb, 1.0, 16};
    const CellImage shown = RenderSymbolPicture(f, {64, 24}, {10, 20}, {});
    const CellImage hidden = RenderSymbolPicture(f, {64, 24}, {10, 20}, g.VisibleText());
    int lit = 0;
    for (int r = 0; r < 24; ++r) lit += RowBrightness(shown, r) > 0;
    EXPECT_GT(lit, 5);
    for (int r = 0; r < 24; ++r) EXPECT_EQ(RowBrightness(hidden, r), 0) << r;
}

}  // namespace
}  // namespace hilalix
