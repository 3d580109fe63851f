// The calendar screens through the headless backend: keys in, the text
// screen, the map's pixels and the printer file out, and the place, date and
// day number the screens leave behind.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "hijri/hijri_calendar.hpp"
#include "hijri/ui/hijri_calendar_screens.hpp"
#include "platform/colors.hpp"
#include "platform/keyboard.hpp"
#include "platform/png_writer.hpp"
#include "platform/printer_factory.hpp"
#include "summary/ui/summary_screen.hpp"
#include "support/graphics_checks.hpp"
#include "support/test_program.hpp"
#include "time/calendar.hpp"
#include "time/delta_t.hpp"
#include "time/formatting.hpp"
#include "time/local_time.hpp"

namespace hilalix::test {
namespace {

struct Screen {
    HeadlessProgram h;
    ScratchDirectory dir;
    Program& p = h.p;

    // Makkah on 2023 July 20, 18:30, as the summary leaves it.
    Screen() {
        p.CurrentPlace.name = "MAKKAH";
        p.CurrentPlace.latitude = 21.4225L;
        p.CurrentPlace.longitude = 39.8262L;
        p.CurrentPlace.zone = 45.0L;
        p.CurrentPlace.height = 277;
        p.time.CurrentDateTime = DateTime{2023, 7, 20, 18, 30, 0};
        ConvertEnteredTime(p);
        RememberEnteredTime(p);
        p.time.DeltaTHours = DeltaT(2023, 7, 20);
    }
    std::string Text(int row, int column, int length) const {
        return h.screen.RowText(row).substr(static_cast<std::size_t>(column - 1), static_cast<std::size_t>(length));
    }
    int Colour(int column, int row) const { return h.screen.At(column, row).attr & 0x0F; }
};

// The text stands on the screen row from the screen column.
void ExpectText(const Screen& s, int row, int column, const std::string& text) {
    EXPECT_EQ(s.Text(row, column, static_cast<int>(text.size())), text) << "row " << row << ", column " << column;
}

void ExpectSamePlace(const Place& a, const Place& b) {
    EXPECT_EQ(a.name, b.name);
    EXPECT_EQ(a.latitude, b.latitude);
    EXPECT_EQ(a.longitude, b.longitude);
    EXPECT_EQ(a.zone, b.zone);
    EXPECT_EQ(a.height, b.height);
}

// Runs a screen until the key script runs out while it waits for a key.
template <typename F>
void RunUntilKeysRunOut(F&& show) {
    EXPECT_THROW(show(), ScriptExhausted);
}

TEST(LocalCalendarScreen, HeadingRowsAndFooter) {
    Screen s;
    RunUntilKeysRunOut([&] { ShowLocalCalendar(s.p); });
    EXPECT_EQ(s.h.screen.At(1, 1).ch, 176);  // the summary's frame
    ExpectText(s, 2, 2, " MAKKAH ");
    ExpectText(s, 3, 2, " LOCAL HIJRI CALENDAR BASED ON PREDICTED CRESCENT VISIBILITY");
    ExpectText(s, 5, 2, " Hijri month              Greogorian date   Hijri Day   Islamic Lunation ");
    EXPECT_EQ(s.Colour(3, 3), LightGreen);

    // Window columns start at screen column 2.
    ExpectText(s, 7, 2, " 1 Muharram 1445 AH         20 July 2023      511707      17329");
    ExpectText(s, 18, 2, " 1 Zul-Hijja 1445 AH        8  June 2024      512031      17340");
    EXPECT_EQ(s.Colour(4, 7), LightRed);
    EXPECT_EQ(s.Colour(30, 7), Yellow);
    EXPECT_EQ(s.Colour(49, 7), White);
    EXPECT_EQ(s.Text(19, 2, 20), std::string(20, ' '));

    ExpectText(s, 20, 2, " 1st day of Hijri months end at sunset on Gregorian dates shown.");
    ExpectText(s, 21, 2, " Criterion: Yallop/-5 [A or B]");
    EXPECT_EQ(s.Colour(3, 21), LightGray);
    ExpectText(s, 24, 2, " [M]ore, [R]ules, Space: Menu");
    EXPECT_EQ(s.Colour(3, 24), Red);
    EXPECT_EQ(s.Colour(12, 24), Red);
    EXPECT_EQ(s.Colour(21, 24), Green);
    ExpectText(s, 24, 38, "Data from " + s.p.shell.ScreenCreditLine);
}

TEST(LocalCalendarScreen, CriterionWithoutYallopsSuffix) {
    Screen s;
    s.p.settings.criterion = 8;
    RunUntilKeysRunOut([&] { ShowLocalCalendar(s.p); });
    ExpectText(s, 21, 2, " Criterion: ");
    EXPECT_EQ(s.h.screen.RowText(21).find("[A or B]"), std::string::npos);
}

TEST(LocalCalendarScreen, MoreShowsTheTwelveMonthsThatFollow) {
    Screen s;
    s.h.keys.Type("m");
    RunUntilKeysRunOut([&] { ShowLocalCalendar(s.p); });
    ExpectText(s, 7, 2, " 1 Muharram 1446 AH         8  July 2024");
    ExpectText(s, 18, 2, " 1 Zul-Hijja 1446 AH        29 May  2025");
}

TEST(LocalCalendarScreen, OtherKeysAreIgnored) {
    Screen s;
    s.h.keys.Type("x\r");
    s.h.keys.PressExtended(Key::Right);  // scan code 77 is the code of "M"
    RunUntilKeysRunOut([&] { ShowLocalCalendar(s.p); });
    ExpectText(s, 7, 2, " 1 Muharram 1445 AH ");
}

// The date comes back; MidnightDayNumber stays at the last date searched, a
// date in the month after the last one shown.
TEST(LocalCalendarScreen, LeavingPutsTheDateBackAndKeepsTheLastDateSearched) {
    struct Case {
        const char* keys;
        int pages;
    } cases[] = {{" ", 1}, {"\x1b", 1}, {"M ", 2}, {"mM\x1b", 3}};
    for (const Case& c : cases) {
        Screen s;
        const Place place = s.p.CurrentPlace;
        long double expected = s.p.time.MidnightDayNumber;
        for (int i = 0; i < c.pages; ++i) expected = ComputeLocalCalendarPage(s.p, expected).nextStart;
        s.h.keys.Type(c.keys);
        ShowLocalCalendar(s.p);
        EXPECT_EQ(s.h.keys.Remaining(), 0u) << c.keys;
        EXPECT_EQ(s.p.time.CurrentDateTime, (DateTime{2023, 7, 20, 18, 30, 0})) << c.keys;
        EXPECT_EQ(s.p.time.TodayDateTime, (DateTime{2023, 7, 20, 18, 30, 0})) << c.keys;
        EXPECT_EQ(s.p.time.MidnightDayNumber, expected) << c.keys;
        ExpectSamePlace(s.p.CurrentPlace, place);
    }
}

TEST(TrizonalCalendarScreen, HeadingAndColumns) {
    Screen s;
    RunUntilKeysRunOut([&] { ShowTrizonalCalendar(s.p, 0); });
    ExpectText(s, 2, 2, " TRIZONAL HIJRI CALENDAR BASED ON PREDICTED CRESCENT VISIBILITY");
    ExpectText(s, 4, 2, " Hijri month                    Zone A           Zone B          Zone C");
    ExpectText(s, 5, 2, "                                (West)          (Central)        (East)");
    ExpectText(s, 7, 2, " 1 Muharram 1445 AH           19 July 2023    19 July 2023    20 July 2023");
    ExpectText(s, 18, 2, " 1 Zul-Hijja 1445 AH          8  June 2024    8  June 2024    8  June 2024");
    EXPECT_EQ(s.Colour(3, 7), LightRed);
    EXPECT_EQ(s.Colour(64, 7), Yellow);
    ExpectText(s, 20, 2, " 1st day of Hijri months end at sunset on Gregorian dates shown.");
    ExpectText(s, 21, 2, " Criterion: Yallop/-5 [A or B]");
    ExpectText(s, 24, 2, " [M]ore, [R]ules, Space: Menu");
}

// R shows the year of the page's first month by every rule side by side,
// with its observances; + and - step a year; SPACE comes back to the table.
TEST(RulesYearScreen, FromTheLocalAndTheTrizonalTable) {
    for (int trizonal = 0; trizonal <= 1; ++trizonal) {
        Screen s;
        const Place place = s.p.CurrentPlace;
        s.h.keys.Type("R");
        RunUntilKeysRunOut([&] { trizonal ? ShowTrizonalCalendar(s.p, 0) : ShowLocalCalendar(s.p); });
        ExpectText(s, 3, 2, " HIJRI YEAR 1445 AH: FIRST DAYS BY EACH RULE");
        ExpectText(s, 4, 2, " Hijri month      Predicted    Umm al-Qura  Turkey 2016  Tabular      Days");
        // Predicted at Makkah as the local table has it; Umm al-Qura as published.
        ExpectText(s, 5, 2, " 1 Muharram       20 Jul 2023  19 Jul 2023  19 Jul 2023  19 Jul 2023  29");
        ExpectText(s, 13, 2, " 1 Ramadhan       12 Mar 2024  11 Mar 2024  11 Mar 2024  11 Mar 2024  29");
        EXPECT_EQ(s.Colour(3, 5), LightRed);
        EXPECT_EQ(s.Colour(20, 5), Yellow);
        ExpectText(s, 18, 2, " Observances (predicted):");
        ExpectText(s, 19, 2, " New year        20 Jul 2023           Ashura          29 Jul 2023");
        ExpectText(s, 21, 2, " Ramadan begins  12 Mar 2024");
        ExpectText(s, 23, 2, " Eid al-Adha     17 Jun 2024");
        ExpectText(s, 24, 2, " [+] Next year, [-] Year before, Space: Back");
        EXPECT_EQ(s.p.CurrentPlace.latitude, place.latitude);
        EXPECT_EQ(s.p.CurrentPlace.longitude, place.longitude);
    }
}

TEST(RulesYearScreen, StepsAYearAndComesBack) {
    Screen s;
    s.h.keys.Type("R+");
    RunUntilKeysRunOut([&] { ShowLocalCalendar(s.p); });
    ExpectText(s, 3, 2, " HIJRI YEAR 1446 AH: FIRST DAYS BY EACH RULE");
    ExpectText(s, 13, 2, " 1 Ramadhan       02 Mar 2025  01 Mar 2025  01 Mar 2025  01 Mar 2025  29");
    Screen t;
    t.h.keys.Type("R- ");
    RunUntilKeysRunOut([&] { ShowLocalCalendar(t.p); });
    ExpectText(t, 3, 2, " LOCAL HIJRI CALENDAR BASED ON PREDICTED CRESCENT VISIBILITY");
    ExpectText(t, 7, 2, " 1 Muharram 1445 AH         20 July 2023      511707      17329");
}

TEST(TrizonalCalendarScreen, MoreAndLeavingPutEverythingBack) {
    for (const char* keys : {" ", "\x1b", "M ", "mm\x1b"}) {
        Screen s;
        const Place place = s.p.CurrentPlace;
        const long double midnight = s.p.time.MidnightDayNumber;
        s.h.keys.Type(keys);
        ShowTrizonalCalendar(s.p, 0);
        EXPECT_EQ(s.h.keys.Remaining(), 0u) << keys;
        EXPECT_EQ(s.p.time.CurrentDateTime, (DateTime{2023, 7, 20, 18, 30, 0})) << keys;
        EXPECT_EQ(s.p.time.TodayDateTime, (DateTime{2023, 7, 20, 18, 30, 0})) << keys;
        EXPECT_EQ(s.p.time.MidnightDayNumber, midnight) << keys;
        ExpectSamePlace(s.p.CurrentPlace, place);
    }
    Screen s;
    s.h.keys.Type("M");
    RunUntilKeysRunOut([&] { ShowTrizonalCalendar(s.p, 0); });
    ExpectText(s, 7, 2, " 1 Muharram 1446 AH           7  July 2024    7  July 2024    8  July 2024");
}

TEST(TrizonalCalendarScreen, AbortFlagReturnsAtOnce) {
    Screen s;
    s.p.shell.AbortFlag = 1;
    ShowTrizonalCalendar(s.p, 0);
    EXPECT_EQ(s.h.screen.RowText(2).find("TRIZONAL"), std::string::npos);
}

// ---- The map ----

using test::TextDrawnAt;
int PixelAt(const Graphics& g, int x, int y) { return test::ScreenPixel(g, x, y); }

std::string MapDate(long double dayNumber) {
    const CalendarDate c = CalendarDateFromDayNumber(dayNumber);
    return GraphicsDateText(c.day, static_cast<int>(c.month), static_cast<long long>(c.year));
}

struct MapScreen : Screen {
    MapScreen() {
        h.graphics.InitGraph(GraphDriver::Detect, 0);
        p.settings.mapType = 3;
    }
};

TEST(TrizonalCalendarMap, MapZonesAndDates) {
    MapScreen s;
    RunUntilKeysRunOut([&] { ShowTrizonalCalendar(s.p, 1); });
    const Graphics& g = s.h.graphics;
    const int bottom = g.GetMaxY();
    ASSERT_EQ(bottom, 479);
    EXPECT_TRUE(TextDrawnAt(g, 1, 1, "TRIZONAL HIJRI CALENDAR BASED ON PREDICTED CRESCENT VISIBILITY", LightGreen));
    EXPECT_TRUE(TextDrawnAt(g, 1, 16, s.p.shell.ScreenCreditLine, White));
    EXPECT_TRUE(TextDrawnAt(g, 350, 16, "Criterion: Yallop /-5 [A or B]", LightGray));

    // The ellipses of the map 639 x 403: centres at x 166, 351, 537, y 174; radii 100 and 120.
    struct Ring {
        int cx, colour;
    } rings[] = {{166, LightCyan}, {351, LightRed}, {537, LightMagenta}};
    for (const Ring& r : rings) {
        EXPECT_EQ(PixelAt(g, r.cx - 100, 174), r.colour) << r.cx;
        EXPECT_EQ(PixelAt(g, r.cx + 100, 174), r.colour) << r.cx;
        EXPECT_EQ(PixelAt(g, r.cx, 54), r.colour) << r.cx;
        EXPECT_EQ(PixelAt(g, r.cx, 294), r.colour) << r.cx;
    }
    // The coastlines in white: some of the map is drawn.
    int white = 0;
    for (int y = 30; y < 330; ++y)
        for (int x = 0; x < 640; ++x) white += PixelAt(g, x, y) == White;
    EXPECT_GT(white, 2000);

    EXPECT_TRUE(TextDrawnAt(g, 216, bottom - 150, "Zone A [West]", LightCyan));
    EXPECT_TRUE(TextDrawnAt(g, 350, bottom - 150, "Zone B [Central]", LightRed));
    EXPECT_TRUE(TextDrawnAt(g, 518, bottom - 150, "Zone C [East]", LightMagenta));

    const TrizonalCalendarPage page = ComputeTrizonalCalendarPage(s.p, DateTime{2023, 7, 20, 0, 0, 0});
    const int dateX[] = {180, 332, 484};
    for (int n = 1; n <= 12; ++n) {
        const TrizonalCalendarRow& row = page.rows[static_cast<std::size_t>(n - 1)];
        const int y = bottom - 145 + 10 * n;
        EXPECT_TRUE(TextDrawnAt(g, 1, y, "1 " + row.monthName + " " + std::to_string(row.year) + " AH", Yellow)) << n;
        for (int z = 0; z < 3; ++z)
            EXPECT_TRUE(TextDrawnAt(g, dateX[z], y, MapDate(row.starts[z].FirstDayEnds()), LightCyan + z)) << n;
    }
    EXPECT_TRUE(TextDrawnAt(g, 1, bottom - 145 + 10, "1 Muharram 1445 AH", Yellow));
    EXPECT_TRUE(TextDrawnAt(g, 180, bottom - 135, "     19 Jul 2023", LightCyan));
    EXPECT_TRUE(TextDrawnAt(g, 0, bottom - 10, "[M]ore, [P]rint, [R]ules, SPACE:Menu", LightGray));

    // The headless backend keeps the screen as an indexed PNG.
    const std::string png = (s.dir.Path() / "trizonal.png").string();
    ASSERT_TRUE(SaveGraphicsPng(g, png));
    const auto image = LoadIndexedPng(png);
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->pixels, g.Pixels());
}

TEST(TrizonalCalendarMap, MoreDrawsTheNextPageOverAClearedScreen) {
    MapScreen s;
    s.h.keys.Type("m");
    RunUntilKeysRunOut([&] { ShowTrizonalCalendar(s.p, 1); });
    const Graphics& g = s.h.graphics;
    EXPECT_TRUE(TextDrawnAt(g, 1, g.GetMaxY() - 135, "1 Muharram 1446 AH", Yellow));
    EXPECT_TRUE(TextDrawnAt(g, 180, g.GetMaxY() - 135, "     7  Jul 2024", LightCyan));
    EXPECT_EQ(PixelAt(g, 66, 174), LightCyan);
}

// R on the map shows the year by every rule on the text screen; SPACE there
// brings the map back in graphics.
TEST(TrizonalCalendarMap, RulesLeaveTheMapForTheYearAndComeBack) {
    MapScreen s;
    s.h.keys.Type("r");
    RunUntilKeysRunOut([&] { ShowTrizonalCalendar(s.p, 1); });
    EXPECT_FALSE(s.h.graphics.Active());
    EXPECT_TRUE(s.h.ScreenContains(" HIJRI YEAR 1445 AH: FIRST DAYS BY EACH RULE"));
    MapScreen t;
    t.h.keys.Type("r ");
    RunUntilKeysRunOut([&] { ShowTrizonalCalendar(t.p, 1); });
    const Graphics& g = t.h.graphics;
    ASSERT_TRUE(g.Active());
    EXPECT_TRUE(TextDrawnAt(g, 1, g.GetMaxY() - 135, "1 Muharram 1445 AH", Yellow));
    EXPECT_EQ(PixelAt(g, 66, 174), LightCyan);
}

// Keys reach the program only when it reads them: the screen dump's keyboard
// poll sees none, as when the user types after the print.
class KeysAfterThePrint : public ScriptedKeyboard {
public:
    bool KeyPressed() override { return false; }
};

TEST(TrizonalCalendarMap, PrintGoesToAFileAndTheCalendarStays) {
    MapScreen s;
    KeysAfterThePrint keys;
    s.p.dev.keys = &keys;
    const std::string path = (s.dir.Path() / "print.out").string();
    const auto printer = MakePrinterPort("file:" + path);
    ASSERT_TRUE(printer);
    s.p.dev.printer = printer.get();

    keys.Type("pep ");  // print, Epson, portrait; SPACE leaves the print prompt
    RunUntilKeysRunOut([&] { ShowTrizonalCalendar(s.p, 1); });
    const Graphics& g = s.h.graphics;
    EXPECT_TRUE(TextDrawnAt(g, 0, g.GetMaxY() - 10, "[M]ore, [P]rint, [R]ules, SPACE:Menu", LightGray));
    EXPECT_EQ(PixelAt(g, 66, 174), LightCyan);

    keys.Type(" ");
    ShowTrizonalCalendar(s.p, 1);
    EXPECT_EQ(keys.Remaining(), 0u);
    printer->EndJob();
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // ESC/P portrait of 640 x 480: line spacing, 60 bands of 640 columns, form feed.
    EXPECT_EQ(bytes.size(), 3u + 60u * (5u + 640u + 2u) + 1u);
    EXPECT_EQ(bytes.substr(0, 3), "\x1b\x41\x07");
    EXPECT_EQ(bytes.back(), '\x0c');
}

// ---- The sub-menu and the summary's keys ----

TEST(HijriMenu, ItemsAndExit) {
    for (const char* exit : {"X", "x", "\x1b"}) {
        Screen s;
        s.h.keys.Type(exit);
        ShowHijriMenu(s.p);
        EXPECT_EQ(s.h.keys.Remaining(), 0u);
        EXPECT_TRUE(s.h.ScreenContains("    H I J R I   C A L E N D A R   M E N U     "));
        EXPECT_TRUE(s.h.ScreenContains(" 1. Local Calendar"));
        EXPECT_TRUE(s.h.ScreenContains(" 2. Trizonal Calendar (text mode)"));
        EXPECT_TRUE(s.h.ScreenContains(" 3. Trizonal Calendar (map mode)"));
        EXPECT_TRUE(s.h.ScreenContains(" X. Exit to Main Menu"));
        EXPECT_TRUE(s.h.ScreenContains("    Use cursor keys or 1-3 to make choice"));
    }
}

TEST(HijriMenu, LocalCalendarForTheEnteredPlaceAndDate) {
    Screen s;
    s.h.keys.Type("1MAKKAH\r2023\r7\r20\r");
    RunUntilKeysRunOut([&] { ShowHijriMenu(s.p); });
    ExpectText(s, 3, 2, " LOCAL HIJRI CALENDAR ");
    ExpectText(s, 7, 2, " 1 Muharram 1445 AH         20 July 2023");

    Screen again;
    again.h.keys.Type("1MAKKAH\r2023\r7\r20\r X");
    ShowHijriMenu(again.p);
    EXPECT_EQ(again.h.keys.Remaining(), 0u);
    EXPECT_EQ(again.p.time.TodayDateTime.year, 2023);
    EXPECT_EQ(again.p.time.TodayDateTime.month, 7);
    EXPECT_EQ(again.p.time.TodayDateTime.day, 20);
}

// ESC at the place or the date goes back to the sub-menu without a table.
TEST(HijriMenu, EscapeAtAnEntryReturnsToTheSubMenu) {
    for (const char* keys : {"1\x1bX", "1MAKKAH\r\x1bX", "2\x1bX", "2\r\x1bX", "3\x1bX", "3\r\r\x1bX"}) {
        Screen s;
        s.p.settings.mapType = 1;
        s.h.keys.Type(keys);
        ShowHijriMenu(s.p);
        EXPECT_EQ(s.h.keys.Remaining(), 0u) << keys;
        EXPECT_FALSE(s.h.ScreenContains("HIJRI CALENDAR BASED")) << keys;
        EXPECT_FALSE(s.h.graphics.Active()) << keys;
        EXPECT_EQ(s.p.settings.mapType, 1) << keys;
    }
}

TEST(HijriMenu, MapCalendarClosesGraphicsAndPutsTheMapTypeBack) {
    Screen s;
    s.p.settings.mapType = 2;
    s.h.keys.Type("3\r\r\r");
    RunUntilKeysRunOut([&] { ShowHijriMenu(s.p); });
    EXPECT_TRUE(s.h.graphics.Active());
    EXPECT_EQ(s.p.settings.mapType, 3);
    EXPECT_EQ(PixelAt(s.h.graphics, 66, 174), LightCyan);

    Screen t;
    t.p.settings.mapType = 2;
    t.h.keys.Type("3\r\r\r X");
    ShowHijriMenu(t.p);
    EXPECT_EQ(t.h.keys.Remaining(), 0u);
    EXPECT_FALSE(t.h.graphics.Active());
    EXPECT_EQ(t.p.settings.mapType, 2);
}

TEST(HijriMenu, MapCalendarWithoutGraphicsReturnsToTheSubMenu) {
    Screen s;
    s.p.settings.mapType = 1;
    s.h.graphics.SetHardwareAvailable(false);
    s.h.keys.Type("3\r\r\rX");
    ShowHijriMenu(s.p);
    EXPECT_EQ(s.h.keys.Remaining(), 0u);
    EXPECT_EQ(s.p.shell.subMenuChoice, 4);
    EXPECT_FALSE(s.h.graphics.Active());
    EXPECT_EQ(s.p.settings.mapType, 1);
}

// The clock time proposed for the next entry comes back unchanged, also when
// an earlier summary in summer time left SummerTimeInForce set: the
// calendars put TodayDateTime back as the summary does, summer hour added.
TEST(HijriMenu, SummerTimeClockComesBackUnchanged) {
    for (const char* keys : {"2\r\r\r X", "3\r\r\r X", "1LONDON\r\r\r\r X", "1MAKKAH\r\r\r\r X"}) {
        Screen s;
        s.p.CurrentPlace.name = "LONDON";
        s.p.CurrentPlace.latitude = 51.5L;
        s.p.CurrentPlace.longitude = -0.1167L;
        s.p.CurrentPlace.zone = 0.0L;
        s.p.CurrentPlace.height = 0;
        s.p.CurrentPlace.summerTime = 1;
        s.p.time.TodayDateTime = DateTime{2023, 7, 1, 21, 0, 0};
        s.p.time.SummerTimeInForce = 1;
        s.h.keys.Type(keys);
        ShowHijriMenu(s.p);
        EXPECT_EQ(s.h.keys.Remaining(), 0u) << keys;
        EXPECT_EQ(s.p.time.TodayDateTime, (DateTime{2023, 7, 1, 21, 0, 0})) << keys;
    }
}

TEST(SummaryPageFour, LAndTOpenTheCalendarsAndReturnToThePage) {
    struct Case {
        const char* key;
        int row;
        const char* title;
    } cases[] = {{"L", 3, " LOCAL HIJRI CALENDAR"}, {"t", 2, " TRIZONAL HIJRI CALENDAR"}};
    for (const Case& c : cases) {
        HeadlessProgram h;
        ScratchDirectory dir;
        h.keys.Type(std::string("MAKKAH\r2023\r7\r20\r18\r30\r0\r\r\r\r") + c.key);
        EXPECT_THROW(ShowSummary(h.p), ScriptExhausted);
        EXPECT_EQ(h.screen.RowText(c.row).substr(1, std::string(c.title).size()), c.title) << c.key;
        EXPECT_EQ(h.screen.RowText(7).substr(1, 19), " 1 Muharram 1445 AH") << c.key;
    }
    HeadlessProgram h;
    ScratchDirectory dir;
    h.keys.Type("MAKKAH\r2023\r7\r20\r18\r30\r0\r\r\r\rL T\x1b");
    EXPECT_THROW(ShowSummary(h.p), ScriptExhausted);
    EXPECT_EQ(h.screen.RowText(6).substr(37, 6), "4 of 4");
    EXPECT_EQ(h.screen.RowText(9).substr(1, 20), " 2 Muharram 1445 AH ");
    EXPECT_EQ(h.p.time.TodayDateTime, (DateTime{2023, 7, 20, 18, 30, 0}));
}

// From page 4, L and T lead to the year by every rule with R, and back.
TEST(SummaryPageFour, RulesOfTheYearFromBothCalendars) {
    for (const char* key : {"L", "T"}) {
        HeadlessProgram h;
        ScratchDirectory dir;
        h.keys.Type(std::string("MAKKAH\r2023\r7\r20\r18\r30\r0\r\r\r\r") + key + "R");
        EXPECT_THROW(ShowSummary(h.p), ScriptExhausted);
        EXPECT_EQ(h.screen.RowText(3).substr(1, 44), " HIJRI YEAR 1445 AH: FIRST DAYS BY EACH RULE") << key;
        EXPECT_TRUE(h.ScreenContains(" Eid al-Fitr     10 Apr 2024")) << key;
    }
    HeadlessProgram h;
    ScratchDirectory dir;
    h.keys.Type("MAKKAH\r2023\r7\r20\r18\r30\r0\r\r\r\rLR  ");
    EXPECT_THROW(ShowSummary(h.p), ScriptExhausted);
    EXPECT_EQ(h.screen.RowText(6).substr(37, 6), "4 of 4");
    EXPECT_EQ(h.p.time.TodayDateTime, (DateTime{2023, 7, 20, 18, 30, 0}));
}

}  // namespace
}  // namespace hilalix::test
