// The star layers drawn onto the headless screen: constellation figures,
// bright stars and their labels, star symbols, the Moon's phase figure and
// the bodies of the local sky.
#include "sky/ui/star_layers.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "lunar/ui/moon_phase.hpp"
#include "platform/colors.hpp"
#include "sky/bright_stars.hpp"
#include "sky/chart_bodies.hpp"
#include "sky/constellations.hpp"
#include "sky/sky_screen_support.hpp"
#include "sky/star_catalogue.hpp"
#include "sky/star_files.hpp"
#include "sky/ui/local_sky.hpp"
#include "state/program.hpp"

namespace hilalix {
namespace {

struct LayerScreen {
    test::HeadlessProgram h;
    Program& p = h.p;
    explicit LayerScreen(char letter = 0) {
        if (letter == 'h') h.graphics.InitGraph(h.graphics.InstallUserDriver("SVGA256"), 4);
        else h.graphics.InitGraph(GraphDriver::Detect, 0);
    }
    // The star chart's frame of this screen.
    ChartFrame Equatorial() const {
        ChartFrame f;
        f.width = static_cast<std::int16_t>(h.graphics.GetMaxX() - 45);
        f.height = static_cast<std::int16_t>(h.graphics.GetMaxY() - 60);
        return f;
    }
    int Count(int colour) const {
        return test::CountColour(h.graphics, 0, 0, h.graphics.GetMaxX(), h.graphics.GetMaxY(), colour);
    }
};

// Widths of the groups of touching pixels of one colour (8-neighbours).
std::vector<int> ClusterWidths(const Graphics& g, int colour) {
    const int w = g.Width(), hgt = g.Height();
    std::vector<char> seen(g.Pixels().size(), 0);
    std::vector<int> widths, stack;
    for (int start = 0; start < w * hgt; ++start) {
        if (seen[start] || g.Pixels()[start] != colour) continue;
        int minX = w, maxX = -1;
        stack.assign(1, start);
        seen[start] = 1;
        while (!stack.empty()) {
            const int at = stack.back();
            stack.pop_back();
            const int x = at % w, y = at / w;
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= w || ny >= hgt) continue;
                    const int n = ny * w + nx;
                    if (!seen[n] && g.Pixels()[n] == colour) {
                        seen[n] = 1;
                        stack.push_back(n);
                    }
                }
        }
        widths.push_back(maxX - minX + 1);
    }
    return widths;
}

TEST(PlotConstellations, NoFigureRunsAcrossTheChart) {
    for (char letter : {'\0', 'h'}) {
        for (int year : {500, 1200, 2000, 2100}) {
            SCOPED_TRACE(testing::Message() << (letter ? "1024 x 768 " : "640 x 480 ") << year);
            LayerScreen s(letter);
            s.p.time.CurrentDateTime = {static_cast<std::int16_t>(year), 6, 15, 0, 0, 0};
            const ChartFrame f = s.Equatorial();
            PlotConstellations(s.p, f, SkyView{}, -1);
            const std::vector<int> widths = ClusterWidths(s.h.graphics, Blue);
            ASSERT_GT(widths.size(), 50u);
            int widest = 0;
            for (int w : widths) widest = std::max(widest, w);
            EXPECT_LT(widest, f.width / 3);  // Hydra, the longest, spans some 6 hours
        }
    }
}

// What the check above catches: a step from 23.9h to 0.1h drawn as it is
// runs across the chart; the file writes such a point as 24.1h instead.
TEST(DrawConstellationStep, AStepOverZeroHoursRunsOffTheEdgeOnlyWhenWrittenPast24h) {
    for (long double second : {0.1L, 24.1L}) {
        LayerScreen s;
        const ChartFrame f = s.Equatorial();
        ConstellationPen pen;
        s.h.graphics.SetColor(Blue);
        DrawConstellationStep(s.p, 23.9L, 10.0L, 1, f, SkyView{}, true, pen);
        DrawConstellationStep(s.p, second, 10.0L, 0, f, SkyView{}, true, pen);
        const std::vector<int> widths = ClusterWidths(s.h.graphics, Blue);
        ASSERT_EQ(widths.size(), 1u);
        if (second < 1.0L) EXPECT_GT(widths[0], f.width * 9 / 10);
        else EXPECT_LT(widths[0], 10);
    }
}

// On the equatorial chart a figure point is used when -52 < dec <= 60:
// the segment ending at it is drawn, or nothing but the dot before it.
TEST(DrawConstellationStep, DeclinationLimitsOfTheEquatorialChart) {
    struct Case {
        long double from, to;
        bool drawn;
    };
    const Case cases[] = {{40, 60, true}, {40, 60.01L, false}, {-40, -51.99L, true}, {-40, -52, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<double>(c.to));
        LayerScreen s;
        const ChartFrame f = s.Equatorial();
        ConstellationPen pen;
        s.h.graphics.SetColor(Blue);
        DrawConstellationStep(s.p, 12.0L, c.from, 1, f, SkyView{}, true, pen);
        EXPECT_EQ(s.Count(Blue), 1);  // a move is a dot
        DrawConstellationStep(s.p, 12.0L, c.to, 0, f, SkyView{}, true, pen);
        EXPECT_EQ(s.Count(Blue) > 1, c.drawn);
        EXPECT_EQ(pen.lastDeclination, c.to);  // the last point moves on either way
    }
}

TEST(DrawConstellationStep, DottedSegmentsAndNames) {
    LayerScreen s;
    const ChartFrame f = s.Equatorial();
    ConstellationPen pen;
    s.h.graphics.SetColor(Blue);
    DrawConstellationStep(s.p, 12.0L, 0.0L, 1, f, SkyView{}, false, pen);
    DrawConstellationStep(s.p, 11.0L, 0.0L, 0, f, SkyView{}, false, pen);
    const int dotted = s.Count(Blue);
    DrawConstellationStep(s.p, 10.0L, 0.0L, 0, f, SkyView{}, true, pen);
    const int both = s.Count(Blue);
    EXPECT_LT(dotted, 20);                 // about every other pixel of 25
    EXPECT_GT(both - dotted, 23);           // the solid one has them all
    pen.abbreviation = "Ori";
    DrawConstellationStep(s.p, 5.5L, 0.0L, 9, f, SkyView{}, true, pen);
    const ChartPoint at = ProjectToChart(f, SkyView{}, 5.5L, 0.0L);
    // The names in light cyan, readable on black beside the dark-blue figures.
    EXPECT_TRUE(test::TextShown(s.h.graphics, at.x, at.y, "Ori", LightCyan));
    EXPECT_EQ(s.h.graphics.GetColor(), Blue);  // the figures' colour is left as it was
    EXPECT_EQ(pen.lastRightAscension, 10.0L);  // a name leaves the figure's pen where it was
}

// BRIGHTST.DAT with stars a hair inside and on the declination limit, in
// a data folder of its own, for a chart of 2000 January 1 (no precession).
TEST(PlotBrightStars, DeclinationLimitAndLabels) {
    test::ScratchDirectory dir;
    {
        std::ofstream out(dir.Path() / "BRIGHTST.DAT");
        out << "* test stars\nInside,1.5,6.0,-54.99,\nOnTheLimit,1.5,18.0,-55.0,\nSouthern,0.5,12.0,-20.0,x\n";
    }
    LayerScreen s;
    s.p.run.dataDirectory = dir.Path().string();
    s.p.time.CurrentDateTime = {2000, 1, 1, 0, 0, 0};
    const ChartFrame f = s.Equatorial();
    PlotBrightStars(s.p, f, SkyView{}, 3);
    const Graphics& g = s.h.graphics;
    const ChartPoint inside = ProjectToChart(f, SkyView{}, 6.0L, -54.99L);
    const ChartPoint limit = ProjectToChart(f, SkyView{}, 18.0L, -55.0L);
    const ChartPoint south = ProjectToChart(f, SkyView{}, 12.0L, -20.0L);
    ASSERT_LT(limit.y, g.GetMaxY() - 10);  // it would be on the screen
    EXPECT_TRUE(test::TextShown(g, inside.x + 3, inside.y, "Ins", White));
    EXPECT_EQ(test::CountColour(g, inside.x - 1, inside.y - 1, inside.x + 1, inside.y + 1, White), 9);
    EXPECT_EQ(test::CountColour(g, limit.x - 3, limit.y - 3, limit.x + 30, limit.y + 8, White), 0);
    EXPECT_TRUE(test::TextShown(g, south.x + 3, south.y, "Sou", White));
    EXPECT_EQ(test::CountColour(g, south.x + 27, south.y, south.x + 34, south.y + 7, White), 0);  // three letters
    EXPECT_EQ(test::CountColour(g, south.x - 3, south.y, south.x - 1, south.y, White), 3);  // the spikes of 0.5
}

TEST(DrawMoonPhase, LitPartAndArcLength) {
    constexpr long double kPi = 3.14159265358979323846L;
    struct Case {
        long double longitudeDifference;
        int minLit, maxLit;  // pixels of a disc of radius 20 (some 1260 in all)
    };
    const Case cases[] = {
        {kPi, 1200, 1400},          // full
        {kPi / 2, 560, 720},        // first quarter: half the disc
        {1.5L * kPi, 560, 720},     // last quarter
        {0.05L, 0, 100},            // a crescent hours old: the limb and a sliver
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<double>(c.longitudeDifference));
        LayerScreen s;
        s.p.lunar.ArcLength = 0.0L;
        s.h.graphics.SetColor(White);
        s.h.graphics.SetFillStyle(FillStyle::Solid, White);
        DrawMoonPhase(s.p, 20, 100, 100, 0, 1.5L * kPi, 0.0L, c.longitudeDifference, 60.0L);
        const int lit = s.Count(White);
        EXPECT_GE(lit, c.minLit);
        EXPECT_LE(lit, c.maxLit);
        EXPECT_EQ(test::CountColour(s.h.graphics, 0, 0, 78, 479, White), 0);  // nothing beyond the disc
        EXPECT_EQ(static_cast<long double>(s.p.lunar.ArcLength), 180.0L);
    }
}

struct BodyCase {
    const char* name;
    long double altitude, azimuth;
    char kind;
    bool drawn;
    int side;  // -1 left of the centre, 1 right, 0 not checked
};

TEST(PlotSkyBody, HorizonAndTheWindowFacingNorth) {
    const BodyCase cases[] = {
        {"Moon on the horizon", 0.0L, 0.0L, 'M', false, 0},
        {"Sun just above it", 0.01L, 0.0L, 'S', true, 0},
        {"dot at 359", 10.0L, 359.0L, 'D', true, -1},
        {"dot at 1", 10.0L, 1.0L, 'D', true, 1},
        {"dot at 90", 10.0L, 90.0L, 'D', false, 0},
        {"dot at 270", 10.0L, 270.0L, 'D', false, 0},
        {"dot at 271", 10.0L, 271.0L, 'D', true, -1},
        {"Jupiter", 30.0L, 45.0L, 'P', true, 1},
    };
    for (const BodyCase& c : cases) {
        SCOPED_TRACE(c.name);
        LayerScreen s;
        ChartFrame f;
        f.width = 595;
        f.height = 429;
        f.projection = ChartProjection::HorizonPanel;
        f.centreAzimuth = 0, f.leftAzimuth = 270, f.rightAzimuth = 90;
        SkyView view;
        view.viewDirection = 'N';
        PlotSkyBody(s.p, c.altitude, c.azimuth, c.kind, f, view, 5, ChartBodies{});
        const int colour = c.kind == 'S' ? Yellow : c.kind == 'D' ? LightRed : c.kind == 'P' ? Magenta : White;
        const int left = test::CountColour(s.h.graphics, 0, 0, 296, 479, colour);
        const int right = test::CountColour(s.h.graphics, 298, 0, 639, 479, colour);
        EXPECT_EQ(left + right > 0, c.drawn);
        if (c.side < 0) {
            EXPECT_EQ(right, 0);
        }
        if (c.side > 0) {
            EXPECT_EQ(left, 0);
        }
    }
}

TEST(LoadedStarFiles, ReadOnceAndSharedByEveryCopy) {
    Program p;
    p.run.dataDirectory = test::SourceDataDirectory().string();
    const StarFiles first = LoadedStarFiles(p);
    EXPECT_EQ(first.catalogue.stars.size(), 9096u);
    EXPECT_GT(first.brightStars.stars.size(), 100u);
    EXPECT_GT(first.constellations.figures.size(), 100u);
    EXPECT_FALSE(first.catalogueMissing);
    EXPECT_EQ(first.damage, "");
    const Program copy = p;
    EXPECT_EQ(copy.data.starCatalogue.get(), p.data.starCatalogue.get());
    EXPECT_EQ(&LoadedStarFiles(p).catalogue, &first.catalogue);  // not read again

    test::ScratchDirectory empty;
    Program none;
    none.run.dataDirectory = empty.Path().string();
    const StarFiles missing = LoadedStarFiles(none);
    EXPECT_TRUE(missing.catalogueMissing);
    EXPECT_TRUE(none.data.brightStarsMissing);
    EXPECT_TRUE(none.data.constellationsMissing);
    EXPECT_TRUE(missing.catalogue.stars.empty());
}

}  // namespace
}  // namespace hilalix
