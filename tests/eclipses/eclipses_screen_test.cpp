// The eclipse screen through the headless backend: keys in, the lines a
// user reads out.
#include "eclipses/ui/eclipses_screen.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/colors.hpp"
#include "platform/keyboard.hpp"
#include "support/test_program.hpp"

namespace hilalix::test {
namespace {

constexpr char kFrame = static_cast<char>(176);
constexpr char kRule = static_cast<char>(196);

std::string Text(const HeadlessProgram& h, int row, int column, int length) {
    return h.screen.RowText(row).substr(static_cast<std::size_t>(column - 1), static_cast<std::size_t>(length));
}

// Columns 2 to 78, inside the frame, without trailing blanks.
std::string Line(const HeadlessProgram& h, int row) {
    std::string s = Text(h, row, 2, 77);
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

int Foreground(const HeadlessProgram& h, int column, int row) { return h.screen.At(column, row).attr & 0x0F; }

// Answers the year question and stops at the key wait of the list.
void ShowYear(HeadlessProgram& h, const std::string& typed) {
    h.keys.Type(typed);
    EXPECT_THROW(ShowEclipsesOfYear(h.p), ScriptExhausted);
}

TEST(EclipsesScreen, AsksForTheYearProposingTheCurrentOne) {
    HeadlessProgram h;
    h.p.time.CurrentDateTime.year = 2024;
    EXPECT_THROW(ShowEclipsesOfYear(h.p), ScriptExhausted);
    EXPECT_EQ(h.Row(6), "ENTER THE YEAR IN FULL (500-2100):");
    EXPECT_EQ(h.screen.At(1, 6).attr, (Blue << 4) | White);
    EXPECT_EQ(h.screen.At(80, 25).attr >> 4, Blue);
}

TEST(EclipsesScreen, ListOf2024) {
    HeadlessProgram h;
    h.p.time.CurrentDateTime.year = 2001;
    ShowYear(h, "2024\r");
    EXPECT_EQ(h.p.time.CurrentDateTime.year, 2024);
    EXPECT_EQ(Line(h, 2), "Year: 2024");
    EXPECT_EQ(Foreground(h, 2, 2), LightRed);
    EXPECT_EQ(Foreground(h, 8, 2), LightRed);
    EXPECT_EQ(Line(h, 4), "Solar Eclipses:");
    EXPECT_EQ(Line(h, 5), " Max eclipse: 8  Apr  2024   18:19 TD   central, total");
    EXPECT_EQ(Line(h, 6), " Max eclipse: 2  Oct  2024   18:47 TD   central, annular");
    EXPECT_EQ(Line(h, 7), "");
    EXPECT_EQ(Line(h, 8), "Lunar Eclipses:");
    EXPECT_EQ(Line(h, 9), " Max eclipse: 25 Mar  2024   07:14 TD   penumbral, mag 0.949");
    EXPECT_EQ(Line(h, 10), " Max eclipse: 18 Sep  2024   02:46 TD   umbral, mag 0.078");
    EXPECT_EQ(Line(h, 11), "");
    // The date in yellow, the rest in white.
    EXPECT_EQ(Foreground(h, 2, 5), White);
    EXPECT_EQ(Foreground(h, 16, 5), Yellow);
    EXPECT_EQ(Foreground(h, 31, 5), White);
    EXPECT_EQ(h.screen.At(31, 5).attr >> 4, Black);

    EXPECT_EQ(Text(h, 22, 38, 10), "Data from ");
    EXPECT_EQ(Text(h, 22, 48, static_cast<int>(h.p.shell.ScreenCreditLine.size())), h.p.shell.ScreenCreditLine);
    EXPECT_EQ(Text(h, 23, 2, 77), std::string(77, kRule));
    EXPECT_EQ(Text(h, 24, 2, 35), "ENTER:Another year  SPACE:Main Menu");
    EXPECT_EQ(Foreground(h, 2, 24), Green);
    EXPECT_EQ(Foreground(h, 23, 24), Red);
}

// The total lunar eclipse of 3 March 2026 keeps its magnitude and says it is
// total; the partial one of August does not.
TEST(EclipsesScreen, TotalLunarEclipseSaysTotal) {
    HeadlessProgram h;
    ShowYear(h, "2026\r");
    EXPECT_EQ(Line(h, 9), " Max eclipse: 3  Mar  2026   11:35 TD   umbral, mag 1.149, total");
    EXPECT_EQ(Line(h, 10), " Max eclipse: 28 Aug  2026   04:14 TD   umbral, mag 0.925");
}

// Every line stays inside the frame (columns 1 and 79 of the 80), also in the
// years with the most eclipses and with the longest kind texts.
TEST(EclipsesScreen, EveryLineFitsInsideTheFrame) {
    struct Case {
        const char* year;
        int solar, lunar;
    } cases[] = {{"1805\r", 5, 2}, {"1879\r", 2, 5}, {"1973\r", 3, 4}, {"2018\r", 3, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.year);
        HeadlessProgram h;
        ShowYear(h, c.year);
        const int lunarHeading = 5 + c.solar + 1;
        EXPECT_EQ(Line(h, lunarHeading), "Lunar Eclipses:");
        for (int row = 5; row < 5 + c.solar; ++row) EXPECT_EQ(Text(h, row, 2, 14), " Max eclipse: ");
        for (int row = lunarHeading + 1; row <= lunarHeading + c.lunar; ++row)
            EXPECT_EQ(Text(h, row, 2, 14), " Max eclipse: ");
        EXPECT_EQ(Line(h, lunarHeading + c.lunar + 1), "");
        for (int row = 1; row <= 25; ++row) {
            SCOPED_TRACE(row);
            EXPECT_EQ(h.screen.RowText(row)[0], kFrame);
            EXPECT_EQ(h.screen.RowText(row)[78], kFrame);
            EXPECT_EQ(h.screen.RowText(row)[79], ' ');
        }
    }
}

TEST(EclipsesScreen, EnterAsksForAnotherYear) {
    HeadlessProgram h;
    h.keys.Type("2024\r\r1999\rx");
    h.keys.PressExtended(Key::Down);
    h.keys.Type(" ");
    ShowEclipsesOfYear(h.p);
    EXPECT_EQ(h.keys.Remaining(), 0u);
    EXPECT_EQ(h.p.time.CurrentDateTime.year, 1999);
    EXPECT_EQ(h.p.shell.AbortFlag, 0);
    for (int row = 1; row <= 25; ++row) EXPECT_EQ(h.Row(row), "") << "row " << row;
}

TEST(EclipsesScreen, SecondListReplacesTheFirst) {
    HeadlessProgram h;
    ShowYear(h, "2024\r\r2017\r");
    EXPECT_EQ(Line(h, 2), "Year: 2017");
    EXPECT_EQ(Line(h, 6), " Max eclipse: 21 Aug  2017   18:27 TD   central, total");
}

// ESC at the question returns at once, as every other prompt does: no list,
// the year unchanged, AbortFlag left for the main menu. The same at the
// question that ENTER on a list brings back.
TEST(EclipsesScreen, EscapeAtTheYearReturns) {
    const auto keys = [](ScriptedKeyboard& k) { k.Type("19"); k.Press(Key::Escape); };
    const auto listThenAgain = [](ScriptedKeyboard& k) { k.Type("2024\r\r19"); k.Press(Key::Escape); };
    struct Case {
        const char* what;
        std::function<void(ScriptedKeyboard&)> keys;
        int year;
    } cases[] = {{"first question", keys, 2023}, {"after a list", listThenAgain, 2024}};
    for (const Case& c : cases) {
        HeadlessProgram h;
        h.p.time.CurrentDateTime.year = 2023;
        c.keys(h.keys);
        ShowEclipsesOfYear(h.p);
        EXPECT_EQ(h.keys.Remaining(), 0u) << c.what;
        EXPECT_EQ(h.p.shell.AbortFlag, 1) << c.what;
        EXPECT_EQ(h.p.time.CurrentDateTime.year, c.year) << c.what;
        for (int row = 1; row <= 25; ++row) EXPECT_EQ(h.Row(row), "") << c.what << " row " << row;
    }
}

TEST(EclipsesScreen, YearOutsideTheRangeIsAskedAgain) {
    HeadlessProgram h;
    ShowYear(h, "2101\r499\r2100\r");
    EXPECT_EQ(Line(h, 2), "Year: 2100");
    EXPECT_EQ(h.p.time.CurrentDateTime.year, 2100);
}

}  // namespace
}  // namespace hilalix::test
