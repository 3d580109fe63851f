#include "scan/ui/map_draw.hpp"

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>
#include <gtest/gtest.h>

#include "platform/colors.hpp"
#include "platform/keyboard.hpp"
#include "scan/map_geometry.hpp"
#include "scan/scan_file.hpp"
#include "scan/ui/map_view.hpp"
#include "support/test_program.hpp"

namespace hilalix {
namespace {

struct MapScreen {
    test::ScratchDirectory dir;
    test::HeadlessProgram h;
    Program& p = h.p;
    explicit MapScreen(int mapType = 0) {
        p.settings.mapType = static_cast<std::int16_t>(mapType);
        h.graphics.InitGraph(GraphDriver::Vga, GraphMode::VgaHi);
        SetMapGeometry(p);
    }
    int At(int x, int y) const { return h.graphics.GetPixel(x, y); }
    int Lit(int x0, int y0, int x1, int y1) const {
        int n = 0;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) n += At(x, y) != 0;
        return n;
    }
};

TEST(MapDraw, PlottedPointsBySymbolAndAge) {
    struct Case {
        int criterion, mode, verdict;
        long double value;
        int centre, lit;  // colour at the centre, lit pixels around it
    };
    const Case cases[] = {
        {12, 0, 1, 22.0L, LightMagenta, 9},  // 3 x 3 square, 20-25 h
        {12, 0, 2, 16.0L, Yellow, 5},        // plus
        {12, 0, 3, 31.0L, LightCyan, 3},     // vertical bar
        {12, 0, 4, 10.0L, White, 1},         // single pixel
        {10, 0, 2, 22.0L, LightMagenta, 1},  // SAAO "improbable" is drawn as one pixel
        {12, 0, 1, 3.0L, White, 9},          // younger than 5 h: a yellow pixel under the symbol
        {12, 1, 0, 1.0L, Yellow, 1},         // progress dot
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.verdict << " " << c.value);
        MapScreen s;
        s.p.settings.criterion = static_cast<std::uint8_t>(c.criterion);
        PlotMapPoint(s.p, c.mode, c.verdict, -90, 30, c.value);
        const MapPixel at = FlatScanPixel(s.p.scan.geometry, -90, 30);
        EXPECT_EQ(s.At(at.x, at.y), c.centre);
        EXPECT_EQ(s.Lit(at.x - 2, at.y - 2, at.x + 2, at.y + 2), c.lit);
    }
}

TEST(MapDraw, GlobePointsOnlyOnTheNearSideButProgressDotsAlwaysFlat) {
    MapScreen s(2);
    PlotMapPoint(s.p, 0, 1, 0, 0, 20.0L);     // the centre of the globe
    PlotMapPoint(s.p, 0, 1, 180, 0, 20.0L);   // behind it
    const MapGeometry& g = s.p.scan.geometry;
    EXPECT_EQ(s.At(g.centreX, g.centreY), LightMagenta);
    EXPECT_EQ(s.Lit(0, 0, 639, 479), 9);
    PlotMapPoint(s.p, 1, 0, 180, 80, 1.0L);
    const MapPixel dot = FlatScanPixel(g, 180, 80);
    EXPECT_EQ(s.At(dot.x, dot.y), Yellow);
}

TEST(MapDraw, LegendStaysWhenTheGridIsOff) {
    for (int grid : {1, -1}) {
        SCOPED_TRACE(grid);
        MapScreen s;
        s.p.scan.gridOn = static_cast<std::int16_t>(grid);
        DrawFlatGraticule(s.p, 0);
        EXPECT_GT(s.Lit(639 - 110, 479 - 50, 639, 479 - 16), 50);  // the six age entries
        const int meridian = s.p.scan.geometry.centreX;            // the 0 meridian, dotted
        EXPECT_EQ(s.Lit(meridian, 100, meridian, 140) > 0, grid == 1);
    }
}

TEST(MapDraw, LegendBesideTheMapClearsThePanelsSunsetTime) {
    // The sighting panel writes the sunset time from x = 375 to 462 on the
    // row at bottom - 30, the legend's third row; the legend keeps right of it.
    struct Case {
        int driver, mode, legendX;
    };
    const Case cases[] = {{GraphDriver::Vga, GraphMode::VgaHi, 472}, {GraphDriver::Svga256, 4, 1023 - 210}};
    for (const auto& c : cases) {
        MapScreen s(1);
        s.h.graphics.InstallUserDriver("SVGA256");
        s.h.graphics.InitGraph(c.driver, c.mode);
        s.h.graphics.ClearDevice();
        DrawAgeLegend(s.p);
        const int right = s.h.graphics.GetMaxX(), bottom = s.h.graphics.GetMaxY();
        EXPECT_EQ(s.Lit(0, bottom - 60, c.legendX - 1, bottom), 0) << right;
        EXPECT_GT(s.Lit(c.legendX, bottom - 30, c.legendX + 48, bottom - 23), 0) << right;  // "20-25h"
        EXPECT_LE(c.legendX + 108, right);                                                  // "35-40h" fits
    }
}

// The hours a legend text names: "<15 h" [0, 15), "40-45h" [40, 45), ">75 h" [75, ...).
bool NamesAge(const std::string& text, int hours) {
    if (text[0] == '<') return hours < std::stoi(text.substr(1));
    if (text[0] == '>') return hours >= std::stoi(text.substr(1));
    const auto dash = text.find('-');
    return hours >= std::stoi(text.substr(0, dash)) && hours < std::stoi(text.substr(dash + 1));
}

// Babylonian and RGO scans plot points of 40 hours and more: the legend
// explains every colour a point can take, each in its own colour, on every
// kind of map.
TEST(MapDraw, LegendExplainsEveryAgeColour) {
    const std::vector<AgeBand> bands = AgeLegendBands();
    for (int hours = 0; hours <= 120; ++hours) {
        int named = 0;
        for (const AgeBand& b : bands) {
            if (!NamesAge(b.text, hours)) continue;
            ++named;
            EXPECT_EQ(b.colour, AgeColour(hours + 0.5L)) << b.text;
        }
        EXPECT_EQ(named, 1) << hours << " h";
    }
    for (int mapType : {0, 1, 2}) {
        SCOPED_TRACE(mapType);
        MapScreen s(mapType);
        DrawAgeLegend(s.p);
        const int x = mapType == 0 ? 639 - 162 : 472;
        for (std::size_t i = 0; i < bands.size(); ++i) {
            const int left = x + 56 * static_cast<int>(i / 5), top = 479 - 70 + 10 * static_cast<int>(i % 5);
            const int width = 8 * static_cast<int>(std::string(bands[i].text).size());
            int inColour = 0, other = 0;
            for (int y = top; y < top + 8; ++y)
                for (int px = left; px < left + width; ++px) {
                    const int c = s.At(px, y);
                    inColour += c == bands[i].colour;
                    other += c != 0 && c != bands[i].colour;
                }
            EXPECT_GT(inColour, 10) << bands[i].text;
            EXPECT_EQ(other, 0) << bands[i].text;
        }
    }
}

TEST(MapDraw, ShortenedGraticuleStopsAtSixtyDegrees) {
    // 640 x 480, full map: height 463, meridian of 15 E at x = 319 + nearest(639 / 24).
    struct Case {
        std::uint8_t shortened;
        bool polarMeridian, polarParallel;
    };
    const Case cases[] = {{0, true, true}, {1, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.shortened));
        MapScreen s;
        DrawFlatGraticule(s.p, c.shortened);
        const int x = 346, cut = 77;  // nearest(463 / 6): the rows of 60 N and 60 S
        EXPECT_EQ(s.Lit(x, 1, x, cut - 2) > 0, c.polarMeridian);
        EXPECT_EQ(s.Lit(x, 463 - cut + 2, x, 462) > 0, c.polarMeridian);
        EXPECT_GT(s.Lit(x, cut + 2, x, 220), 0);  // between 60 N and the equator in both
        EXPECT_EQ(s.Lit(0, 463, 500, 463) > 0, c.polarParallel);  // the 90 S line (the 90 N one is off the top)
        EXPECT_GT(s.Lit(0, 0, 639, 0), 0);  // the top edge is drawn in both
    }
}

TEST(MapDraw, CoastlinesAndAMissingMapFile) {
    MapScreen withMap;
    DrawFlatMap(withMap.p);
    EXPECT_GT(withMap.Lit(0, 0, 639, 463), 3000);
    EXPECT_EQ(withMap.Lit(0, 420, 639, 463), 0);  // nothing south of 60 S on the flat map

    MapScreen without(2);
    without.p.run.dataDirectory = "/nonexistent";
    DrawFlatMap(without.p);
    EXPECT_EQ(without.Lit(0, 0, 639, 479), 0);
    DrawGlobeMap(without.p, 0, 0);
    EXPECT_EQ(without.h.clock.Milliseconds(), 2000u);  // "Map Data not found..." shown for 2 s
    EXPECT_EQ(without.Lit(0, 0, 200, 14), 0);         // and taken away again
    const MapGeometry& g = without.p.scan.geometry;
    EXPECT_EQ(without.At(g.centreX, g.centreY - static_cast<int>(std::nearbyint(g.globeRadius))), White);  // outline
}

TEST(MapDraw, ReplotDrawsEveryRecordAgainIncludingDuplicates) {
    MapScreen s;
    {
        ScanFileWriter w;
        ASSERT_TRUE(w.Create(kScanFileName));
        w.Append({10, -60, 4, 20.0L});
        w.Append({10, -60, 4, 20.0L});
        w.Append({-20, 100, 4, 30.0L});
    }
    ReplotScanFile(s.p);
    EXPECT_EQ(s.Lit(0, 0, 639, 479), 2);
}

TEST(MapDraw, AFileThatCouldNotBeCreatedShowsNoOldPoints) {
    MapScreen s;
    std::filesystem::create_directory(kScanFileName);  // scan.dat cannot be opened as a file
    ScanFileWriter w;
    OpenScanFile(s.p, w);
    EXPECT_FALSE(w.IsOpen());
    EXPECT_EQ(s.p.scan.scanFileCreated, 0);
    EXPECT_GT(s.Lit(0, 0, 200, 14), 0);  // "Disk write error"
    std::filesystem::remove(kScanFileName);
    {
        ScanFileWriter old;  // as if an earlier scan had left its file
        ASSERT_TRUE(old.Create(kScanFileName));
        old.Append({10, -60, 4, 20.0L});
    }
    s.h.graphics.ClearDevice();
    ReplotScanFile(s.p);
    EXPECT_EQ(s.Lit(0, 0, 639, 479), 0);
}

TEST(MapView, KeysTurnTiltSwitchAndLeave) {
    MapScreen s(2);
    s.p.scan.globeRotation = 150.0L;
    s.p.scan.gridOn = 1;
    auto& k = s.h.keys;
    k.PressExtended(Key::Right);  // 180 stays
    k.PressExtended(Key::Right);  // 210 -> -150
    k.PressExtended(Key::Down);   // tilt 15
    k.Type("geM");                // grid off, most easterly shown, next map type (0)
    k.PressExtended(Key::Right);  // ignored on the flat map
    k.Type("x ");                 // ignored, then SPACE leaves
    RunScanMapView(s.p);
    EXPECT_EQ(static_cast<long double>(s.p.scan.globeRotation), -150.0L);
    EXPECT_EQ(static_cast<long double>(s.p.scan.globeTilt), 15.0L);
    EXPECT_EQ(s.p.scan.gridOn, -1);
    EXPECT_EQ(s.p.scan.sightingShown, 1);
    EXPECT_EQ(s.p.settings.mapType, 0);
    EXPECT_EQ(k.Remaining(), 0u);
}

}  // namespace
}  // namespace hilalix
