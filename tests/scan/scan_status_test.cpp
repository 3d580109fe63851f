#include "scan/ui/scan_status.hpp"

#include <gtest/gtest.h>
#include <algorithm>
#include <string>

#include "platform/colors.hpp"
#include "platform/graphics.hpp"
#include "state/program.hpp"
#include "support/test_program.hpp"
#include "time/formatting.hpp"

namespace hilalix {
namespace {

constexpr int kRight = 639, kBottom = 479;

struct PanelScreen {
    test::HeadlessProgram h;
    Program& p = h.p;
    explicit PanelScreen(int mapType = 0) {
        h.graphics.InitGraph(GraphDriver::Vga, GraphMode::VgaHi);
        p.settings.mapType = static_cast<std::int16_t>(mapType);
        p.scan.geometry.mapHeight = kBottom - 16;
    }
    // Pixels of colour in the rectangle; any lit pixel for colour -1.
    int Lit(int x0, int y0, int x1, int y1, int colour = -1) const {
        int n = 0;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                const int c = h.graphics.GetPixel(x, y);
                n += colour < 0 ? c != 0 : c == colour;
            }
        return n;
    }
};

// The pixels that text in colour leaves on an empty screen, compared with the
// same band of the panel.
bool ShowsText(const PanelScreen& s, int x, int y, const std::string& text, int colour) {
    test::HeadlessProgram reference;
    Graphics& g = reference.graphics;
    if (s.h.graphics.GetMaxX() == kRight) {
        g.InitGraph(GraphDriver::Vga, GraphMode::VgaHi);
    } else {  // the panel's other screen: SVGA256 mode 4, 1024 x 768
        g.InstallUserDriver("SVGA256");
        g.InitGraph(GraphDriver::Svga256, 4);
    }
    g.SetColor(colour);
    g.OutTextXY(x, y, text);
    for (int row = y; row < y + g.TextHeight(text); ++row)
        for (int col = x; col < x + g.TextWidth(text); ++col)
            if (s.h.graphics.GetPixel(col, row) != g.GetPixel(col, row)) return false;
    return true;
}

SightingDetails Details(long double azimuth, long double ageHours, long double lag) {
    SightingDetails d;
    d.moonAzimuth = azimuth;
    d.moonAltitude = 7.5L;
    d.relativeAzimuth = 0.59L;
    d.elongation = 0.1442L;
    d.ageDays = ageHours / 24.0L;
    d.lagMinutes = lag;
    d.sunsetLocal = 18.5L;
    return d;
}

TEST(SightingPanel, PositionsWithTheirHemisphereLetters) {
    struct Case {
        int latitude, longitude;
        const char* text;
    };
    const Case cases[] = {
        {14, -95, "14N 95W"},
        {-5, 120, "5S 120E"},
        {0, 180, "0 180E"},  // no letter at 0
        {0, 0, "0 0"},
        {-32, -182, "32S 182W"},  // the refinement can reach west of 180
    };
    for (const auto& c : cases) EXPECT_EQ(SightingPositionText(c.latitude, c.longitude), c.text);
}

TEST(SightingPanel, ShowsTheYoungestUntilTheMostEasterlyIsAskedFor) {
    struct Case {
        std::int8_t sightingShown;
        bool east;
    };
    const Case cases[] = {{0, false}, {-1, false}, {1, true}};  // 0: the value at start-up
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.sightingShown));
        PanelScreen s;
        ScanState& st = s.p.scan;
        st.anyVisible = 1;
        st.scanInProgress = 0;
        st.sightingShown = c.sightingShown;
        st.mostEastDetails = Details(265.9L, 15.48L, 36.2L);
        st.youngestDetails = Details(250.25L, 14.02L, 41.0L);
        ShowScanStatus(s.p, 3, 0);

        const SightingDetails& d = c.east ? st.mostEastDetails : st.youngestDetails;
        const int colour = c.east ? LightRed : LightGreen;
        EXPECT_TRUE(ShowsText(s, 5, kBottom - 40, SightingAnglesText(d), colour));
        EXPECT_TRUE(ShowsText(s, 5, kBottom - 30, SightingAgeText(d), colour));
    }
    EXPECT_EQ(SightingAgeText(Details(0, 15.48L, 36.2L)), "Age 15.48 hr   Lag 36.2 min");
}

// E and Y switch the panel between the two sightings on the split maps:
// the lines of the one before leave no digits behind, on every screen width.
TEST(SightingPanel, SwitchingSightingsLeavesNoGhostDigits) {
    struct Case { int driver, mode; };
    for (const Case& c : {Case{GraphDriver::Vga, GraphMode::VgaHi}, Case{GraphDriver::Svga256, 4}}) {
        PanelScreen s(1);
        s.h.graphics.InstallUserDriver("SVGA256");
        s.h.graphics.InitGraph(c.driver, c.mode);
        const int right = s.h.graphics.GetMaxX(), bottom = s.h.graphics.GetMaxY();
        SCOPED_TRACE(right);
        ScanState& st = s.p.scan;
        st.anyVisible = 1;
        st.scanInProgress = 0;
        st.mostEastDetails = Details(265.9L, 15.48L, 136.2L);
        st.mostEastDetails.moonAltitude = -12.25L;
        st.mostEastDetails.sunsetLocal = 18.0L + 28.0L / 60 + 49.0L / 3600;
        st.youngestDetails = Details(25.0L, 4.02L, 41.0L);
        st.youngestDetails.sunsetLocal = 6.25L;
        st.sightingShown = 1;
        ShowScanStatus(s.p, 3, 0);
        st.sightingShown = -1;  // Y
        ShowScanStatus(s.p, 3, 0);
        const SightingDetails& d = st.youngestDetails;
        // Nothing of the longer lines before beyond the shorter ones, up to the age legend.
        const int legend = std::max(right - 210, 472);
        const std::string angles = SightingAnglesText(d), age = SightingAgeText(d);
        EXPECT_TRUE(ShowsText(s, 5, bottom - 40, angles, LightGreen));
        EXPECT_TRUE(ShowsText(s, 5, bottom - 30, age, LightGreen));
        const std::string sunset = SexagesimalText(d.sunsetLocal, 'h', 'm', 's');
        EXPECT_EQ(sunset, "6h 15m 00s");  // one character shorter than the time before
        EXPECT_TRUE(ShowsText(s, 375, bottom - 30, sunset, LightGreen));
        EXPECT_EQ(s.Lit(375 + 8 * static_cast<int>(sunset.size()), bottom - 30, legend - 1, bottom - 23), 0);
        EXPECT_EQ(s.Lit(5 + 8 * static_cast<int>(angles.size()), bottom - 40, legend - 1, bottom - 33), 0);
        EXPECT_EQ(s.Lit(5 + 8 * static_cast<int>(age.size()), bottom - 30, 239, bottom - 23), 0);
    }
}

TEST(SightingPanel, NoPointAndAStoppedScan) {
    struct Case {
        int mapType;
        int stoppedX, stoppedY;  // where "Scan terminated by user" stands: above the age legend
    };
    const Case cases[] = {{0, kRight - 190, kBottom - 80}, {1, kRight - 210, kBottom - 110}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mapType);
        PanelScreen s(c.mapType);
        s.p.scan.anyVisible = 0;
        s.p.scan.scanInProgress = 1;
        ShowScanStatus(s.p, 3, 0);
        EXPECT_TRUE(ShowsText(s, c.stoppedX, c.stoppedY, "Scan terminated by user", LightRed));
        EXPECT_TRUE(ShowsText(s, 5, kBottom - 50, "MOST [E]AST/", LightRed));
        EXPECT_TRUE(ShowsText(s, 100, kBottom - 50, "[Y]OUNGEST SIGHTING:", LightGreen));
        EXPECT_GT(s.Lit(5, kBottom - 30, 5 + 8 * 14, kBottom - 23), 0);  // "No values yet!"
        EXPECT_EQ(s.Lit(5, kBottom - 40, kRight, kBottom - 33), 0);      // no sighting lines
    }
    PanelScreen finished;
    finished.p.scan.scanInProgress = 0;
    ShowScanStatus(finished.p, 3, 0);
    EXPECT_EQ(finished.Lit(kRight - 190, kBottom - 80, kRight, kBottom - 73, LightRed), 0);
}

// RGO 67's label names the altitude limit the test uses, the user's minimum
// Moon altitude, on both kinds of screen.
TEST(CriterionLabelOfTheScan, RgoShowsTheMinimumAltitudeInUse) {
    for (int mapType : {0, 1}) {
        SCOPED_TRACE(mapType);
        PanelScreen s(mapType);
        s.p.settings.criterion = 9;
        s.p.settings.rgoMinMoonAltitude = 25.0L;
        s.p.settings.rgoMaxRelativeAzimuth = 0.2L;
        ShowScanStatus(s.p, 2, 1);
        const std::string subtitle = "Rel azi<0.200 & Alt>25.00  ";
        if (mapType == 0) {
            const std::string line = "Criterion: RGO SHEET 67- " + subtitle;
            EXPECT_TRUE(ShowsText(s, kRight - 8 * static_cast<int>(line.size()), 15, line, LightRed));
        } else {
            EXPECT_TRUE(ShowsText(s, kRight - 160 - 50, 100, subtitle, Yellow));
        }
    }
}

}  // namespace
}  // namespace hilalix
