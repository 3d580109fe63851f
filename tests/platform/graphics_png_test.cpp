// A test drawing saved as an indexed PNG and read back. Set HILALIX_KEEP_PNG
// to a directory to keep a copy for looking at.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "platform/colors.hpp"
#include "platform/graphics.hpp"
#include "platform/png_writer.hpp"
#include "support/test_program.hpp"

namespace hilalix {
namespace {

// Mixes outlines, solid and hatched fills, text in two directions and two sizes, and dotted and
// thick lines, so that the saved picture has large even areas as well as fine detail. The
// coordinates are meant for 640 x 480; only the frame follows the size of the mode.
void DrawTestCard(Graphics& g) {
    g.SetColor(White);
    g.Rectangle(0, 0, g.GetMaxX(), g.GetMaxY());
    g.SetColor(Yellow);
    for (int k = 0; k < 16; ++k) {
        const double a = k * M_PI / 8;
        // Sixteen spokes, 22.5 degrees apart. The sine is subtracted because y grows downwards: k
        // = 4 ends at (160, 40), straight above the centre.
        g.Line(160, 160, 160 + static_cast<int>(std::lround(120 * std::cos(a))),
               160 - static_cast<int>(std::lround(120 * std::sin(a))));
    }
    g.SetColor(LightRed);
    g.Circle(160, 160, 130);
    g.Circle(160, 160, 60);
    g.SetColor(LightGreen);
    g.SetFillStyle(FillStyle::Solid, Blue);
    g.FillEllipse(450, 120, 100, 60);
    g.SetFillStyle(FillStyle::Hatch, Cyan);
    g.FillPoly({{330, 300}, {420, 230}, {420, 280}, {500, 220}, {560, 330}, {450, 300}, {400, 360}});
    g.SetColor(White);
    g.OutTextXY(20, 320, "Hilalix 8x8 font: AaBbCc 0123456789 +-*/ ()[]");
    g.SetTextStyle(TextStyle::DefaultFont, TextStyle::VertDir, 1);
    g.OutTextXY(610, 40, "Declination (deg)");
    g.SetTextStyle(TextStyle::DefaultFont, TextStyle::HorizDir, 2);
    g.SetColor(LightCyan);
    g.OutTextXY(20, 350, "Size 2 text");
    // Text and line styles stay set until changed, so each is put back to normal after its special
    // case.
    g.SetTextStyle(TextStyle::DefaultFont, TextStyle::HorizDir, 1);
    g.SetLineStyle(LineStyle::Dotted, 0, LineStyle::NormWidth);
    g.SetColor(LightMagenta);
    g.Line(20, 400, 620, 400);
    g.SetLineStyle(LineStyle::Solid, 0, LineStyle::ThickWidth);
    g.Line(20, 420, 620, 440);
    g.SetLineStyle(LineStyle::Solid, 0, LineStyle::NormWidth);
}

TEST(GraphicsPng, SavedScreenReadsBackWithItsIndicesAndPalette) {
    test::ScratchDirectory dir;
    Graphics g;
    g.InitGraph(GraphDriver::Detect, 0);
    DrawTestCard(g);
    ASSERT_TRUE(SaveGraphicsPng(g, "card.png"));
    // The copy is made before the checks below, so a picture that fails them can still be looked
    // at.
    if (const char* keep = std::getenv("HILALIX_KEEP_PNG"))
        std::filesystem::copy_file("card.png", std::filesystem::path(keep) / "card.png",
                                   std::filesystem::copy_options::overwrite_existing);
    const auto image = LoadIndexedPng("card.png");
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 640);
    EXPECT_EQ(image->height, 480);
    // These are colour indices, not RGB values; a wrong colour shows up in the palette check
    // instead.
    EXPECT_EQ(image->pixels, g.Pixels());
    ASSERT_EQ(image->palette.size(), 16u);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(image->palette[i], g.PaletteRgb(static_cast<std::uint8_t>(i)));
    // The screen has 307200 pixels, or 153600 bytes at 4 bits each, so the limit can be met only
    // by compressed data.
    EXPECT_LT(std::filesystem::file_size("card.png"), 20000u);
}

TEST(GraphicsPng, NothingIsWrittenWithoutGraphicsOrIntoAMissingFolder) {
    test::ScratchDirectory dir;
    Graphics off;
    EXPECT_FALSE(SaveGraphicsPng(off, "off.png"));
    EXPECT_FALSE(std::filesystem::exists("off.png"));
    Graphics on;
    on.InitGraph(GraphDriver::Cga, GraphMode::CgaHi);
    // The same screen is saved successfully right after this, so the missing folder alone accounts
    // for the failure.
    EXPECT_FALSE(SaveGraphicsPng(on, "no/such/dir/x.png"));
    ASSERT_TRUE(SaveGraphicsPng(on, "cga.png"));
    const auto image = LoadIndexedPng("cga.png");
    ASSERT_TRUE(image);
    EXPECT_EQ(image->palette.size(), 2u);
    EXPECT_FALSE(LoadIndexedPng("missing.png"));
}

}  // namespace
}  // namespace hilalix
