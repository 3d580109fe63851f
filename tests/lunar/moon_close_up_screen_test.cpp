// The Moon close-up through the headless backend: the place and instant
// typed in, keys pressed, and what the graphics screen shows: figures,
// lit side, craters and their names, grid, and the print.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "lunar/close_up_page.hpp"
#include "lunar/lunar_screen_support.hpp"
#include "lunar/moon_disc_geometry.hpp"
#include "lunar/ui/lunar_screens.hpp"
#include "platform/colors.hpp"
#include "platform/keyboard.hpp"
#include "support/test_program.hpp"
#include "time/formatting.hpp"

namespace hilalix::test {
namespace {

constexpr long double kRadiansToDegrees = 57.29577951308232L;

// Makkah, a date and a clock time (local standard time, no summer time there).
std::string Entry(int year, int month, int day, int hour, int minute) {
    return "MAKKAH\r" + std::to_string(year) + "\r" + std::to_string(month) + "\r" + std::to_string(day) + "\r" +
           std::to_string(hour) + "\r" + std::to_string(minute) + "\r0\r";
}
// A waxing crescent of 4 days, high in the west after sunset.
const std::string kCrescentEvening = Entry(2024, 3, 14, 19, 0);

struct CloseUp {
    HeadlessProgram h;
    ScratchDirectory dir;
    Program& p = h.p;
    const Graphics& g = h.graphics;
    CloseUpDisc disc{319, 239, 159};

    // Types the entry and the keys, and runs the screen until it waits for
    // the next key (with the last picture drawn).
    void Open(const std::string& entry, const std::string& keys = "") {
        h.keys.Type(entry + keys);
        EXPECT_THROW(ShowMoonCloseUp(p), ScriptExhausted);
    }
    int OnDisc(int colour) const {
        return CountColour(g, disc.cx - disc.R - 1, disc.cy - disc.R - 1, disc.cx + disc.R + 1,
                           disc.cy + disc.R + 1, colour);
    }
    // Lit pixels right of the centre minus those left of it.
    int LitRightMinusLeft() const {
        return CountColour(g, disc.cx + 1, disc.cy - disc.R, disc.cx + disc.R, disc.cy + disc.R, White) -
               CountColour(g, disc.cx - disc.R, disc.cy - disc.R, disc.cx - 1, disc.cy + disc.R, White);
    }
    std::string ClockText() const {
        const DateTime& t = p.time.TodayDateTime;
        return std::to_string(t.hour) + "h " + std::to_string(t.minute) + "m " + std::to_string(t.second) + "s LT";
    }
};

std::string Fixed(long double v, int decimals) { return FixedPointText(v, 0, decimals); }

TEST(MoonCloseUp, FiguresAndTheirPlaces) {
    CloseUp s;
    s.Open(kCrescentEvening);
    const Graphics& g = s.g;
    const int maxY = g.GetMaxY();
    // The same instant recomputed gives the figures the screen shows.
    Program copy = s.p;
    const MoonCloseUpPage page = RecomputeMoonCloseUp(copy);
    EXPECT_FALSE(page.belowHorizon);

    EXPECT_TRUE(TextDrawnAt(g, 1, 1, "Moon Age: ", LightRed));
    // New moon 2024 March 10, 9h 00m UT; the instant is 16h 00m UT on the 14th.
    EXPECT_TRUE(TextDrawnAt(g, 81, 1, "4d 07h 00m", LightRed));
    EXPECT_TRUE(TextDrawnAt(g, 200, 1, "Phase: " + Fixed(page.illuminatedFraction, 4), LightRed));
    EXPECT_NEAR(page.illuminatedFraction, 0.24L, 0.02L);
    EXPECT_TRUE(TextDrawnAt(g, 1, 12,
                            "Libration lat: " + Fixed(page.librationLatitude * kRadiansToDegrees, 3) +
                                " /long: " + Fixed(page.librationLongitude * kRadiansToDegrees, 3),
                            Yellow));
    EXPECT_TRUE(TextDrawnAt(g, 1, 24,
                            "Selen Sun lat: " + Fixed(page.sunLatitude, 3) + " /long: " +
                                Fixed(page.sunLongitude, 3) + " /colong: " + Fixed(page.sunColongitude, 3),
                            Yellow));
    EXPECT_TRUE(TextDrawnAt(g, 1, 36, "Position angle of axis: " +
                                          Fixed(page.axisPositionAngle * kRadiansToDegrees, 3), Yellow));
    EXPECT_TRUE(TextDrawnAt(g, 1, 48, "Parallactic angle: " +
                                          Fixed(page.parallacticAngle * kRadiansToDegrees, 3), Yellow));
    EXPECT_TRUE(TextDrawnAt(g, 1, 60, "Bright limb angle: " +
                                          Fixed(page.brightLimbAngle * kRadiansToDegrees, 3), Yellow));
    EXPECT_TRUE(TextDrawnAt(g, 1, 72, "Moon Alt: " + Fixed(page.moonAltitude, 3), White));
    EXPECT_TRUE(TextDrawnAt(g, 1, 84, "Moon Azi: " + Fixed(page.moonAzimuth, 3), White));
    EXPECT_TRUE(TextDrawnAt(g, 1, maxY - 34, s.p.shell.ScreenCreditLine, White));
    // Colongitude is 90 degrees less the Sun's selenographic longitude.
    EXPECT_NEAR(page.sunColongitude, std::fmod(450.0L - page.sunLongitude, 360.0L), 1e-9L);

    EXPECT_TRUE(TextRightAlignedAt(g, 0, "MAKKAH", LightRed));
    EXPECT_TRUE(TextDrawnAt(g, g.GetMaxX() - 5 - g.TextWidth("88:88N 188:88W"), 12, "21:25N", LightRed));
    EXPECT_TRUE(TextRightAlignedAt(g, 12, "39:50E", LightRed));
    EXPECT_TRUE(TextRightAlignedAt(g, 24, GraphicsDateText(14, 3, 2024), LightGreen));
    EXPECT_TRUE(TextRightAlignedAt(g, 36, "19h 0m 0s LT", LightGreen));
    EXPECT_TRUE(TextRightAlignedAt(g, 48, "Topocentric", LightCyan));
    EXPECT_TRUE(TextRightAlignedAt(g, 60, "Refraction ON", LightCyan));
    EXPECT_TRUE(TextDrawnAt(g, 0, maxY - 10,
                            "[P]rn,[C]rater[N]ame,[G]rid,[L]imb,DEL/IN:\xF1"
                            "Day,END/HOM:\xF1Hr,PG DN/UP:\xF1Min,SP:Menu",
                            LightGray));
    // Nothing but the lit disc without craters, grid or arc length.
    EXPECT_EQ(s.OnDisc(LightRed), 0);
    EXPECT_FALSE(TextDrawnAt(g, 1, maxY - 54, "Arc Length: ", LightRed));
}

TEST(MoonCloseUp, GeocentricUniversalTimeWithoutRefraction) {
    CloseUp s;
    s.p.settings.topocentric = 0;
    s.p.settings.refraction = 0;
    s.p.settings.timeMode = 1;
    s.Open(kCrescentEvening);
    EXPECT_TRUE(TextRightAlignedAt(s.g, 36, "19h 0m 0s UT", LightGreen));
    EXPECT_TRUE(TextRightAlignedAt(s.g, 48, "Geocentric", LightCyan));
    EXPECT_TRUE(TextRightAlignedAt(s.g, 60, "Refraction OFF", LightCyan));
}

// London keeps summer time in July: the clock shows the hour typed with a
// star, the astronomy runs an hour earlier in Universal Time.
TEST(MoonCloseUp, SummerTimeIsMarked) {
    CloseUp s;
    s.Open("LONDON\r2024\r7\r15\r22\r0\r0\r", std::string("\0\x4F", 2));
    EXPECT_TRUE(TextRightAlignedAt(s.g, 36, "23h 0m 0s * LT", LightGreen));
    EXPECT_TRUE(TextRightAlignedAt(s.g, 12, "0:08W", LightRed));
    EXPECT_EQ(s.p.time.SummerTimeInForce, 1);
    EXPECT_NEAR(static_cast<long double>(s.p.time.UniversalHours), 22.0L, 1e-9L);
}

// The lit limb faces the Sun. On the meridian, south of the zenith: in the
// evening of a first quarter the Sun sets to the west, on the right; in the
// morning of a last quarter it rises in the east, on the left.
TEST(MoonCloseUp, LitLimbFacesTheSun) {
    CloseUp evening, morning;
    evening.Open(Entry(2024, 9, 11, 18, 30));
    morning.Open(Entry(2024, 3, 3, 6, 0));
    EXPECT_GT(evening.LitRightMinusLeft(), 30000);
    EXPECT_LT(morning.LitRightMinusLeft(), -30000);
    // The crescent evening, high in the west: the Sun below the Moon.
    CloseUp crescent;
    crescent.Open(kCrescentEvening);
    const CloseUpDisc& d = crescent.disc;
    EXPECT_GT(CountColour(crescent.g, d.cx - d.R, d.cy + 1, d.cx + d.R, d.cy + d.R, White),
              4 * CountColour(crescent.g, d.cx - d.R, d.cy - d.R, d.cx + d.R, d.cy - 1, White));
}

TEST(MoonCloseUp, MoonBelowTheHorizonIsCyan) {
    CloseUp s;
    s.Open(Entry(2024, 3, 14, 6, 0));
    EXPECT_TRUE(TextDrawnAt(s.g, 1, 96, "Moon below horizon", Cyan));
    EXPECT_GT(s.OnDisc(Cyan), 1000);
    EXPECT_EQ(s.OnDisc(White), 0);
}

// Near midnight of the full Moon the Moon stands on the meridian, south of
// the zenith: celestial north is up and the Moon's east on the right; the
// Moon's own axis leans by the position angle P.
TEST(MoonCloseUp, CratersAndMarksWhereTheyBelong) {
    CloseUp s;
    s.Open(Entry(2024, 3, 25, 0, 20), "cng");
    Program copy = s.p;
    const MoonCloseUpPage page = RecomputeMoonCloseUp(copy);
    const LunarState& lunar = s.p.lunar;
    // The named craters over 200 km that face the Earth tonight; the far-side
    // ones (Harkhebi, Lorentz, Poczobutt, at 97-99 degrees) are left unnamed.
    std::string names;
    for (int i = 0; i < lunar.CraterLabelCount; ++i) names += std::string(lunar.CraterLabels[i].name) + ";";
    EXPECT_EQ(names, "Bailly;Clavius;Deslandres;Janssen;Schickard;");
    const struct {
        const char* name;
        int right, down;  // the side of the centre: +1, -1
    } expected[] = {{"Janssen", 1, 1}, {"Schickard", -1, 1}, {"Bailly", -1, 1}};
    for (const auto& e : expected) {
        SCOPED_TRACE(e.name);
        for (int i = 0; i < lunar.CraterLabelCount; ++i) {
            const CraterLabel& label = lunar.CraterLabels[i];
            if (label.name != e.name) continue;
            EXPECT_EQ((label.x > s.disc.cx) ? 1 : -1, e.right);
            EXPECT_EQ((label.y > s.disc.cy) ? 1 : -1, e.down);
        }
    }
    // The marks' outer ends: celestial north almost straight up, the axis
    // turned from it towards the east (left) by P.
    const CloseUpDisc& d = s.disc;
    const OrientationMarks celestial = MoonOrientationMarks(d.R, d.cx, d.cy, page.parallacticAngle);
    const OrientationMarks axis =
        MoonOrientationMarks(d.R, d.cx, d.cy, page.parallacticAngle - page.axisPositionAngle);
    EXPECT_EQ(s.g.GetPixel(celestial.solid.to.x, celestial.solid.to.y), LightGreen);
    EXPECT_EQ(s.g.GetPixel(axis.solid.to.x, axis.solid.to.y), LightRed);
    EXPECT_LT(std::abs(celestial.solid.to.x - d.cx), 20);
    EXPECT_LT(celestial.solid.to.y, d.cy - d.R);
    EXPECT_NEAR(page.axisPositionAngle * kRadiansToDegrees, 22.0L, 1.0L);
    EXPECT_LT(axis.solid.to.x, d.cx - 40);
}

TEST(MoonCloseUp, SteppingKeys) {
    const struct {
        const char* what;
        std::string keys;
        int day, month;
        const char* clock;
    } cases[] = {
        {"Del", std::string("\0\x53", 2), 15, 3, "19h 0m 0s LT"},
        {"Ins", std::string("\0\x52", 2), 13, 3, "19h 0m 0s LT"},
        {"End", std::string("\0\x4F", 2), 14, 3, "20h 0m 0s LT"},
        {"Home", std::string("\0\x47", 2), 14, 3, "18h 0m 0s LT"},
        {"PgDn", std::string("\0\x51", 2), 14, 3, "19h 1m 0s LT"},
        {"PgUp", std::string("\0\x49", 2), 14, 3, "18h 59m 0s LT"},
        {"+", "+", 13, 4, "7h 44m 3s LT"},
        {"=", "=", 13, 4, "7h 44m 3s LT"},
        {"-", "-", 14, 2, "6h 15m 57s LT"},
        {"+-", "+-", 14, 3, "19h 0m 0s LT"},
        {"ignored", "x_?\r", 14, 3, "19h 0m 0s LT"},
        {"Up is no step", std::string("\0\x48", 2), 14, 3, "19h 0m 0s LT"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CloseUp s;
        s.Open(kCrescentEvening, c.keys);
        EXPECT_EQ(s.p.time.TodayDateTime.day, c.day);
        EXPECT_EQ(s.p.time.TodayDateTime.month, c.month);
        EXPECT_EQ(s.ClockText(), c.clock);
        EXPECT_TRUE(TextRightAlignedAt(s.g, 36, c.clock, LightGreen));
        EXPECT_TRUE(TextRightAlignedAt(s.g, 24, GraphicsDateText(c.day, c.month, 2024), LightGreen));
        // The hour key Home shares its code with G: it only steps.
        EXPECT_EQ(s.p.lunar.ShowMoonGrid, -1);
        EXPECT_EQ(s.h.keys.Remaining(), 0u);
    }
}

TEST(MoonCloseUp, ToggleKeys) {
    const struct {
        const char* keys;
        int craters, names, grid, arc;
    } cases[] = {
        {"", -1, -1, -1, -1},  {"c", 1, -1, -1, -1}, {"C", 1, -1, -1, -1}, {"cc", -1, -1, -1, -1},
        {"n", -1, 1, -1, -1},  {"cn", 1, 1, -1, -1}, {"g", -1, -1, 1, -1}, {"G", -1, -1, 1, -1},
        {"l", -1, -1, -1, 1},  {"L", -1, -1, -1, 1}, {"cngl", 1, 1, 1, 1}, {"cnglcngl", -1, -1, -1, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        CloseUp s;
        s.Open(kCrescentEvening, c.keys);
        const LunarState& l = s.p.lunar;
        EXPECT_EQ(l.ShowCraters, c.craters);
        EXPECT_EQ(l.ShowCraterNames, c.names);
        EXPECT_EQ(l.ShowMoonGrid, c.grid);
        EXPECT_EQ(l.UseArcLength, c.arc);
        const Graphics& g = s.g;
        const int maxX = g.GetMaxX(), maxY = g.GetMaxY();

        // Craters: black outlines on the lit part; names only with them.
        CloseUp plain;
        plain.Open(kCrescentEvening);
        if (c.craters == 1) {
            EXPECT_GT(plain.OnDisc(White) - s.OnDisc(White), 500);
        } else if (c.grid != 1) {
            EXPECT_EQ(plain.OnDisc(White), s.OnDisc(White));
        }
        const bool named = c.craters == 1 && c.names == 1;
        if (c.craters == 1) {
            EXPECT_EQ(l.CraterLabelCount, named ? 6 : 0);  // those of the 9 over 200 km that face the Earth
        }
        if (named) {
            const CraterLabel& last = l.CraterLabels[l.CraterLabelCount - 1];
            EXPECT_TRUE(TextDrawnAt(g, last.x, last.y, last.name, LightRed));
        }
        if (c.grid != 1 && !named) {
            EXPECT_EQ(s.OnDisc(LightRed), 0);
        }

        // Grid: the limb, parallels and meridians in light red, and the legend.
        const int w = g.TextWidth("Apparent Centre");
        EXPECT_EQ(TextDrawnAt(g, maxX - w, maxY - 68, "Celestial N-S", LightGreen), c.grid == 1);
        EXPECT_EQ(TextDrawnAt(g, maxX - w, maxY - 58, "Rotational N-S", LightRed), c.grid == 1);
        EXPECT_EQ(TextDrawnAt(g, maxX - w, maxY - 48, "Apparent centre", LightGreen), c.grid == 1);
        EXPECT_EQ(TextDrawnAt(g, maxX - w, maxY - 38, "Mean centre", LightRed), c.grid == 1);
        if (c.grid == 1) {
            EXPECT_GT(s.OnDisc(LightRed), 1000);
            EXPECT_GT(s.OnDisc(LightGreen), 4);  // the apparent centre and the celestial marks
        }

        // Arc length: a 4-day crescent has its full half circle.
        EXPECT_EQ(TextDrawnAt(g, 1, maxY - 54, "Arc Length: 180", LightRed), c.arc == 1);
        EXPECT_EQ(s.h.keys.Remaining(), 0u);
    }
}

TEST(MoonCloseUp, SpaceAndEscapeReturnToTheMenu) {
    for (const char* key : {" ", "\x1b"}) {
        CloseUp s;
        s.h.keys.Type(kCrescentEvening + std::string("\0\x53", 2) + key);
        ShowMoonCloseUp(s.p);
        EXPECT_EQ(s.h.keys.Remaining(), 0u);
        EXPECT_FALSE(s.g.Active());
        EXPECT_EQ(s.p.time.TodayDateTime, (DateTime{2024, 3, 15, 19, 0, 0}));
        EXPECT_EQ(s.p.shell.AbortFlag, 0);
    }
}

TEST(MoonCloseUp, EscapeInTheEntryReturnsWithoutGraphics) {
    for (const std::string& keys : {std::string("\x1b"), std::string("MAKKAH\r2024\r\x1b")}) {
        CloseUp s;
        s.h.keys.Type(keys);
        ShowMoonCloseUp(s.p);
        EXPECT_EQ(s.p.shell.AbortFlag, 1);
        EXPECT_FALSE(s.g.Active());
        EXPECT_EQ(s.h.keys.Remaining(), 0u);
    }
}

// A clock that looks at the screen while the program waits 2 seconds.
class MessageWatch : public VirtualClock {
public:
    explicit MessageWatch(const Graphics& g) : g_(g) {}
    void Delay(int milliseconds) override {
        if (milliseconds == 2000) sawMessage = TextDrawnAt(g_, 10, 10, "Crater database not found...", Yellow);
        VirtualClock::Delay(milliseconds);
    }
    bool sawMessage = false;

private:
    const Graphics& g_;
};

TEST(MoonCloseUp, MissingCraterFileShowsTheMessageThenTheDisc) {
    CloseUp s;
    std::filesystem::copy_file(SourceDataDirectory() / "TOWNS.DAT", s.dir.Path() / "TOWNS.DAT");
    s.p.run.dataDirectory.clear();
    MessageWatch clock(s.g);
    s.p.dev.clock = &clock;
    s.Open(kCrescentEvening, "cn");
    EXPECT_TRUE(clock.sawMessage);
    EXPECT_GE(clock.Milliseconds(), 2000u);
    EXPECT_TRUE(s.p.data.cratersMissing);
    EXPECT_FALSE(TextDrawnAt(s.g, 10, 10, "Crater database not found...", Yellow));
    EXPECT_EQ(s.p.lunar.CraterLabelCount, 0);
    CloseUp plain;
    plain.Open(kCrescentEvening);
    EXPECT_EQ(s.OnDisc(White), plain.OnDisc(White));
}

TEST(MoonCloseUp, PrintGoesToAFileAndTheCloseUpStays) {
    CloseUp s;
    FilePrinter printer(s.p, s.dir.Path());
    ASSERT_TRUE(printer.port);
    printer.keys.Type(kCrescentEvening + "pep ");  // print, Epson, portrait; SPACE leaves the print prompt
    EXPECT_THROW(ShowMoonCloseUp(s.p), ScriptExhausted);
    EXPECT_TRUE(s.g.Active());
    EXPECT_TRUE(TextRightAlignedAt(s.g, 0, "MAKKAH", LightRed));
    EXPECT_TRUE(TextDrawnAt(s.g, 0, s.g.GetMaxY() - 10, "[P]rn,", LightGray));
    printer.ExpectOneEpsonPortraitPage();
}

}  // namespace
}  // namespace hilalix::test
