// Entering graphics, dots and the key-bar strip.
#include <gtest/gtest.h>

#include <set>

#include "platform/colors.hpp"
#include "platform/graphics.hpp"
#include "support/test_program.hpp"
#include "tui/graphics_mode.hpp"
#include "tui/program_console.hpp"

namespace hilalix {
namespace {

TEST(EnterGraphicsMode, TheCommandLineLetterChoosesTheMode) {
    struct Case {
        char letter;
        int width, height;
    };
    const Case cases[] = {{0, 640, 480}, {'s', 800, 600}, {'S', 800, 600}, {'h', 1024, 768}, {'H', 1024, 768}};
    for (const auto& c : cases) {
        test::HeadlessProgram h;
        h.p.run.graphicsLetter = c.letter;
        h.p.shell.AbortFlag = 1;
        EnterGraphicsMode(ConsoleOf(h.p), h.p.dev.graphics, h.p.run.graphicsLetter);
        EXPECT_EQ(h.p.shell.AbortFlag, 0);
        EXPECT_TRUE(h.graphics.Active());
        EXPECT_EQ(h.graphics.Width(), c.width);
        EXPECT_EQ(h.graphics.Height(), c.height);
        for (auto px : h.graphics.Pixels()) ASSERT_EQ(px, 0);
    }
}

TEST(EnterGraphicsMode, AFailureShowsTheWarningBoxAndSetsAbortFlag) {
    test::HeadlessProgram h;
    h.graphics.SetHardwareAvailable(false);
    EnterGraphicsMode(ConsoleOf(h.p), h.p.dev.graphics, h.p.run.graphicsLetter);
    EXPECT_EQ(h.p.shell.AbortFlag, 1);
    EXPECT_FALSE(h.graphics.Active());
    EXPECT_EQ(h.Row(2).substr(14, 25), "WARNING: Graphics Error !");
    const std::string message = Graphics::GraphErrorMsg(GraphError::NotDetected);
    EXPECT_EQ(h.Row(3).substr(1, message.size()), message);
    EXPECT_EQ(h.screen.At(1, 1).ch, 176);
    EXPECT_EQ(h.screen.At(53, 4).ch, 176);
    EXPECT_EQ(h.screen.At(20, 2).attr >> 4, LightRed);
    EXPECT_EQ(h.clock.Milliseconds(), 3000u);
}

TEST(PlotDot, EachSizeHasItsShape) {
    using Shape = std::set<std::pair<int, int>>;
    struct Case {
        int size;
        Shape shape;
    };
    const Case cases[] = {
        {0, {{0, 0}}},
        {1, {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {0, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}}},
        {2, {{0, -1}, {-1, 0}, {0, 0}, {1, 0}, {0, 1}}},
        {3, {{0, -1}, {0, 0}, {0, 1}}},
        {4, {{0, 0}}},
    };
    for (const auto& c : cases) {
        test::HeadlessProgram h;
        h.graphics.InitGraph(GraphDriver::Detect, 0);
        PlotDot(*h.p.dev.graphics, 50, 60, LightRed, c.size);
        Shape lit;
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x)
                if (int px = h.graphics.GetPixel(x, y)) {
                    EXPECT_EQ(px, LightRed);
                    lit.insert({x - 50, y - 60});
                }
        EXPECT_EQ(lit, c.shape) << c.size;
    }
}

TEST(DrawGraphicsKeyBar, ClearsTheBottomStripWritesGreyTextAndKeepsTheViewport) {
    test::HeadlessProgram h;
    Graphics& g = h.graphics;
    g.InitGraph(GraphDriver::Detect, 0);
    g.SetFillStyle(FillStyle::Solid, Blue);
    g.Bar(0, 0, 639, 479);
    g.SetViewPort(10, 10, 300, 200, true);
    g.SetColor(Yellow);
    g.SetTextJustify(TextStyle::CenterText, TextStyle::CenterText);
    DrawGraphicsKeyBar(*h.p.dev.graphics, "[P]rint, SPACE:Menu");
    const auto vp = g.GetViewSettings();
    EXPECT_EQ(vp.x1, 10);
    EXPECT_EQ(vp.y2, 200);
    EXPECT_EQ(g.GetColor(), Yellow);
    EXPECT_EQ(g.GetTextSettings().horizontal, TextStyle::CenterText);
    g.SetViewPort(0, 0, 639, 479, true);
    EXPECT_EQ(g.GetPixel(5, 468), Blue);  // above the strip
    int grey = 0, other = 0;
    for (int y = 469; y <= 479; ++y)
        for (int x = 0; x < 640; ++x) {
            const int px = g.GetPixel(x, y);
            grey += px == LightGray;
            other += px != LightGray && px != 0;
            if (y > 476 || x >= 8 * 19) {
                EXPECT_EQ(px, 0) << x << "," << y;
            }
        }
    EXPECT_GT(grey, 100);
    EXPECT_EQ(other, 0);
}

}  // namespace
}  // namespace hilalix
