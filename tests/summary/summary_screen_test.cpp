// The Moon data summary through the headless backend: fixed places and
// instants in, the texts a user reads out.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>

#include "platform/keyboard.hpp"
#include "summary/ui/summary_screen.hpp"
#include "summary_support.hpp"

namespace hilalix::test {
namespace {

// Hours (or degrees) of a sexagesimal text such as "18h  34m 33s".
long double ParseSexagesimal(const std::string& text) {
    int h = 0, m = 0, s = 0;
    char u1 = 0, u2 = 0, u3 = 0;
    if (std::sscanf(text.c_str(), " %d%c %d%c %d%c", &h, &u1, &m, &u2, &s, &u3) != 6) return -1000.0L;
    const bool negative = text.find('-') != std::string::npos;
    const long double v = std::abs(h) + m / 60.0L + s / 3600.0L;
    return negative ? -v : v;
}

long double SecondsApart(long double hoursA, long double hoursB) { return (hoursA - hoursB) * 3600.0L; }

// Screen columns of the frame's fields (the frame's window starts at screen column 2).
constexpr int kLeftTime = 24, kRightTime = 62;
constexpr int kSunRow = 5, kMoonriseRow = 15, kMoonsetRow = 16, kIntervalRow = 17;

struct Shown {
    HeadlessProgram h;
    ScratchDirectory dir;
};

void Open(Shown& s, const TestPlace& place, int y, int mo, int d, int hh, int mi, int page = 1) {
    s.h.p.summary.page = static_cast<std::uint8_t>(page);
    const SummaryPage summary = OpenSummaryAt(s.h.p, place, y, mo, d, hh, mi, 0);
    DrawSummary(s.h.p, summary);
}

// The worked values of the rising and setting search (Greenwich, UT, geocentric).
TEST(SummaryFrame, SunAndMoonEventsAtGreenwich) {
    struct Case {
        char sunsetKind;
        const char* kindLabel;
        long double sunrise, sunset;
    } cases[] = {
        {'A', "Apparent Sunrise: ", 6 + 2 / 60.0L + 13 / 3600.0L, 18 + 13 / 60.0L + 32 / 3600.0L},
        {'T', "Geometric Sunrise: ", 6 + 7 / 60.0L + 34 / 3600.0L, 18 + 8 / 60.0L + 10 / 3600.0L},
    };
    for (const Case& c : cases) {
        Shown s;
        s.h.p.settings.timeMode = 1;
        s.h.p.settings.topocentric = 0;
        s.h.p.settings.sunsetKind = c.sunsetKind;
        Open(s, kGreenwich, 2000, 3, 20, 12, 0);
        EXPECT_EQ(ScreenText(s.h, kSunRow, 2, 19).substr(0, std::string(c.kindLabel).size()), c.kindLabel);
        EXPECT_NEAR(SecondsApart(ParseSexagesimal(ScreenText(s.h, kSunRow, kLeftTime, 12)), c.sunrise), 0, 3);
        EXPECT_NEAR(SecondsApart(ParseSexagesimal(ScreenText(s.h, kSunRow, kRightTime, 12)), c.sunset), 0, 3);
        EXPECT_EQ(ScreenText(s.h, kSunRow, 37, 2), "UT");
        EXPECT_EQ(ScreenText(s.h, kSunRow, 75, 2), "UT");
        const long double moonrise = 18 + 35 / 60.0L + 49 / 3600.0L, moonset = 6 + 35 / 60.0L + 16 / 3600.0L;
        EXPECT_NEAR(SecondsApart(ParseSexagesimal(ScreenText(s.h, kMoonriseRow, kLeftTime, 12)), moonrise), 0, 5);
        EXPECT_NEAR(SecondsApart(ParseSexagesimal(ScreenText(s.h, kMoonsetRow, kLeftTime, 12)), moonset), 0, 5);
    }
}

TEST(SummaryFrame, UniversalAndLocalTimeShowTheSameInstant) {
    Shown local, universal;
    Open(local, kMakkah, 2023, 3, 22, 18, 30);
    universal.h.p.settings.timeMode = 1;
    Open(universal, kMakkah, 2023, 3, 22, 15, 30);
    EXPECT_EQ(ScreenText(local.h, 4, 62, 15), "18h  30m 00s LT");
    EXPECT_EQ(ScreenText(universal.h, 4, 62, 15), "15h  30m 00s UT");
    for (int row : {kSunRow, kMoonriseRow, kMoonsetRow}) {
        const long double l = ParseSexagesimal(ScreenText(local.h, row, kLeftTime, 12));
        const long double u = ParseSexagesimal(ScreenText(universal.h, row, kLeftTime, 12));
        EXPECT_NEAR(SecondsApart(l, u), 3 * 3600, 1) << "row " << row;
    }
    // The Moon's place at the instant does not depend on how it was entered.
    EXPECT_EQ(ScreenText(local.h, 7, 2, 76), ScreenText(universal.h, 7, 2, 76));
    EXPECT_EQ(ScreenText(local.h, 13, 2, 76), ScreenText(universal.h, 13, 2, 76));
}

TEST(SummaryFrame, SummerTimeIsMarkedAndAdded) {
    Shown local, universal;
    Open(local, kLondon, 2023, 7, 1, 21, 0);
    universal.h.p.settings.timeMode = 1;
    Open(universal, kLondon, 2023, 7, 1, 20, 0);
    EXPECT_EQ(ScreenText(local.h, 4, 62, 15), "21h  00m 00s*LT");
    EXPECT_EQ(ScreenText(universal.h, 4, 62, 15), "20h  00m 00s UT");
    EXPECT_EQ(ScreenText(local.h, kSunRow, 36, 3), "*LT");
    EXPECT_EQ(ScreenText(local.h, kSunRow, 74, 3), "*LT");
    EXPECT_EQ(ScreenText(universal.h, kSunRow, 74, 3), " UT");
    // London's sunset on 1 July 2023 is at 21:21 summer time.
    const long double sunset = ParseSexagesimal(ScreenText(local.h, kSunRow, kRightTime, 12));
    EXPECT_NEAR(static_cast<double>(sunset), 21 + 21 / 60.0, 1.5 / 60);
    EXPECT_NEAR(SecondsApart(sunset, ParseSexagesimal(ScreenText(universal.h, kSunRow, kRightTime, 12))), 3600, 1);
}

TEST(SummaryFrame, MoonRisingNextDay) {
    Shown s;
    s.h.p.settings.timeMode = 1;
    s.h.p.settings.topocentric = 0;
    Open(s, kGreenwich, 2000, 3, 25, 12, 0);
    EXPECT_EQ(ScreenText(s.h, kMoonriseRow, kLeftTime, 14), "rises next day");
    EXPECT_EQ(ScreenText(s.h, kIntervalRow, kLeftTime, 2), "??");
    EXPECT_NE(ScreenText(s.h, kMoonsetRow, kLeftTime, 3), "set");
}

// Moon events are searched on the civil date, so a moonset at 00:xx summer
// time belongs to the date shown and carries no "next day" mark.
TEST(SummaryFrame, MoonSetAfterMidnightInSummerTime) {
    for (int timeMode : {0, 1}) {
        Shown s;
        s.h.p.settings.timeMode = static_cast<std::uint8_t>(timeMode);
        Open(s, kLondon, 2023, 7, 29, 12, 0);
        EXPECT_EQ(ScreenText(s.h, kMoonsetRow, 2, 19), " Moon Set:         ");
        if (timeMode == 0) { EXPECT_EQ(ScreenText(s.h, kMoonsetRow, kLeftTime, 12).substr(0, 5), "0h   "); }
    }
}

TEST(SummaryFrame, PolarDayAndNight) {
    struct Case {
        int month, day;
        const char* sunrise;
        const char* sunset;
    } cases[] = {{6, 21, " never sets!", "never sets!"}, {12, 21, " never rises!", "never rises!"}};
    for (const Case& c : cases) {
        for (int page = 1; page <= 3; ++page) {
            Shown s;
            Open(s, kTromso, 2023, c.month, c.day, 12, 0, page);
            EXPECT_EQ(ScreenText(s.h, kSunRow, kLeftTime, 13).substr(0, std::string(c.sunrise).size()), c.sunrise);
            EXPECT_EQ(ScreenText(s.h, kSunRow, kRightTime, 12).substr(0, std::string(c.sunset).size()), c.sunset);
            // No intervals against a Sun that does not rise and set.
            EXPECT_EQ(ScreenText(s.h, kIntervalRow, kLeftTime, 14), std::string(14, ' '));
            if (page == 2) { EXPECT_EQ(ScreenText(s.h, 10, 26, 17), " No sunset today!"); }
            if (page == 3) { EXPECT_EQ(ScreenText(s.h, 10, 21, 33), " Sun does not reach -5 deg today!"); }
        }
    }
}

TEST(SummaryFrame, MagneticDeclinationAndItsMessages) {
    struct Case {
        int year;
        bool modelFile;
        const char* text;  // from screen column 13 of row 3
        bool approx;
        const char* localFile = nullptr;  // a magmodel.dat of the current directory
    } cases[] = {
        {2026, true, nullptr, false},
        {2031, true, nullptr, true},
        {2040, true, "model not valid", false},
        {2026, false, "MAGMODEL.DAT file not found", false},
        // An epoch no year can have (it once overflowed an integer) reads as 0.
        {2026, true, "model not valid", false, "    -1e300\n  1  0  -29000.0       0.0        0.0        0.0\n"},
    };
    for (const Case& c : cases) {
        Shown s;
        if (!c.modelFile) s.h.p.run.dataDirectory = s.dir.Path().string();
        if (c.localFile) std::ofstream("magmodel.dat", std::ios::binary) << c.localFile;
        Open(s, kMakkah, c.year, 3, 22, 18, 30);
        const std::string row = ScreenText(s.h, 3, 2, 48);
        EXPECT_EQ(row.substr(0, 11), " Mag Dec:  ");
        if (c.text) {
            EXPECT_EQ(row.substr(11, std::string(c.text).size()), c.text) << c.year;
        } else {
            // About 3.5 degrees east at Makkah; point in column 17 of the frame.
            EXPECT_EQ(ScreenText(s.h, 3, 18, 1), ".");
            EXPECT_NEAR(std::stod(ScreenText(s.h, 3, 12, 10)), 3.6, 0.5);
            EXPECT_EQ(ScreenText(s.h, 3, 24, 2), "3d");
            EXPECT_EQ(row.find(" approx") != std::string::npos, c.approx) << c.year;
        }
        EXPECT_EQ(ScreenText(s.h, 3, 51, 8), "  Date: ");
    }
}

TEST(SummaryFrame, PlaceBarCarriesTheJulianDayAndTheOptions) {
    struct Case {
        int topocentric, refraction;
        const char* options;  // from screen column 62 of row 2
    } cases[] = {
        {1, 1, "Topo   Refrac ON "},
        {0, 0, "Geo   Refrac OFF "},
        {1, 0, "Topo  Refrac OFF "},
        {0, 1, "Geo    Refrac ON "},
    };
    for (const Case& c : cases) {
        Shown s;
        s.h.p.settings.topocentric = static_cast<std::uint8_t>(c.topocentric);
        s.h.p.settings.refraction = static_cast<std::uint8_t>(c.refraction);
        Open(s, kMakkah, 2023, 3, 22, 18, 30);
        EXPECT_EQ(ScreenText(s.h, 2, 62, 17), c.options);
        EXPECT_EQ(s.h.screen.At(62, 2).attr & 0x0F, 7);
        // The Julian day of 0 h of the date straight after the banner, in yellow.
        const std::string bar = s.h.screen.RowText(2);
        const std::size_t jd = bar.find("Ht:277m JD:2460025.5 ");
        ASSERT_NE(jd, std::string::npos) << bar;
        EXPECT_EQ(s.h.screen.At(static_cast<int>(jd) + 9, 2).attr & 0x0F, 14);
    }
}

// Only the frame's Sunrise and Sunset follow the sunset kind: the two
// intervals and the best time are always taken against the apparent Sun.
TEST(SummaryFrame, IntervalsAndBestTimeAgainstTheApparentSun) {
    Shown apparent, geometric;
    apparent.h.p.settings.sunsetKind = 'A';
    geometric.h.p.settings.sunsetKind = 'T';
    Open(apparent, kMakkah, 2023, 3, 22, 18, 30, 3);
    Open(geometric, kMakkah, 2023, 3, 22, 18, 30, 3);

    const long double sunrise = ParseSexagesimal(ScreenText(apparent.h, kSunRow, kLeftTime, 12));
    const long double sunset = ParseSexagesimal(ScreenText(apparent.h, kSunRow, kRightTime, 12));
    const long double geometricSunset = ParseSexagesimal(ScreenText(geometric.h, kSunRow, kRightTime, 12));
    EXPECT_EQ(ScreenText(geometric.h, kSunRow, 41, 18), "Geometric Sunset: ");
    EXPECT_GT(SecondsApart(sunset, geometricSunset), 120);  // the geometric sunset comes minutes earlier

    EXPECT_EQ(ScreenText(geometric.h, kIntervalRow, 2, 76), ScreenText(apparent.h, kIntervalRow, 2, 76));
    const long double moonrise = ParseSexagesimal(ScreenText(apparent.h, kMoonriseRow, kLeftTime, 12));
    const long double moonset = ParseSexagesimal(ScreenText(apparent.h, kMoonsetRow, kLeftTime, 12));
    const long double riseInterval = ParseSexagesimal(ScreenText(geometric.h, kIntervalRow, kLeftTime, 12));
    const long double lag = ParseSexagesimal(ScreenText(geometric.h, kIntervalRow, kRightTime, 12));
    EXPECT_NEAR(SecondsApart(moonrise - sunrise, riseInterval), 0, 2);
    EXPECT_NEAR(SecondsApart(moonset - sunset, lag), 0, 2);

    // Best time on page 3: the apparent sunset plus 4/9 of the lag.
    EXPECT_EQ(ScreenText(geometric.h, 8, 46, 31), ScreenText(apparent.h, 8, 46, 31));
    const long double best = ParseSexagesimal(ScreenText(geometric.h, 8, 62, 12));
    EXPECT_NEAR(SecondsApart(best, sunset + 4.0L / 9.0L * lag), 0, 2);
}

// Tromso in March 2024: the Sun rises and sets, the Moon stays below or above
// the horizon all day. The intervals are left blank and the evening is still judged.
TEST(SummaryFrame, MoonThatNeverRisesOrNeverSets) {
    struct Case {
        int day;
        int row;
        const char* text;
    } cases[] = {{4, kMoonriseRow, "never rises!"}, {16, kMoonsetRow, "never sets!"}};
    for (const Case& c : cases) {
        Shown s;
        Open(s, kTromso, 2024, 3, c.day, 12, 0, 2);
        EXPECT_EQ(ScreenText(s.h, c.row, kLeftTime, std::string(c.text).size()), c.text) << c.day;
        EXPECT_EQ(ScreenText(s.h, kIntervalRow, kLeftTime, 14), std::string(14, ' ')) << c.day;
        EXPECT_EQ(ScreenText(s.h, kIntervalRow, kRightTime, 17), std::string(17, ' ')) << c.day;
        EXPECT_GT(ParseSexagesimal(ScreenText(s.h, kSunRow, kRightTime, 12)), 16.0L) << c.day;
        EXPECT_EQ(ScreenText(s.h, 8, 2, 21), " New Moon Visibility ") << c.day;
        EXPECT_FALSE(s.h.ScreenContains("No sunset today!")) << c.day;
    }
}

TEST(SummaryFrame, DeltaTMarks) {
    struct Case {
        int year;
        const char* mark;
    } cases[] = {{1998, "       "}, {1999, " approx"}, {2010, " approx"}, {2011, " guess!"}, {2050, " guess!"}};
    for (const Case& c : cases) {
        Shown s;
        Open(s, kMakkah, c.year, 3, 22, 18, 30);
        EXPECT_EQ(ScreenText(s.h, 4, 2, 22), " Delta T (TD-UT):     ");
        EXPECT_EQ(ScreenText(s.h, 4, 36, 7), c.mark) << c.year;
    }
}

TEST(SummaryFrame, MonthEventsOfMarch2023) {
    Shown s;
    Open(s, kMakkah, 2023, 3, 22, 18, 30);
    // New moon 2023 March 21 17:23 UT (17:24 TD), full moon April 6 04:34 UT.
    EXPECT_EQ(ScreenText(s.h, 19, 2, 10), " New Moon:");
    EXPECT_EQ(ScreenText(s.h, 19, 24, 12), "21 Mar  2023");
    EXPECT_NEAR(static_cast<double>(ParseSexagesimal(ScreenText(s.h, 19, 62, 12))), 17 + 24.4 / 60, 1.5 / 60);
    EXPECT_EQ(ScreenText(s.h, 19, 74, 3), " TD");
    EXPECT_EQ(ScreenText(s.h, 20, 24, 12), "6  Apr  2023");
    EXPECT_NEAR(static_cast<double>(ParseSexagesimal(ScreenText(s.h, 20, 62, 12))), 4 + 35.5 / 60, 1.5 / 60);
    EXPECT_EQ(ScreenText(s.h, 21, 24, 12), "19 Mar  2023");
    EXPECT_EQ(ScreenText(s.h, 22, 24, 12), "31 Mar  2023");
    EXPECT_EQ(ScreenText(s.h, 19, 41, 18), " JDE: 2460025.2252");
}

TEST(SummaryPages, PageOneAtTheEnteredInstant) {
    Shown s;
    Open(s, kMakkah, 2023, 3, 22, 18, 30);
    EXPECT_EQ(ScreenText(s.h, 6, 38, 6), "1 of 4");
    EXPECT_EQ(s.h.screen.At(38, 6).attr & 0x0F, 2);
    EXPECT_EQ(s.h.screen.At(53, 4).attr & 0x0F, 12);  // "Time:" marks the page's instant
    EXPECT_EQ(s.h.screen.At(51, 5).attr & 0x0F, 15);
    const char* labels[][2] = {{" Moon Alt:", " Moon Azi:"}, {" Moon Dec:", " Moon RA:"}, {" Sun Alt:", " Sun Azi:"},
                               {" Sun Dec:", " Sun RA:"},    {" Rel Alt:", " Rel Azi:"}, {" Elongation:", " Moon Age:"}};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(ScreenText(s.h, 7 + i, 2, std::string(labels[i][0]).size()), labels[i][0]);
        EXPECT_EQ(ScreenText(s.h, 7 + i, 41, std::string(labels[i][1]).size()), labels[i][1]);
        EXPECT_EQ(ScreenText(s.h, 7 + i, 18, 1), ".");  // decimal points in column 17
        EXPECT_EQ(ScreenText(s.h, 7 + i, 56, 1), ".");
    }
    // A day-old crescent, 11 degrees from the Sun and 11 degrees up at 18:30.
    EXPECT_NEAR(std::stod(ScreenText(s.h, 7, 14, 8)), 11.2, 0.3);
    EXPECT_NEAR(std::stod(ScreenText(s.h, 12, 14, 8)), 11.5, 0.3);
    EXPECT_EQ(ScreenText(s.h, 12, 51, 11), "   22.12h  ");
    EXPECT_EQ(ScreenText(s.h, 13, 2, 7), " Phase:");
    EXPECT_EQ(ScreenText(s.h, 13, 41, 11), " Semi-Diam:");
}

TEST(SummaryPages, SunsetVerdicts) {
    struct Case {
        const char* what;
        int month, day;
        int criterion, yallopTime;
        const char* label;    // from screen column 23 of row 8
        const char* verdict;  // from screen column 42, or one blank after a longer label
        int color;
        int column = 42;
    } cases[] = {
        {"Yallop B", 3, 22, 12, 5, "(Yallop/-5,q0.181)", "B: Visible if conditions perfect", 12},
        {"RGO 67 on altitude", 3, 22, 9, 5, "(RGO67:Alt>10.0)", "Should be visible", 12},
        {"old moon", 3, 30, 12, 5, "(Yallop/-5)", "Moon not new", 3},
        {"before the conjunction", 3, 21, 12, 5, "(Yallop/-5)", "Moon not new", 3},
        {"too young, q shown", 4, 20, 12, 5, "(Yallop/-5,q-0.613) ", "Not visible", 3, 43},
        {"below the Sun, no q", 5, 19, 12, 5, "(Yallop/-5)", "Not visible", 3},
        {"best time, Moon sets first", 5, 19, 12, 1, "(Yallop/BT)", "Not applicable", 3},
    };
    for (const Case& c : cases) {
        Shown s;
        s.h.p.settings.criterion = static_cast<std::uint8_t>(c.criterion);
        s.h.p.settings.yallopTime = static_cast<std::uint8_t>(c.yallopTime);
        Open(s, kMakkah, 2023, c.month, c.day, 18, 30, 2);
        EXPECT_EQ(ScreenText(s.h, 6, 38, 6), "2 of 4");
        EXPECT_EQ(ScreenText(s.h, 7, 2, 21), " AT APPARENT SUNSET> ");
        EXPECT_EQ(ScreenText(s.h, 8, 2, 21), " New Moon Visibility ");
        EXPECT_EQ(ScreenText(s.h, 8, 23, std::string(c.label).size()), c.label) << c.what;
        EXPECT_EQ(ScreenText(s.h, 8, c.column, std::string(c.verdict).size()), c.verdict) << c.what;
        EXPECT_EQ(s.h.screen.At(c.column, 8).attr & 0x0F, c.color) << c.what;
        EXPECT_EQ(s.h.p.settings.criterion, c.criterion);
        EXPECT_EQ(s.h.p.settings.sunsetKind, 'A');
        EXPECT_EQ(s.h.screen.At(51, 5).attr & 0x0F, 12);  // "Sunset:" marks the page's instant
    }
}

// The band's title follows the sunset kind of the settings; the kind the
// criterion needs, the RGO 67 substitute and the criterion frame are all
// undone afterwards.
TEST(SummaryPages, SunsetPageKeepsTheSettingsItChanges) {
    struct Case {
        char kind;
        int criterion;
        const char* title;
    } cases[] = {
        {'A', 2, " AT APPARENT SUNSET> "},   // Fotheringham is judged at the geometric sunset
        {'T', 12, " AT GEOMETRIC SUNSET> "}, // Yallop at the apparent one
        {'T', 9, " AT GEOMETRIC SUNSET> "},
    };
    for (const Case& c : cases) {
        Shown s;
        s.h.p.settings.sunsetKind = c.kind;
        s.h.p.settings.criterion = static_cast<std::uint8_t>(c.criterion);
        Open(s, kMakkah, 2023, 3, 22, 18, 30, 2);
        EXPECT_EQ(ScreenText(s.h, 7, 2, std::string(c.title).size()), c.title) << c.criterion;
        EXPECT_EQ(s.h.screen.At(2, 7).attr & 0x0F, 10) << c.criterion;
        EXPECT_EQ(s.h.p.settings.sunsetKind, c.kind) << c.criterion;
        EXPECT_EQ(s.h.p.settings.criterion, c.criterion);
        EXPECT_EQ(s.h.p.eph.CriterionPositionMode, 0) << c.criterion;
    }
}

// The data lines of page 2 stand at the sunset of the chosen kind: the Sun is
// higher at the geometric sunset, which comes first.
TEST(SummaryPages, SunsetLinesAtTheChosenSunset) {
    long double sunAltitude[2];
    const char kinds[] = {'A', 'T'};
    for (int i = 0; i < 2; ++i) {
        Shown s;
        s.h.p.settings.sunsetKind = kinds[i];
        Open(s, kMakkah, 2023, 3, 22, 18, 30, 2);
        EXPECT_EQ(ScreenText(s.h, 10, 2, 9), " Sun Alt:");
        sunAltitude[i] = std::stold(ScreenText(s.h, 10, 12, 9));
    }
    EXPECT_GT(sunAltitude[1] - sunAltitude[0], 0.3L);
}

TEST(SummaryPages, MinusFiveInUniversalAndLocalTime) {
    struct Case {
        int timeMode, hour;
        const char* suffix;
    } cases[] = {{0, 21, "*LT"}, {1, 20, " UT"}};
    long double shown[2];
    for (int i = 0; i < 2; ++i) {
        Shown s;
        s.h.p.settings.timeMode = static_cast<std::uint8_t>(cases[i].timeMode);
        Open(s, kLondon, 2023, 7, 20, cases[i].hour, 0, 3);
        EXPECT_EQ(ScreenText(s.h, 6, 38, 6), "3 of 4");
        EXPECT_EQ(ScreenText(s.h, 7, 2, 17), std::string(" WHEN SUN IS ~5") + char(248) + " ");
        EXPECT_EQ(ScreenText(s.h, 7, 52, 7), " Time: ");
        EXPECT_EQ(ScreenText(s.h, 7, 74, 3), cases[i].suffix);
        EXPECT_EQ(ScreenText(s.h, 8, 46, 11), "Best Time: ");
        shown[i] = ParseSexagesimal(ScreenText(s.h, 7, 62, 12));
    }
    EXPECT_NEAR(SecondsApart(shown[0], shown[1]), 3600, 1);
}

TEST(SummaryPages, HijriDateOnPageFour) {
    Shown s;
    Open(s, kMakkah, 2023, 3, 22, 18, 30, 4);
    EXPECT_EQ(ScreenText(s.h, 6, 38, 6), "4 of 4");
    EXPECT_EQ(ScreenText(s.h, 7, 2, 61), " HIJRI CALENDAR DATA>           Criterion: Yallop/-5 [A or B]");
    EXPECT_EQ(ScreenText(s.h, 9, 2, 20), " 1 Ramadhan 1444 AH ");
    EXPECT_EQ(ScreenText(s.h, 9, 33, 22), " starts at sunset on: ");
    EXPECT_EQ(ScreenText(s.h, 9, 62, 12), "22 Mar  2023");
    EXPECT_EQ(ScreenText(s.h, 10, 33, 22), " & ends at sunset on: ");
    EXPECT_EQ(ScreenText(s.h, 10, 62, 12), "23 Mar  2023");
    EXPECT_EQ(ScreenText(s.h, 11, 2, 28), " Hijri Day Number:    511588");
    EXPECT_EQ(ScreenText(s.h, 12, 2, 27), " Islamic Lunation No: 17325");
    EXPECT_EQ(ScreenText(s.h, 12, 42, 30), "Astronomical Lunation No: 1240");
    EXPECT_EQ(ScreenText(s.h, 13, 2, 34), " Crescent first seen: 22 Mar  2023");
    EXPECT_EQ(ScreenText(s.h, 13, 42, 36), "[L]ocal or [T]rizonal dates for year");
}

// Under the midnight sun the Hijri day does not start "at sunset"; the day
// the Sun stops setting says so for the end alone.
TEST(SummaryPages, HijriDayWithoutSunset) {
    struct Case { int month, day; const char* starts; const char* ends; } cases[] = {
        {6, 15, " starts (no sunset) on:", " & ends (no sunset) on:"},
        {3, 22, " starts at sunset on:  ", " & ends at sunset on:  "},
        {5, 17, " starts at sunset on:  ", " & ends (no sunset) on:"},
    };
    for (const Case& c : cases) {
        Shown s;
        Open(s, kTromso, 2023, c.month, c.day, 12, 0, 4);
        EXPECT_EQ(ScreenText(s.h, 9, 33, 23), c.starts) << c.month << "-" << c.day;
        EXPECT_EQ(ScreenText(s.h, 10, 33, 23), c.ends) << c.month << "-" << c.day;
    }
}

TEST(SummaryPages, HijriMonthNotSeenOnThreeEvenings) {
    const TestPlace reykjavik{"REYKJAVIK", 64.1L, -21.9L, 0.0L, 0, false};
    Shown s;
    Open(s, reykjavik, 2020, 6, 25, 12, 0, 4);
    EXPECT_EQ(ScreenText(s.h, 9, 2, 20), " 2 Zul-Qida 1441 AH ");
    EXPECT_EQ(ScreenText(s.h, 13, 2, 65),
              " Crescent first seen: Not seen in first 3 days- date approximate!");
}

// ---- The key loop, from the entry forms on ----

// Opens the summary for Makkah on 2023 March 22, 18:30:00 and then presses `keys`.
void RunSummary(HeadlessProgram& h, const std::function<void(ScriptedKeyboard&)>& keys, bool endWithSpace) {
    h.keys.Type("MAKKAH\r2023\r3\r22\r18\r30\r0\r");
    keys(h.keys);
    if (endWithSpace) {
        h.keys.Press(' ');
        ShowSummary(h.p);
    } else {
        EXPECT_THROW(ShowSummary(h.p), ScriptExhausted);  // stops while waiting for the next key
    }
}

TEST(SummaryKeys, SteppingKeys) {
    struct Case {
        const char* what;
        std::function<void(ScriptedKeyboard&)> keys;
        const char* date;
        const char* time;
    } cases[] = {
        {"+ lunation", [](ScriptedKeyboard& k) { k.Type("+"); }, "Fri 21 Apr 2023", "7h   14m 03s"},
        {"= lunation", [](ScriptedKeyboard& k) { k.Type("="); }, "Fri 21 Apr 2023", "7h   14m 03s"},
        {"- lunation", [](ScriptedKeyboard& k) { k.Type("-"); }, "Tue 21 Feb 2023", "5h   45m 57s"},
        {"Del day", [](ScriptedKeyboard& k) { k.PressExtended(Key::Del); }, "Thu 23 Mar 2023", "18h  30m 00s"},
        {"Ins day", [](ScriptedKeyboard& k) { k.PressExtended(Key::Ins); }, "Tue 21 Mar 2023", "18h  30m 00s"},
        {"End hour", [](ScriptedKeyboard& k) { k.PressExtended(Key::End); }, "Wed 22 Mar 2023", "19h  30m 00s"},
        {"Home hour", [](ScriptedKeyboard& k) { k.PressExtended(Key::Home); }, "Wed 22 Mar 2023", "17h  30m 00s"},
        {"PgDn minute", [](ScriptedKeyboard& k) { k.PressExtended(Key::PgDn); }, "Wed 22 Mar 2023", "18h  31m 00s"},
        {"PgUp minute", [](ScriptedKeyboard& k) { k.PressExtended(Key::PgUp); }, "Wed 22 Mar 2023", "18h  29m 00s"},
        {"six hours on", [](ScriptedKeyboard& k) { for (int i = 0; i < 6; ++i) k.PressExtended(Key::End); },
         "Thu 23 Mar 2023", "0h   30m 00s"},
        {"+ then -", [](ScriptedKeyboard& k) { k.Type("+-"); }, "Wed 22 Mar 2023", "18h  30m 00s"},
    };
    for (const Case& c : cases) {
        HeadlessProgram h;
        ScratchDirectory dir;
        RunSummary(h, c.keys, false);
        EXPECT_EQ(ScreenText(h, 3, 62, 15), c.date) << c.what;
        EXPECT_EQ(ScreenText(h, 4, 62, 12), c.time) << c.what;
    }
}

// + on the last day of 2100 goes nowhere: the WARNING box says why for two
// seconds, then the page is drawn again for the same instant.
TEST(SummaryKeys, SteppingStopsAtTheLastYear) {
    HeadlessProgram h;
    ScratchDirectory dir;
    h.keys.Type("MAKKAH\r2100\r12\r31\r18\r30\r0\r+");
    EXPECT_THROW(ShowSummary(h.p), ScriptExhausted);
    EXPECT_EQ(ScreenText(h, 3, 62, 15), "Fri 31 Dec 2100");
    EXPECT_EQ(ScreenText(h, 4, 62, 12), "18h  30m 00s");
    HeadlessProgram shown;
    ScratchDirectory dir2;
    shown.keys.Type("MAKKAH\r2100\r12\r31\r18\r30\r0\r+");
    shown.keys.Press(' ');  // the SPACE ends the pause at once and then leaves
    ShowSummary(shown.p);
    EXPECT_TRUE(shown.p.time.StepStopped);
    EXPECT_EQ(shown.p.time.TodayDateTime, (DateTime{2100, 12, 31, 18, 30, 0}));
}

TEST(SummaryKeys, EnterTurnsThePagesAndOtherKeysOnlyRedraw) {
    struct Case {
        const char* keys;
        const char* page;
    } cases[] = {{"", "1 of 4"},       {"\r", "2 of 4"}, {"\r\r\r", "4 of 4"}, {"\r\r\r\r", "1 of 4"},
                 {"\rL", "2 of 4"},    {"\r\rt", "3 of 4"}, {"\r\r\rL ", "4 of 4"}, {"\r\r\rT\x1b", "4 of 4"},
                 {"x?\r", "2 of 4"}};
    for (const Case& c : cases) {
        HeadlessProgram h;
        ScratchDirectory dir;
        RunSummary(h, [&](ScriptedKeyboard& k) { k.Type(c.keys); }, false);
        EXPECT_EQ(ScreenText(h, 6, 38, 6), c.page) << c.keys;
        EXPECT_EQ(ScreenText(h, 4, 62, 12), "18h  30m 00s");
    }
}

TEST(SummaryKeys, ShorterKeyBarsLeaveNothingOfPageTwosBar) {
    // Page 2's key bar reaches column 78; the bars of pages 3, 4 and 1 that
    // follow it end at "SPACE:Menu" with the rest of the row blank.
    for (const char* keys : {"\r\r", "\r\r\r", "\r\r\r\r"}) {
        HeadlessProgram h;
        ScratchDirectory dir;
        RunSummary(h, [&](ScriptedKeyboard& k) { k.Type(keys); }, false);
        const std::string bar = ScreenText(h, 24, 2, 77);
        const std::size_t end = bar.find("SPACE:Menu");
        ASSERT_NE(end, std::string::npos) << bar;
        EXPECT_EQ(bar.substr(end + 10), std::string(77 - end - 10, ' ')) << bar;
    }
}

TEST(SummaryKeys, HelpKeysLeaveTheScreenAsItWas) {
    struct Case {
        const char* pages;
        std::function<void(ScriptedKeyboard&)> help;
    } cases[] = {
        {"", [](ScriptedKeyboard& k) { k.Type("H "); }},
        {"\r", [](ScriptedKeyboard& k) { k.Type("h "); }},
        {"\r\r\r", [](ScriptedKeyboard& k) { k.PressExtended(Key::F1); k.Press(' '); }},
    };
    for (const Case& c : cases) {
        HeadlessProgram before, after;
        ScratchDirectory dir;
        RunSummary(before, [&](ScriptedKeyboard& k) { k.Type(c.pages); }, false);
        RunSummary(after, [&](ScriptedKeyboard& k) { k.Type(c.pages); c.help(k); }, false);
        const TextScreen::Snapshot a = before.screen.Save(), b = after.screen.Save();
        EXPECT_TRUE(a.cells == b.cells) << c.pages;
        EXPECT_EQ(a.cursorX, b.cursorX);
        EXPECT_EQ(a.cursorY, b.cursorY);
    }
}

TEST(SummaryKeys, SpaceAndEscapeReturnKeepingTheSteppedInstant) {
    for (const char key : {' ', '\x1b'}) {
        HeadlessProgram h;
        ScratchDirectory dir;
        h.keys.Type("MAKKAH\r2023\r3\r22\r18\r30\r0\r");
        h.keys.PressExtended(Key::Del);
        h.keys.Press(static_cast<std::uint8_t>(key));
        ShowSummary(h.p);
        EXPECT_EQ(h.keys.Remaining(), 0u);
        EXPECT_EQ(h.p.time.TodayDateTime, (DateTime{2023, 3, 23, 18, 30, 0}));
        EXPECT_EQ(h.p.CurrentPlace.name, "MAKKAH");
    }
}

TEST(SummaryKeys, EscapeAtThePlaceReturnsAtOnce) {
    HeadlessProgram h;
    ScratchDirectory dir;
    h.keys.Press(27);
    ShowSummary(h.p);
    EXPECT_EQ(h.p.shell.AbortFlag, 1);
    EXPECT_EQ(h.keys.Remaining(), 0u);
}

TEST(SummaryScreen, EveryPageFitsTheScreen) {
    // The frame's right edge stays intact on every row of every page: nothing wrapped.
    for (int page = 1; page <= 4; ++page) {
        Shown s;
        Open(s, kMakkah, 2023, 3, 22, 18, 30, page);
        for (int row = 1; row <= 25; ++row) {
            EXPECT_EQ(s.h.screen.At(79, row).ch, 176) << "page " << page << " row " << row;
            EXPECT_EQ(s.h.screen.At(80, row).ch, ' ') << "page " << page << " row " << row;
        }
        EXPECT_EQ(ScreenText(s.h, 24, 2, 11), "ENTER:More ");
    }
}

}  // namespace
}  // namespace hilalix::test
