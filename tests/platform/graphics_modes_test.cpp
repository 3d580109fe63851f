// Drivers and modes: sizes, colour counts, aspect ratios and the results of InitGraph.
#include <gtest/gtest.h>

#include "platform/graphics.hpp"

namespace hilalix {
namespace {

TEST(GraphicsModes, EachDriverHasItsSizeColoursAndPixelShape) {
    struct Case {
        int driver, mode, width, height, colours;
        // This is 4 x height / (3 x width): 640 x 350 gives 1400 / 1920 = 0.7292, so a pixel there
        // is narrower than it is high.
        double aspect;  // pixel width / height on a 4:3 display
    };
    const Case cases[] = {
        {GraphDriver::Detect, 0, 640, 480, 16, 1.0},
        {GraphDriver::Vga, GraphMode::VgaHi, 640, 480, 16, 1.0},
        {GraphDriver::Ega, GraphMode::EgaHi, 640, 350, 16, 0.7292},
        {GraphDriver::Cga, GraphMode::CgaHi, 640, 200, 2, 0.4167},
        {GraphDriver::HercMono, GraphMode::HercMonoHi, 720, 348, 2, 0.6444},
        {GraphDriver::Svga256, 3, 800, 600, 256, 1.0},
        {GraphDriver::Svga256, 4, 1024, 768, 256, 1.0},
    };
    for (const auto& c : cases) {
        Graphics g;
        // InitGraph accepts this driver number only once the driver is installed; otherwise it
        // answers InvalidDriver, as the failure cases below show.
        if (c.driver == GraphDriver::Svga256) {
            EXPECT_EQ(g.InstallUserDriver("svga256"), GraphDriver::Svga256);
        }
        g.InitGraph(c.driver, c.mode);
        ASSERT_EQ(g.GraphResult(), GraphError::Ok) << c.driver << "/" << c.mode;
        EXPECT_TRUE(g.Active());
        EXPECT_EQ(g.GetMaxX(), c.width - 1);
        EXPECT_EQ(g.GetMaxY(), c.height - 1);
        EXPECT_EQ(g.GetMaxColor(), c.colours - 1);
        EXPECT_EQ(g.Pixels().size(), static_cast<std::size_t>(c.width) * c.height);
        EXPECT_NEAR(g.AspectRatio(), c.aspect, 1e-4);
        int xasp = 0, yasp = 0;
        g.GetAspectRatio(xasp, yasp);
        // The ratio has to be the quotient of the two integers themselves, while the check against
        // the table allows for its four decimals.
        EXPECT_DOUBLE_EQ(g.AspectRatio(), double(xasp) / yasp);
        EXPECT_EQ(g.GetColor(), c.colours - 1);  // drawing starts in the brightest colour
    }
}

TEST(GraphicsModes, PalettesAndMonochromeColours) {
    Graphics vga;
    vga.InitGraph(GraphDriver::Detect, 0);
    EXPECT_EQ(vga.PaletteRgb(14), 0xFFFF55u);
    EXPECT_EQ(vga.PaletteRgb(4), 0xAA0000u);
    // The background colour is shown by giving palette entry 0 the RGB value of colour 1; pixels
    // keep their index 0.
    vga.SetBkColor(1);
    EXPECT_EQ(vga.PaletteRgb(0), 0x0000AAu);

    Graphics herc;
    herc.InitGraph(GraphDriver::HercMono, GraphMode::HercMonoHi);
    herc.PutPixel(3, 3, 14);  // any colour but black lights a monochrome pixel
    herc.PutPixel(4, 3, 0);
    EXPECT_EQ(herc.GetPixel(3, 3), 1);
    EXPECT_EQ(herc.GetPixel(4, 3), 0);
    EXPECT_EQ(herc.PaletteRgb(1), 0xFFFFFFu);

    Graphics svga;
    // InstallUserDriver returns the number to pass on to InitGraph. The name is in capitals here
    // and in small letters above, so its case must not matter.
    svga.InitGraph(svga.InstallUserDriver("SVGA256"), 3);
    // An index above 15 has to come back unchanged, not cut down to 16 colours.
    svga.PutPixel(0, 0, 200);
    EXPECT_EQ(svga.GetPixel(0, 0), 200);
    EXPECT_EQ(svga.PaletteRgb(9), 0x5555FFu);
}

TEST(GraphicsModes, FailuresLeaveGraphicsOffWithAResult) {
    struct Case {
        int driver, mode;
        bool install, hardware;
        int result;
    };
    const Case cases[] = {
        {GraphDriver::Vga, 7, false, true, GraphError::InvalidMode},
        {42, 0, false, true, GraphError::InvalidDriver},
        {GraphDriver::Svga256, 3, false, true, GraphError::InvalidDriver},  // not installed
        {GraphDriver::Detect, 0, false, false, GraphError::NotDetected},
    };
    for (const auto& c : cases) {
        Graphics g;
        // Has to come before InitGraph, which reports NotDetected when there is no hardware to
        // find.
        g.SetHardwareAvailable(c.hardware);
        g.InitGraph(c.driver, c.mode);
        // Reading clears the result, so the code is compared in a single read, and the message
        // below is looked up from the table's value instead.
        EXPECT_EQ(g.GraphResult(), c.result) << c.driver;
        EXPECT_EQ(g.GraphResult(), GraphError::Ok);  // reading the result resets it
        EXPECT_FALSE(g.Active());
        EXPECT_FALSE(Graphics::GraphErrorMsg(c.result).empty());
    }
    Graphics g;
    // The return value is either a driver number or an error code, so a caller must tell them
    // apart before using it with InitGraph.
    EXPECT_EQ(g.InstallUserDriver("NOSUCH"), GraphError::FileNotFound);
}

}  // namespace
}  // namespace hilalix
