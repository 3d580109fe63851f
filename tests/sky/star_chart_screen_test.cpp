// The star chart through the headless backend: the entry, the keys and
// what they change, the files it needs, the bodies on the chart and printing.
#include "sky/ui/star_chart.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <libnova/libnova.h>

#include "common/files.hpp"
#include "platform/colors.hpp"
#include "platform/printer_factory.hpp"
#include "sky/chart_bodies.hpp"
#include "sky/chart_projection.hpp"
#include "sky/sky_screen_support.hpp"
#include "sky/star_catalogue.hpp"

namespace hilalix {
namespace {

using test::SkyScreenRun;

// The chart area of the 640 x 480 screen: W = 594, H = 419.
constexpr int kW = 594, kH = 419;

ChartPoint OnChart(long double raHours, long double decDegrees) {
    ChartFrame f;
    f.width = kW;
    f.height = kH;
    return ProjectToChart(f, SkyView{}, raHours, decDegrees);
}

// The bodies of the instant the run has entered, as the core computes them.
ChartBodies BodiesOf(const Program& p) { return ComputeChartBodies(ChartInstantOf(p)); }

TEST(StarChart, EntryThenChartThenMenu) {
    SkyScreenRun r;
    bool looked = false;
    r.Enter("MAKKAH", 2024, 3, 11, 16, 0, 4).Look([&] {
        looked = true;
        const Graphics& g = r.h.graphics;
        EXPECT_TRUE(g.Active());
        EXPECT_EQ(r.p.settings.maxStarMagnitude, 4);
        const int maxX = g.GetMaxX(), maxY = g.GetMaxY();
        EXPECT_TRUE(test::TextShown(g, 0, maxY - 10,
                                    "[C]on[L]abel,[Mm]ore*,DEL/INS:\xF1"
                                    "Day,END/HOME:\xF1Hr,PG DN/UP:\xF1Min,[P]rint,SPACE:Menu",
                                    LightGray));
        EXPECT_TRUE(test::TextShown(g, (kW - 15 * 8) / 2, maxY - 30, "Right Ascension", LightRed));
        EXPECT_TRUE(test::TextShown(g, kW + 10, kH, "-50", Yellow));
        EXPECT_TRUE(test::TextShown(g, kW + 10, 0, "50", Yellow));
        const std::string time = "16h 0m 0s UT";
        EXPECT_TRUE(test::TextShown(g, maxX - 8 * static_cast<int>(time.size()) - 50, 12, time, LightRed));
        EXPECT_TRUE(test::TextShown(g, maxX - 8 * 11 - 50, 24, "Topocentric", LightCyan));
        // Every layer is there: stars, figures, labels, ecliptic, Sun.
        for (int colour : {LightGray, Blue, White, LightRed, Yellow})
            EXPECT_GT(test::CountColour(g, 0, 50, kW, kH, colour), 10) << colour;
        test::SaveForLooking(g, "star-chart-makkah.png");
    }).Type(" ");
    ShowStarChart(r.p);
    EXPECT_TRUE(looked);
    EXPECT_FALSE(r.h.graphics.Active());
    EXPECT_EQ(r.keys.Remaining(), 0u);
    EXPECT_EQ(r.p.time.TodayDateTime, (DateTime{2024, 3, 11, 16, 0, 0}));  // proposed next time
}

TEST(StarChart, EscapeAtAnyQuestionGoesBackWithoutGraphics) {
    for (int answered = 0; answered <= 7; ++answered) {
        SCOPED_TRACE(answered);
        SkyScreenRun r;
        const std::string answers[] = {"MAKKAH\r", "2024\r", "3\r", "11\r", "16\r", "0\r", "0\r"};
        for (int i = 0; i < answered; ++i) r.keys.Type(answers[i]);
        r.keys.Type("\x1B");  // the next question, the magnitude last
        ShowStarChart(r.p);
        EXPECT_EQ(r.p.shell.AbortFlag, 1);
        EXPECT_FALSE(r.h.graphics.Active());
        EXPECT_EQ(r.h.graphics.Generation(), 0u);
    }
}

TEST(StarChart, KeysSwitchLayersAndLimits) {
    struct Case {
        const char* keys;
        std::int8_t lines, names;
        std::int16_t magnitude;
    };
    const Case cases[] = {
        {"C", -1, -1, 5},  {"c", -1, -1, 5},   {"CC", 1, -1, 5},  {"L", 1, 1, 5},     {"l", 1, 1, 5},
        {"CL", -1, 1, 5},  // the names switch while the figures are off
        {"M", 1, -1, 6},   {"MMMM", 1, -1, 7}, {"m", 1, -1, 4},   {"mmmmmm", 1, -1, 1},
        {"xq!", 1, -1, 5},  // ignored
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        SkyScreenRun r;
        r.Enter("MAKKAH", 2024, 3, 11, 16, 0, 5).Type(c.keys).Type(" ");
        ShowStarChart(r.p);
        EXPECT_EQ(r.p.sky.ShowConstellationLines, c.lines);
        EXPECT_EQ(r.p.sky.ShowConstellationNames, c.names);
        EXPECT_EQ(r.p.settings.maxStarMagnitude, c.magnitude);
        EXPECT_EQ(r.keys.Remaining(), 0u);
    }
}

TEST(StarChart, FiguresAndNamesFollowTheirSwitches) {
    SkyScreenRun r;
    int blueWith = 0, blueWithout = 0, cyanNames = 0;
    const auto blue = [&] { return test::CountColour(r.h.graphics, 0, 50, kW, kH, Blue); };
    const auto cyan = [&] { return test::CountColour(r.h.graphics, 0, 50, kW, kH, LightCyan); };
    r.Enter("MAKKAH", 2024, 3, 11, 16, 0, 5)
        .Look([&] { blueWith = blue(); EXPECT_EQ(cyan(), 0); })
        .Type("C")
        .Look([&] { blueWithout = blue(); })
        .Type("L")
        .Look([&] { EXPECT_EQ(blue() + cyan(), 0); })  // names on, but the figures are off
        .Type("C")
        .Look([&] { cyanNames = cyan(); })
        .Type(" ");
    ShowStarChart(r.p);
    EXPECT_GT(blueWith, 1000);
    EXPECT_EQ(blueWithout, 0);
    EXPECT_GT(cyanNames, 100);  // the names, in a colour read on black
}

TEST(StarChart, FainterLimitDrawsMoreStars) {
    SkyScreenRun r;
    int grey[3] = {};
    r.Enter("MAKKAH", 2024, 3, 11, 16, 0, 1).Type("C");
    for (int i = 0; i < 3; ++i) {
        r.keys.Look([&, i] { grey[i] = test::CountColour(r.h.graphics, 0, 50, kW, kH, LightGray); }).Type("MMM");
    }
    r.keys.Type(" ");
    ShowStarChart(r.p);
    EXPECT_LT(grey[0], grey[1]);
    EXPECT_LT(grey[1], grey[2]);
}

TEST(StarChart, KeysStepTheInstant) {
    struct Case {
        test::StepKey key;
        DateTime shown;
    };
    const Case cases[] = {
        {{"Del", Key::Del, 0}, {2024, 3, 12, 16, 0, 0}},   {{"Ins", Key::Ins, 0}, {2024, 3, 10, 16, 0, 0}},
        {{"End", Key::End, 0}, {2024, 3, 11, 17, 0, 0}},   {{"Home", Key::Home, 0}, {2024, 3, 11, 15, 0, 0}},
        {{"PgDn", Key::PgDn, 0}, {2024, 3, 11, 16, 1, 0}}, {{"PgUp", Key::PgUp, 0}, {2024, 3, 11, 15, 59, 0}},
        {{"+", 0, '+'}, {2024, 4, 10, 4, 44, 3}},          {{"=", 0, '='}, {2024, 4, 10, 4, 44, 3}},
        {{"-", 0, '-'}, {2024, 2, 11, 3, 15, 57}},
        {{"Up (no step)", Key::Up, 0}, {2024, 3, 11, 16, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key.name);
        SkyScreenRun r;
        test::Press(r.Enter("MAKKAH", 2024, 3, 11, 16, 0, 5), c.key).Look([&] {
            const std::string time = test::UtTimeLine(c.shown);
            const int maxX = r.h.graphics.GetMaxX();
            EXPECT_TRUE(test::TextShown(r.h.graphics, maxX - 8 * static_cast<int>(time.size()) - 50, 12, time, LightRed));
        }).Type(" ");
        ShowStarChart(r.p);
        EXPECT_EQ(r.p.time.TodayDateTime, c.shown);
    }
}

TEST(StarChart, DaySteppingInSummerTimeKeepsTheClockTime) {
    SkyScreenRun r;
    r.p.settings.timeMode = 0;
    r.Enter("LONDON", 2024, 7, 1, 12, 30, 5).Extended(Key::Del).Extended(Key::Del).Look([&] {
        const int maxX = r.h.graphics.GetMaxX();
        const std::string time = "12h 30m 0s * LT";
        EXPECT_TRUE(test::TextShown(r.h.graphics, maxX - 8 * static_cast<int>(time.size()) - 50, 12, time, LightRed));
    }).Type(" ");
    ShowStarChart(r.p);
    ASSERT_EQ(r.p.time.SummerTimeInForce, 1);
    EXPECT_EQ(r.p.time.TodayDateTime, (DateTime{2024, 7, 3, 12, 30, 0}));
    EXPECT_NEAR(static_cast<double>(r.p.time.UniversalHours), 11.5 - r.p.CurrentPlace.zone / 15.0, 1e-9);
}

// A data folder holding TOWNS.DAT and the named star files only.
std::string DataFolderWith(const test::ScratchDirectory& dir, std::initializer_list<const char*> files) {
    const std::filesystem::path data = dir.Path() / "data";
    std::filesystem::create_directories(data);
    for (const char* name : files)
        std::filesystem::copy_file(test::SourceDataDirectory() / name, data / name);
    std::filesystem::copy_file(test::SourceDataDirectory() / "TOWNS.DAT", data / "TOWNS.DAT");
    return data.string();
}

TEST(StarChart, WithoutTheCatalogueTheMessageShowsFiveSecondsAndTheMenuReturns) {
    test::ScratchDirectory dir;
    SkyScreenRun r;
    r.p.run.dataDirectory = DataFolderWith(dir, {"BRIGHTST.DAT", "consteln.dat"});
    r.Enter("MAKKAH", 2024, 3, 11, 16, 0, 5);
    ShowStarChart(r.p);
    EXPECT_EQ(r.h.clock.Milliseconds() - r.enteredAt, 5000u);
    EXPECT_FALSE(r.h.graphics.Active());
    EXPECT_TRUE(r.p.data.starCatalogueMissing);
    EXPECT_TRUE(test::TextShown(r.h.graphics, 0, 0, kStarDataMissingText, White));
    EXPECT_EQ(test::CountColour(r.h.graphics, 0, 20, 639, 479, LightGray), 0);  // nothing else drawn
}

TEST(StarChart, WithoutBrightStarsOrFiguresThoseLayersAreAbsent) {
    test::ScratchDirectory dir;
    SkyScreenRun r;
    r.p.run.dataDirectory = DataFolderWith(dir, {"STARDATA.DAT"});
    // Sirius (its label "Sir" in white) on a chart with every layer on.
    const ChartPoint sirius = OnChart(6.7525L + 0.0036L, -16.72L);
    r.p.sky.ShowConstellationNames = 1;
    r.Enter("MAKKAH", 2024, 3, 11, 16, 0, 7).Look([&] {
        const Graphics& g = r.h.graphics;
        EXPECT_EQ(test::CountColour(g, 0, 50, kW, kH, Blue), 0);
        EXPECT_EQ(test::CountColour(g, sirius.x - 3, sirius.y - 3, sirius.x + 30, sirius.y + 8, White), 0);
        EXPECT_GT(test::CountColour(g, 0, 50, kW, kH, LightGray), 3000);
    }).Type(" ");
    ShowStarChart(r.p);
    EXPECT_TRUE(r.p.data.brightStarsMissing);
    EXPECT_TRUE(r.p.data.constellationsMissing);
    EXPECT_FALSE(r.p.data.starCatalogueMissing);
}

TEST(StarChart, DamagedStarFileIsNamedThenTheChartDrawsWhatIsSound) {
    test::ScratchDirectory dir;
    SkyScreenRun r;
    r.p.run.dataDirectory = DataFolderWith(dir, {"BRIGHTST.DAT", "consteln.dat"});
    std::vector<std::uint8_t> bytes = *ReadWholeFile((test::SourceDataDirectory() / "STARDATA.DAT").string());
    bytes[9 * 3] = 99;  // the fourth record's RA hours
    {
        std::ofstream out(std::filesystem::path(r.p.run.dataDirectory) / "STARDATA.DAT", std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    r.Enter("MAKKAH", 2024, 3, 11, 16, 0, 5).Look([&] {
        EXPECT_GT(test::CountColour(r.h.graphics, 0, 50, kW, kH, LightGray), 1000);
    }).Type(" ");
    ShowStarChart(r.p);
    EXPECT_EQ(r.h.clock.Milliseconds() - r.enteredAt, 2000u);
    EXPECT_EQ(r.p.data.starFilesDamage, "STARDATA.DAT: 1 damaged record left out (the first at record 4)");
}

// 2020 December 21, 18h UT: the great conjunction of Jupiter and Saturn,
// a tenth of a degree apart, with the first-quarter Moon in Pisces.
TEST(StarChart, GreatConjunctionOf2020) {
    SkyScreenRun r;
    r.p.settings.topocentric = 0;
    ChartBodies b;
    r.Enter("MAKKAH", 2020, 12, 21, 18, 0, 5).Look([&] {
        b = BodiesOf(r.p);
        const Graphics& g = r.h.graphics;
        const ChartPoint jupiter = OnChart(b.planets[5].rightAscension, b.planets[5].declination);
        const ChartPoint saturn = OnChart(b.planets[6].rightAscension, b.planets[6].declination);
        EXPECT_LE(std::abs(jupiter.x - saturn.x), 1);
        EXPECT_LE(std::abs(jupiter.y - saturn.y), 1);
        EXPECT_GT(test::CountColour(g, jupiter.x - 4, jupiter.y - 4, jupiter.x + 4, jupiter.y + 4, Magenta), 3);
        EXPECT_GT(test::CountColour(g, saturn.x - 4, saturn.y - 4, saturn.x + 4, saturn.y + 4, Brown), 3);
        const ChartPoint moon = OnChart(b.moon.rightAscension, b.moon.declination);
        EXPECT_GT(test::CountColour(g, moon.x - 9, moon.y - 9, moon.x + 9, moon.y + 9, White), 60);
        const ChartPoint sun = OnChart(b.sun.rightAscension, b.sun.declination);
        EXPECT_GT(test::CountColour(g, sun.x - 8, sun.y - 8, sun.x + 8, sun.y + 8, Yellow), 20);
        test::SaveForLooking(g, "star-chart-great-conjunction.png");
    }).Type(" ");
    ShowStarChart(r.p);

    // The sky that night by independent theories (VSOP87, ELP 2000), carried
    // to the equinox of date.
    const double jd = 2459205.25;
    auto toDate = [&](ln_equ_posn j2000) {
        ln_equ_posn d;
        ln_get_equ_prec(&j2000, jd, &d);
        return d;
    };
    ln_equ_posn jupiter, saturn, moon;
    ln_get_jupiter_equ_coords(jd, &jupiter);
    ln_get_saturn_equ_coords(jd, &saturn);
    ln_get_lunar_equ_coords(jd, &moon);
    jupiter = toDate(jupiter);
    saturn = toDate(saturn);
    moon = toDate(moon);
    EXPECT_LT(ln_get_angular_separation(&jupiter, &saturn), 0.11);
    EXPECT_NEAR(static_cast<double>(b.planets[5].rightAscension), jupiter.ra / 15.0, 0.002);
    EXPECT_NEAR(static_cast<double>(b.planets[5].declination), jupiter.dec, 0.02);
    EXPECT_NEAR(static_cast<double>(b.planets[6].rightAscension), saturn.ra / 15.0, 0.002);
    EXPECT_NEAR(static_cast<double>(b.planets[6].declination), saturn.dec, 0.02);
    ln_equ_posn ours{static_cast<double>(b.moon.rightAscension) * 15.0, static_cast<double>(b.moon.declination)};
    EXPECT_LT(ln_get_angular_separation(&ours, &moon), 0.1);
    EXPECT_NEAR(static_cast<double>(b.moonIlluminatedFraction), 0.5, 0.05);
}

// 2022 November 8, 11h UT: the total eclipse of the Moon, Uranus a degree
// to the east (the Moon passed in front of it some two hours later).
TEST(StarChart, EclipsedMoonBesideUranus) {
    SkyScreenRun r;
    r.p.settings.topocentric = 0;
    ChartBodies b;
    r.Enter("MAKKAH", 2022, 11, 8, 11, 0, 5).Look([&] {
        b = BodiesOf(r.p);
        const Graphics& g = r.h.graphics;
        const ChartPoint moon = OnChart(b.moon.rightAscension, b.moon.declination);
        const ChartPoint uranus = OnChart(b.planets[7].rightAscension, b.planets[7].declination);
        EXPECT_LE(std::abs(moon.x - uranus.x), 3);
        EXPECT_LE(std::abs(moon.y - uranus.y), 3);
        // A full Moon: the whole disc of radius 8 lit, but for Uranus's mark over it.
        const int lit = test::CountColour(g, moon.x - 9, moon.y - 9, moon.x + 9, moon.y + 9, White);
        EXPECT_GT(lit + test::CountColour(g, moon.x - 9, moon.y - 9, moon.x + 9, moon.y + 9, LightGray), 180);
        test::SaveForLooking(g, "star-chart-eclipse.png");
    }).Type(" ");
    ShowStarChart(r.p);
    long double opposite = b.sun.rightAscension + 12.0L;
    if (opposite >= 24.0L) opposite -= 24.0L;
    EXPECT_NEAR(static_cast<double>(b.moon.rightAscension), static_cast<double>(opposite), 0.05);
    EXPECT_NEAR(static_cast<double>(b.moon.declination), static_cast<double>(-b.sun.declination), 1.0);
    EXPECT_GT(b.moonIlluminatedFraction, 0.999L);

    const double jd = 2459891.958333;
    ln_equ_posn uranus, moon, dated;
    ln_get_uranus_equ_coords(jd, &uranus);
    ln_get_lunar_equ_coords(jd, &moon);
    EXPECT_LT(ln_get_angular_separation(&uranus, &moon), 1.2);
    ln_get_equ_prec(&uranus, jd, &dated);
    ln_equ_posn ours{static_cast<double>(b.planets[7].rightAscension) * 15.0, static_cast<double>(b.planets[7].declination)};
    EXPECT_LT(ln_get_angular_separation(&ours, &dated), 0.02);
}

TEST(StarChart, PrintGoesToAFilePrinter) {
    test::ScratchDirectory dir;
    auto printer = MakePrinterPort("file:chart.prn");
    ASSERT_TRUE(printer);
    SkyScreenRun r;
    r.p.dev.printer = printer.get();
    r.Enter("MAKKAH", 2024, 3, 11, 16, 0, 5).Type("P").Type("E").Type("P").Hold().Type(" ").Look([&] {
        EXPECT_TRUE(r.h.graphics.Active());  // the chart is drawn again after the print
    }).Type(" ");
    ShowStarChart(r.p);
    printer.reset();
    const auto bytes = ReadWholeFile("chart.prn");
    ASSERT_TRUE(bytes);
    // Epson portrait of 640 x 480: ESC A 7, 60 bands of ESC * 1 640 columns and CR LF, a form feed.
    ASSERT_EQ(bytes->size(), 3u + 60u * (5u + 640u + 2u) + 1u);
    EXPECT_EQ((std::vector<std::uint8_t>(bytes->begin(), bytes->begin() + 8)),
              (std::vector<std::uint8_t>{0x1B, 0x41, 0x07, 0x1B, 0x2A, 1, 640 % 256, 640 / 256}));
    EXPECT_EQ(bytes->back(), 0x0C);
    int dots = 0;
    for (std::uint8_t b : *bytes) dots += b != 0;
    EXPECT_GT(dots, 3000);  // the stars are on paper
}

}  // namespace
}  // namespace hilalix
