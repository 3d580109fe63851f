#include "platform/terminal/graphics_cells.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace hilalix {
namespace {

std::uint32_t Rgb(std::uint8_t i) { return i == 0 ? 0x000000u : 0x010101u * i; }

TEST(GraphicsCells, FitKeepsAspect) {
    struct Case {
        int width, height;
        double aspect;
        int columns, rows;
        CellStyle style;
        int outColumns, outRows;
    };
    const Case cases[] = {
        {640, 480, 1.0, 80, 24, CellStyle::HalfBlocks, 64, 24},     // 64 x 48 half blocks
        {640, 480, 1.0, 200, 24, CellStyle::HalfBlocks, 64, 24},
        {640, 350, 0.729, 80, 24, CellStyle::HalfBlocks, 64, 24},   // EGA shown at 4:3
        {640, 480, 1.0, 160, 59, CellStyle::Braille, 157, 59},       // 314 x 236 dots, limited by rows
        {640, 480, 1.0, 160, 200, CellStyle::Braille, 160, 60},      // 320 x 240 dots
    };
    for (const auto& c : cases) {
        std::vector<std::uint8_t> px(static_cast<std::size_t>(c.width * c.height), 0);
        const FrameView f{c.width, c.height, px.data(), Rgb, c.aspect};
        const CellImage img = RenderFrameAsCells(f, c.columns, c.rows, c.style);
        EXPECT_LE(img.columns, c.columns);
        EXPECT_LE(img.rows, c.rows);
        EXPECT_NEAR(img.columns, c.outColumns, 1) << c.width << "x" << c.height;
        EXPECT_NEAR(img.rows, c.outRows, 1) << c.width << "x" << c.height;
    }
}

TEST(GraphicsCells, ThinLinesSurviveReduction) {
    const int w = 640, h = 480;
    std::vector<std::uint8_t> px(static_cast<std::size_t>(w * h), 0);
    for (int x = 0; x < w; ++x) px[static_cast<std::size_t>(241 * w + x)] = 14;  // a one-pixel line
    const FrameView f{w, h, px.data(), Rgb, 1.0};
    for (CellStyle style : {CellStyle::HalfBlocks, CellStyle::Braille}) {
        const CellImage img = RenderFrameAsCells(f, 80, 24, style);
        int lit = 0;
        for (const ColourCell& c : img.cells) lit += (c.fg == Rgb(14) && c.glyph != U' ') || c.bg == Rgb(14);
        EXPECT_GE(lit, img.columns) << static_cast<int>(style);
    }
}

TEST(GraphicsCells, HalfBlockColours) {
    const std::uint8_t px[4] = {1, 1, 2, 2};  // 2 x 2: top row colour 1, bottom colour 2
    const FrameView f{2, 2, px, Rgb, 1.0};
    const CellImage img = RenderFrameAsCells(f, 2, 1, CellStyle::HalfBlocks);
    ASSERT_EQ(img.cells.size(), 2u);
    EXPECT_EQ(img.cells[0], (ColourCell{U'\u2580', Rgb(1), Rgb(2)}));
}

}  // namespace
}  // namespace hilalix
