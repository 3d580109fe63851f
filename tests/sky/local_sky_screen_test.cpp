// The local sky through the headless backend: the quarter it opens on, the
// view, zoom, layer and time keys, redraws, missing files and printing.
#include "sky/ui/local_sky.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "common/files.hpp"
#include "platform/colors.hpp"
#include "platform/printer_factory.hpp"
#include "sky/chart_bodies.hpp"
#include "sky/chart_rules.hpp"
#include "sky/sky_screen_support.hpp"
#include "sky/star_catalogue.hpp"

namespace hilalix {
namespace {

using test::SkyScreenRun;

// The panel of the 640 x 480 screen: W = 595, H = 429.
constexpr int kW = 595, kH = 429;

std::vector<std::uint8_t> Frame(const SkyScreenRun& r) { return r.h.graphics.Pixels(); }

TEST(LocalSky, OpensFacingTheMoon) {
    struct Case {
        const char* place;
        int year, month, day, hour;
        char quarter;
    };
    const Case cases[] = {
        {"MAKKAH", 2020, 12, 21, 15, 'S'},  // the first-quarter Moon high in the south after sunset
        {"LONDON", 2024, 4, 15, 21, 'W'},   // the waxing Moon in the west
        {"LONDON", 2024, 10, 15, 20, 'S'},  // the gibbous Moon rising in the south-east
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.place);
        SkyScreenRun r;
        r.p.settings.skyViewDirection = 'N';
        r.Enter(c.place, c.year, c.month, c.day, c.hour, 0, 5).Look([&] {
            const ChartBodies b = ComputeChartBodies(ChartInstantOf(r.p));
            EXPECT_EQ(ViewDirectionOfAzimuth(b.moon.azimuth), c.quarter);
            const Graphics& g = r.h.graphics;
            EXPECT_TRUE(test::TextShown(g, (kW - 8) / 2, g.GetMaxY() - 24, std::string(1, c.quarter), LightRed));
            EXPECT_TRUE(test::TextShown(g, (kW - 8) / 2, g.GetMaxY() - 38, "^", LightRed));
            const PanelWindow w = HorizonPanelWindow(c.quarter);
            EXPECT_TRUE(test::TextShown(g, 0, g.GetMaxY() - 24, w.leftLabel, LightRed));
            EXPECT_TRUE(test::TextShown(g, kW - 16, g.GetMaxY() - 24, w.rightLabel, LightRed));
            EXPECT_TRUE(test::TextShown(g, 0, 0, c.place, LightRed));
            EXPECT_TRUE(test::TextShown(g, 0, g.GetMaxY() - 10,
                                        "Xx/Yy/Zz/Fkey:ZOOM,[D]ef,[V]iew,[C]on[L]abel,[Mm]ore*,Cle[a]n,[P]rn,"
                                        "\x18\x1A\x19\x1B,SP:Menu",
                                        LightGray));
            // The Moon's phase figure: white where the Moon stands.
            EXPECT_GT(test::CountColour(g, 0, 0, kW, kH, White), 100);
        }).Type(" ");
        ShowLocalSky(r.p);
        EXPECT_EQ(r.p.settings.skyViewDirection, c.quarter);
        EXPECT_FALSE(r.h.graphics.Active());
        EXPECT_EQ(r.keys.Remaining(), 0u);
    }
}

TEST(LocalSky, ViewLayerAndMagnitudeKeys) {
    struct Case {
        const char* keys;
        std::int8_t mode, lines, names;
        std::uint8_t clean;
        std::int16_t magnitude;
    };
    const Case cases[] = {
        {"V", -1, 1, -1, 0, 5},  {"v", -1, 1, -1, 0, 5}, {"VV", 1, 1, -1, 0, 5},
        {"A", 1, 1, -1, 1, 5},   {"aa", 1, 1, -1, 0, 5},
        {"C", 1, -1, -1, 0, 5},  {"c", 1, -1, -1, 0, 5}, {"L", 1, 1, 1, 0, 5}, {"l", 1, 1, 1, 0, 5},
        {"CL", 1, -1, -1, 0, 5},  // the names stay while the figures are off
        {"M", 1, 1, -1, 0, 6},   {"MMM", 1, 1, -1, 0, 7}, {"m", 1, 1, -1, 0, 4}, {"mmmmm", 1, 1, -1, 0, 1},
        {"q!", 1, 1, -1, 0, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        SkyScreenRun r;
        r.Enter("MAKKAH", 2020, 12, 21, 15, 0, 5).Type(c.keys).Type("\x1B");
        ShowLocalSky(r.p);
        EXPECT_EQ(r.p.sky.SkyViewMode, c.mode);
        EXPECT_EQ(r.p.sky.ShowConstellationLines, c.lines);
        EXPECT_EQ(r.p.sky.ShowConstellationNames, c.names);
        EXPECT_EQ(r.p.sky.SkyCleanView, c.clean);
        EXPECT_EQ(r.p.settings.maxStarMagnitude, c.magnitude);
        EXPECT_EQ(r.keys.Remaining(), 0u);
    }
}

TEST(LocalSky, DirectionAndZoomKeys) {
    struct Case {
        const char* name;
        std::vector<std::uint8_t> scans;  // extended keys, before the characters
        const char* keys;
        char direction;
        long double zoomX, zoomY;
    };
    const Case cases[] = {
        {"Up", {Key::Up}, "", 'N', 1, 1},       {"Right", {Key::Right}, "", 'E', 1, 1},
        {"Left", {Key::Left}, "", 'W', 1, 1},   {"Down", {Key::Down}, "", 'S', 1, 1},
        {"letters", {}, "NeW", 'W', 1, 1},      {"e", {}, "e", 'E', 1, 1},
        {"Z", {}, "Z", 'S', 1.1L, 1.1L},        {"ZZz", {}, "ZZz", 'S', 1.1L, 1.1L},
        {"X", {}, "X", 'S', 1.1L, 1},           {"xx", {}, "xx", 'S', 0.8L, 1},
        {"Y", {}, "YY", 'S', 1, 1.2L},          {"y", {}, "y", 'S', 1, 0.9L},
        {"D", {}, "ZXD", 'S', 1, 1},            {"d", {}, "Zd", 'S', 1, 1},
        {"F1", {Key::F1}, "", 'S', 1.1L, 1.1L}, {"F8", {Key::F1 + 7}, "", 'S', 1.8L, 1.8L},
        {"F9", {Key::F1 + 8}, "", 'S', 1.9L, 2.5L}, {"F10", {Key::F1 + 9}, "", 'S', 2.0L, 3.0L},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SkyScreenRun r;
        r.Enter("MAKKAH", 2020, 12, 21, 15, 0, 5);
        for (std::uint8_t s : c.scans) r.keys.Extended(s);
        r.keys.Type(c.keys).Type(" ");
        ShowLocalSky(r.p);
        EXPECT_EQ(r.p.settings.skyViewDirection, c.direction);
        EXPECT_NEAR(static_cast<double>(r.p.settings.skyZoomX), static_cast<double>(c.zoomX), 1e-9);
        EXPECT_NEAR(static_cast<double>(r.p.settings.skyZoomY), static_cast<double>(c.zoomY), 1e-9);
    }
}

TEST(LocalSky, TimeKeysStepTheInstant) {
    struct Case {
        test::StepKey key;
        DateTime shown;
    };
    const Case cases[] = {
        {{"Del", Key::Del, 0}, {2020, 12, 22, 15, 0, 0}},   {{"Ins", Key::Ins, 0}, {2020, 12, 20, 15, 0, 0}},
        {{"End", Key::End, 0}, {2020, 12, 21, 16, 0, 0}},   {{"Home", Key::Home, 0}, {2020, 12, 21, 14, 0, 0}},
        {{"PgDn", Key::PgDn, 0}, {2020, 12, 21, 15, 1, 0}}, {{"PgUp", Key::PgUp, 0}, {2020, 12, 21, 14, 59, 0}},
        {{"+", 0, '+'}, {2021, 1, 20, 3, 44, 3}},           {{"=", 0, '='}, {2021, 1, 20, 3, 44, 3}},
        {{"-", 0, '-'}, {2020, 11, 22, 2, 15, 57}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key.name);
        SkyScreenRun r;
        test::Press(r.Enter("MAKKAH", 2020, 12, 21, 15, 0, 5), c.key).Look([&] {
            const std::string time = test::UtTimeLine(c.shown);
            EXPECT_TRUE(test::TextShown(r.h.graphics, kW - 8 * static_cast<int>(time.size()) - 5, 12, time, LightRed));
        }).Type(" ");
        ShowLocalSky(r.p);
        EXPECT_EQ(r.p.time.TodayDateTime, c.shown);
        EXPECT_EQ(r.p.settings.skyViewDirection, 'S');  // only the first picture turns to the Moon
    }
}

TEST(LocalSky, WhatRedrawsAndWhatDoesNot) {
    SkyScreenRun r;
    std::vector<std::uint8_t> opened, sameQuarter, layersOff, disc, discTurned;
    r.Enter("MAKKAH", 2020, 12, 21, 15, 0, 5)
        .Look([&] { opened = Frame(r); })
        .Type("S")  // already facing south
        .Look([&] { sameQuarter = Frame(r); })
        .Type("C")
        .Look([&] { layersOff = Frame(r); })
        .Type("V")
        .Look([&] { disc = Frame(r); })
        .Type("N")  // the disc shows every quarter: nothing to draw
        .Look([&] { discTurned = Frame(r); })
        .Type("V")
        .Look([&] {
            const Graphics& g = r.h.graphics;
            EXPECT_TRUE(test::TextShown(g, (kW - 8) / 2, g.GetMaxY() - 24, "N", LightRed));
            EXPECT_TRUE(test::TextShown(g, 0, g.GetMaxY() - 24, "<W", LightRed));
        })
        .Type(" ");
    ShowLocalSky(r.p);
    EXPECT_EQ(opened, sameQuarter);
    EXPECT_NE(opened, layersOff);
    EXPECT_NE(layersOff, disc);
    EXPECT_EQ(disc, discTurned);
    EXPECT_EQ(r.p.settings.skyViewDirection, 'N');
}

TEST(LocalSky, CleanViewHidesScalesTextsAndKeyBar) {
    SkyScreenRun r;
    r.Enter("MAKKAH", 2020, 12, 21, 15, 0, 5).Type("A").Look([&] {
        const Graphics& g = r.h.graphics;
        EXPECT_EQ(test::CountColour(g, 0, g.GetMaxY() - 10, g.GetMaxX(), g.GetMaxY(), Black),
                  (g.GetMaxX() + 1) * 11);
        EXPECT_FALSE(test::TextShown(g, 0, 0, "MAKKAH", LightRed));
        EXPECT_EQ(test::CountColour(g, kW + 1, 0, g.GetMaxX(), kH, Yellow), 0);  // no altitude scale
        EXPECT_TRUE(test::TextShown(g, (kW - 8) / 2, g.GetMaxY() - 24, "S", LightRed));  // the quarter stays
        EXPECT_GT(test::CountColour(g, 0, 0, kW, kH, LightGray), 200);
    }).Type(" ");
    ShowLocalSky(r.p);
    EXPECT_EQ(r.p.sky.SkyCleanView, 1);

    // The next visit starts with everything shown again.
    SkyScreenRun again;
    again.p.sky.SkyCleanView = 1;
    again.Enter("MAKKAH", 2020, 12, 21, 15, 0, 5).Look([&] {
        EXPECT_TRUE(test::TextShown(again.h.graphics, 0, 0, "MAKKAH", LightRed));
    }).Type(" ");
    ShowLocalSky(again.p);
}

TEST(LocalSky, DiscShowsTheCompassAndTheWholeSky) {
    SkyScreenRun r;
    r.p.sky.SkyViewMode = -1;
    r.Enter("MAKKAH", 2020, 12, 21, 15, 0, 5).Look([&] {
        const Graphics& g = r.h.graphics;
        const int cx = 639 / 2, maxY = g.GetMaxY();
        // The letters go down first; stars on the northern horizon may cover a pixel of the N.
        EXPECT_GT(test::CountColour(g, cx + 4 - 8, 1, cx + 4, 8, LightRed), 12);
        EXPECT_TRUE(test::TextShown(g, cx + 4 - 8, maxY - 25, "S", LightRed));
        EXPECT_TRUE(test::TextShown(g, 1, (maxY - 25) / 2, "E", LightRed));
        EXPECT_TRUE(test::TextShown(g, g.GetMaxX() - 8, (maxY - 25) / 2, "W", LightRed));
        EXPECT_TRUE(test::TextShown(g, 0, maxY - 10,
                                    "Xx/Yy/Zz/Fkey:ZOOM,[D]ef,[V]iew,[C]on[L]abel,[Mm]ore*,Cle[a]n,[P]rint,SP:Menu",
                                    LightGray));
        // Stars above the horizon only: none outside the disc of radius R = 221.
        const int cy = (maxY - 20) / 2, R = cy - 8;
        for (int y = 0; y < maxY - 30; ++y)
            for (int x = 0; x <= g.GetMaxX(); ++x)
                if (r.Pixel(x, y) == LightGray) {
                    ASSERT_LE((x - cx) * (x - cx) + (y - cy) * (y - cy), (R + 4) * (R + 4)) << x << "," << y;
                }
        test::SaveForLooking(g, "local-sky-disc-makkah.png");
    }).Type(" ");
    ShowLocalSky(r.p);
}

TEST(LocalSky, WithoutTheCatalogueEveryRedrawShowsTheMessage) {
    test::ScratchDirectory dir;
    const std::filesystem::path data = dir.Path() / "data";
    std::filesystem::create_directories(data);
    std::filesystem::copy_file(test::SourceDataDirectory() / "TOWNS.DAT", data / "TOWNS.DAT");
    SkyScreenRun r;
    r.p.run.dataDirectory = data.string();
    r.Enter("MAKKAH", 2020, 12, 21, 15, 0, 5).Look([&] {
        const Graphics& g = r.h.graphics;
        EXPECT_TRUE(g.Active());
        EXPECT_EQ(r.h.clock.Milliseconds() - r.enteredAt, 5000u);
        EXPECT_TRUE(test::TextShown(g, 0, 0, kStarDataMissingText, White));
        EXPECT_TRUE(test::TextShown(g, 0, g.GetMaxY() - 10, "Xx/Yy/Zz/Fkey:ZOOM,", LightGray));
    }).Type("C").Look([&] {
        EXPECT_EQ(r.h.clock.Milliseconds() - r.enteredAt, 10000u);
    }).Type("S").Type(" ");  // facing the Moon's quarter already: no redraw
    ShowLocalSky(r.p);
    EXPECT_EQ(r.h.clock.Milliseconds() - r.enteredAt, 10000u);
    EXPECT_FALSE(r.h.graphics.Active());
}

TEST(LocalSky, PrintGoesToAFilePrinter) {
    test::ScratchDirectory dir;
    auto printer = MakePrinterPort("file:sky.prn");
    ASSERT_TRUE(printer);
    SkyScreenRun r;
    r.p.dev.printer = printer.get();
    r.Enter("MAKKAH", 2020, 12, 21, 15, 0, 5).Type("p").Type("H").Type("L").Hold().Type(" ").Look([&] {
        const Graphics& g = r.h.graphics;
        EXPECT_TRUE(test::TextShown(g, 0, g.GetMaxY() - 10, "Xx/Yy/Zz/Fkey:ZOOM,", LightGray));  // restored
    }).Type(" ");
    ShowLocalSky(r.p);
    printer.reset();
    const auto bytes = ReadWholeFile("sky.prn");
    ASSERT_TRUE(bytes);
    const std::string text(bytes->begin(), bytes->end());
    EXPECT_EQ(text.rfind("\x1B" "E\x1B&l1H\x1B&l0O\x1B*p0X\x1B*p0Y\x1B*t75R", 0), 0u);  // PCL, landscape
    std::size_t rows = 0;
    for (std::size_t at = text.find("\x1B*r1A"); at != std::string::npos; at = text.find("\x1B*r1A", at + 1)) ++rows;
    EXPECT_EQ(rows, 640u);  // one raster row a screen column
}

}  // namespace
}  // namespace hilalix
