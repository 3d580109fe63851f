// The monthly libration graph through the headless backend: the month
// entered, the keys, and what the graphics screen shows: header, axes, the
// days in their colours, the phase row and the print.
#include <gtest/gtest.h>

#include <string>

#include "lunar/libration_track.hpp"
#include "lunar/lunar_screen_support.hpp"
#include "lunar/ui/lunar_screens.hpp"
#include "platform/colors.hpp"
#include "platform/keyboard.hpp"
#include "support/test_program.hpp"

namespace hilalix::test {
namespace {

std::string Entry(int year, int month) {
    return "MAKKAH\r" + std::to_string(year) + "\r" + std::to_string(month) + "\r";
}

struct Graph {
    HeadlessProgram h;
    ScratchDirectory dir;
    Program& p = h.p;
    const Graphics& g = h.graphics;

    void Open(const std::string& entry, const std::string& keys = "") {
        h.keys.Type(entry + keys);
        EXPECT_THROW(ShowLibrationGraph(p), ScriptExhausted);
    }
    // Pixels of a colour in the 17 x 17 box of a day's phase figure.
    int InPhaseFigure(int day, int colour) const {
        const PixelPoint c = PhaseFigureCentre(day, g.GetMaxY());
        return CountColour(g, c.x - 8, c.y - 8, c.x + 8, c.y + 8, colour);
    }
    // Pixels of a colour in the plot, between the header and the phase row.
    int InPlot(int colour) const { return CountColour(g, 0, 30, g.GetMaxX(), g.GetMaxY() - 50, colour); }
    bool Title(const std::string& monthAndYear) const {
        return TextDrawnAt(g, 1, 1, "MONTHLY LUNAR LIBRATION - " + monthAndYear, Yellow);
    }
};

TEST(LibrationGraph, HeaderAxesAndKeyBar) {
    Graph s;
    s.Open(Entry(2024, 3));
    const Graphics& g = s.g;
    const int maxX = g.GetMaxX(), maxY = g.GetMaxY();
    EXPECT_TRUE(s.Title("Mar 2024"));
    EXPECT_TRUE(TextDrawnAt(g, 1, 20, s.p.shell.ScreenCreditLine, White));
    EXPECT_TRUE(TextRightAlignedAt(g, 0, "MAKKAH", LightRed));
    EXPECT_TRUE(TextDrawnAt(g, maxX - 5 - g.TextWidth("88:88N 188:88W"), 12, "21:25N", LightRed));
    EXPECT_TRUE(TextRightAlignedAt(g, 12, "39:50E", LightRed));
    EXPECT_TRUE(TextRightAlignedAt(g, 24, "Topocentric", LightCyan));
    EXPECT_TRUE(TextDrawnAt(g, maxX - g.TextWidth("0 hr LT") - 15, 36, "0 hr LT", LightRed));
    EXPECT_EQ(CountColour(g, maxX - 11, 39, maxX - 9, 41, LightRed), 9);  // the legend's square
    EXPECT_TRUE(TextDrawnAt(g, 0, maxY - 10, "[P]rint, +/-:\xF1Month, SPACE:Menu", LightGray));
    // The key bar has replaced "Calculation in progress".
    EXPECT_FALSE(TextDrawnAt(g, 1, maxY - 8, "Calculation", LightRed));

    // Axes: l from -10 to 10 across, the labels -9 .. 9, b up the middle.
    const LibrationPlotFrame f = LibrationPlotFrameFor(maxX, maxY);
    EXPECT_EQ(f.xc, 319);
    EXPECT_EQ(f.yc, 249);
    EXPECT_TRUE(TextDrawnAt(g, 32, f.yc + 2, "-9", LightGray));
    EXPECT_TRUE(TextDrawnAt(g, 607, f.yc + 2, "9", LightGray));
    EXPECT_TRUE(TextDrawnAt(g, 1, f.yc + 12, "long", Yellow));
    EXPECT_TRUE(TextDrawnAt(g, f.xc + 2, 20 + 23, "9", LightGray));   // b = 9 at i = 1
    EXPECT_TRUE(TextDrawnAt(g, f.xc + 2, 20 + 413, "-8", LightGray));  // b = -8 at i = 18
    EXPECT_EQ(g.GetPixel(f.xc, 100), LightGray);
    EXPECT_GT(CountColour(g, f.xc - 16, 20, f.xc - 8, 50, Yellow), 10);  // "lat", written upwards
}

TEST(LibrationGraph, GeocentricUniversalTime) {
    Graph s;
    s.p.settings.topocentric = 0;
    s.p.settings.timeMode = 1;
    s.Open(Entry(2024, 3));
    EXPECT_TRUE(TextRightAlignedAt(s.g, 24, "Geocentric", LightCyan));
    EXPECT_TRUE(TextDrawnAt(s.g, s.g.GetMaxX() - s.g.TextWidth("0 hr UT") - 15, 36, "0 hr UT", LightRed));
}

// Every day of the month has its phase figure; labelled days their colour
// and number above it; the days a month does not have, nothing.
TEST(LibrationGraph, DaysOfTheMonth) {
    const struct {
        int year, month, days;
    } cases[] = {{2001, 2, 28}, {2000, 2, 29}, {2024, 4, 30}, {2024, 3, 31}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.year << "-" << c.month);
        Graph s;
        s.Open(Entry(c.year, c.month));
        const Graphics& g = s.g;
        for (int d = 1; d <= 31; ++d) {
            SCOPED_TRACE(d);
            const int colour = LibrationDayColour(d);
            if (d <= c.days) {
                EXPECT_GT(s.InPhaseFigure(d, colour), 0);
                EXPECT_EQ(s.InPhaseFigure(d, colour) + s.InPhaseFigure(d, Black), 17 * 17);
            } else {
                EXPECT_EQ(s.InPhaseFigure(d, Black), 17 * 17);
            }
            const std::string number = std::to_string(d);
            const bool numbered = TextDrawnAt(g, 20 * d - 5 - g.TextWidth(number), g.GetMaxY() - 44, number, colour);
            EXPECT_EQ(numbered, LibrationDayIsLabelled(d) && d <= c.days);
        }
        EXPECT_EQ(s.InPlot(LightMagenta) > 0, c.days >= 30);
        EXPECT_GT(s.InPlot(LightRed), 9);  // day 1: its square and its pixels
        EXPECT_EQ(s.p.time.CurrentDateTime.day, c.days);
    }
}

// The day-1 square at 0 h sits where the month's first sample lies.
TEST(LibrationGraph, SamplesArePlottedWhereTheTrackLies) {
    Graph s;
    s.Open(Entry(2024, 3));
    const LibrationTrack t = ComputeLibrationTrack(LibrationTrackRequestFor(s.p));
    const LibrationPlotFrame f = LibrationPlotFrameFor(s.g.GetMaxX(), s.g.GetMaxY());
    int onTrack = 0, samples = 0;
    for (int d = 0; d < t.dayCount; ++d)
        for (int h = 1; h < kLibrationHoursPerDay; ++h) {
            const PixelPoint at = LibrationPlotPoint(f, t.days[d].samples[h].l, t.days[d].samples[h].b);
            ++samples;
            onTrack += s.g.GetPixel(at.x, at.y) != Black;
        }
    EXPECT_EQ(onTrack, samples);
    const PixelPoint first = LibrationPlotPoint(f, t.days[0].samples[0].l, t.days[0].samples[0].b);
    EXPECT_TRUE(TextDrawnAt(s.g, first.x, first.y, "1", LightRed));
}

TEST(LibrationGraph, MonthKeys) {
    const struct {
        const char* what;
        int year, month;
        std::string keys;
        const char* shown;
    } cases[] = {
        {"+ from January", 2024, 1, "+", "Feb 2024"},
        {"= from January", 2024, 1, "=", "Feb 2024"},
        {"- from January", 2024, 1, "-", "Dec 2023"},
        {"_ from January", 2024, 1, "_", "Dec 2023"},
        {"+ from February", 2024, 2, "+", "Mar 2024"},
        {"+ from December", 2023, 12, "+", "Jan 2024"},
        {"++-", 2024, 1, "++-", "Feb 2024"},
        {"Del stays", 2024, 1, std::string("\0\x53", 2), "Jan 2024"},
        {"End stays", 2024, 1, std::string("\0\x4F", 2), "Jan 2024"},
        {"PgUp stays", 2024, 1, std::string("\0\x49", 2), "Jan 2024"},
        {"ignored", 2024, 1, "xc\r", "Jan 2024"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Graph s;
        s.Open(Entry(c.year, c.month), c.keys);
        EXPECT_TRUE(s.Title(c.shown));
        EXPECT_EQ(s.h.keys.Remaining(), 0u);
    }
}

TEST(LibrationGraph, SpaceAndEscapeReturnToTheMenu) {
    for (const char* key : {" ", "\x1b"}) {
        Graph s;
        s.h.keys.Type(Entry(2024, 1) + "+" + key);
        ShowLibrationGraph(s.p);
        EXPECT_EQ(s.h.keys.Remaining(), 0u);
        EXPECT_FALSE(s.g.Active());
        EXPECT_EQ(s.p.time.CurrentDateTime.month, 2);
        EXPECT_EQ(s.p.time.CurrentDateTime.day, 29);
    }
}

TEST(LibrationGraph, EscapeInTheEntryReturnsWithoutGraphics) {
    for (const std::string& keys : {std::string("\x1b"), std::string("MAKKAH\r2024\r\x1b")}) {
        Graph s;
        s.h.keys.Type(keys);
        ShowLibrationGraph(s.p);
        EXPECT_EQ(s.p.shell.AbortFlag, 1);
        EXPECT_FALSE(s.g.Active());
        EXPECT_EQ(s.h.keys.Remaining(), 0u);
    }
}

TEST(LibrationGraph, PrintGoesToAFileAndTheGraphIsDrawnAgain) {
    Graph s;
    FilePrinter printer(s.p, s.dir.Path());
    ASSERT_TRUE(printer.port);
    printer.keys.Type(Entry(2024, 3) + "pep ");  // print, Epson, portrait; SPACE leaves the print prompt
    EXPECT_THROW(ShowLibrationGraph(s.p), ScriptExhausted);
    EXPECT_TRUE(s.Title("Mar 2024"));
    EXPECT_TRUE(TextDrawnAt(s.g, 0, s.g.GetMaxY() - 10, "[P]rint, +/-:", LightGray));
    printer.ExpectOneEpsonPortraitPage();
}

}  // namespace
}  // namespace hilalix::test
