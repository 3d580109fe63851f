#include "time/ui/writers.hpp"

#include <gtest/gtest.h>

#include <string>

#include "platform/colors.hpp"
#include "platform/graphics.hpp"
#include "platform/printer_memory.hpp"
#include "support/test_program.hpp"
#include "time/sidereal.hpp"
#include "time/ui/sidereal_message.hpp"

namespace hilalix {
namespace {

constexpr int kRow = 5, kStart = 20;

struct WriterTest : ::testing::Test {
    test::HeadlessProgram h;
    void SetUp() override {
        h.screen.GotoXY(kStart, kRow);
        h.screen.TextColor(LightGray);
    }
    // The row from a column on, trailing blanks removed.
    std::string From(int column) const { return h.Row(kRow).substr(column - 1); }
    int Colour(int column) const { return h.screen.At(column, kRow).attr & 0x0F; }
};

TEST_F(WriterTest, SexagesimalText) {
    struct Case { long double v; char l1, l2, l3; int first; const char* text; };
    const Case cases[] = {
        {23.999999L, 'h', 'm', 's', 20, "24h  00m 00s"},   // seconds and minutes both carry
        {-1.5L, 'h', 'm', 's', 19, "-1h   30m 00s"},       // the minus sign before the start column
        {-0.0001L, 'h', 'm', 's', 19, "-0h   00m 00s"},    // rounds to zero, keeps its sign
        {12.5L, 'd', 'm', 's', 20, "12d  30m 00s"},
        {5.25L, 'h', 'm', 's', 20, "5h   15m 00s"},
        {1 + 59 / 60.0L + 59.9995L / 3600, 'h', 'm', 's', 20, "2h   00m 00s"},  // 59.9995 s rounds up
        {0.0025L, 'h', 'm', 's', 20, "0h   00m 09s"},
    };
    for (const Case& c : cases) {
        SetUp();
        h.screen.ClrScr();
        h.screen.GotoXY(kStart, kRow);
        WriteSexagesimal(h.p, c.v, c.l1, c.l2, c.l3, 'T');
        EXPECT_EQ(From(c.first), c.text) << static_cast<double>(c.v);
        EXPECT_EQ(Colour(kStart + 5), Yellow);
        EXPECT_EQ(h.screen.TextAttr() & 0x0F, White);
    }
    h.screen.ClrScr();
    WriteSexagesimal(h.p, 1, 'h', 'm', 's', 'X');  // unknown mode: nothing
    EXPECT_EQ(h.Row(1), "");
}

TEST_F(WriterTest, DaysHoursMinutesText) {
    struct Case { long double v; int first; const char* text; };
    const Case cases[] = {
        {1.5L, 20, "1D   12H 0M"}, {0.99999L, 20, "1D   0H  0M"}, {-0.25L, 19, "-0D   6H  0M"},
        {-2.75L, 19, "-2D   18H 0M"}, {29.53059L, 20, "29D  12H 44M"},
    };
    for (const Case& c : cases) {
        h.screen.ClrScr();
        h.screen.GotoXY(kStart, kRow);
        WriteDaysHoursMinutes(h.p, c.v, 'D', 'H', 'M', 'T');
        EXPECT_EQ(From(c.first), c.text) << static_cast<double>(c.v);
        EXPECT_EQ(Colour(kStart), Yellow);
    }
}

TEST_F(WriterTest, DegreesMinutesText) {
    struct Case { long double v; char pos, neg; const char* text; };
    const Case cases[] = {
        {21.5L, 'N', 'S', "21:30N"},    {-0.25L, 'N', 'S', "0:15S"},  {0, 'N', 'S', "0:00"},
        {10.9999L, 'N', 'S', "11:00N"}, {-21.99999L, 'N', 'S', "22:00S"}, {-0.001L, 'E', 'W', "0:00"},
        {13.5L, ' ', ' ', "13:30"},     {-179.5L, 'E', 'W', "179:30W"},
    };
    for (const Case& c : cases) {
        h.screen.ClrScr();
        h.screen.GotoXY(kStart, kRow);
        h.screen.TextColor(LightGray);
        WriteDegreesMinutes(h.p, c.v, c.pos, c.neg, 'T');
        EXPECT_EQ(From(kStart), c.text) << static_cast<double>(c.v);
        EXPECT_EQ(Colour(kStart), LightGray);  // no colour change
    }
}

TEST_F(WriterTest, AlignedReal) {
    struct Case { long double v; int width, decimals; const char* text; int textColumn; };
    const Case cases[] = {
        {3.14159L, 8, 3, "   3.142", 13}, {-123.4567L, 8, 3, "-123.457", 13},
        {12345678.9L, 8, 3, "12345678.900", 9}, {0.5L, 8, 1, "     0.5", 11},
        {2.5L, 4, 0, "   2", 13},  // no point: the text ends where it would stand
    };
    for (const Case& c : cases) {
        h.screen.ClrScr();
        h.screen.GotoXY(1, kRow);
        WriteAlignedReal(h.p, c.v, c.width, c.decimals, 18);
        EXPECT_EQ(h.screen.RowText(kRow).substr(c.textColumn - 1, std::string(c.text).size()), c.text);
        if (c.decimals > 0) {
            EXPECT_EQ(h.screen.At(17, kRow).ch, '.');
        }
    }
}

TEST_F(WriterTest, MonthNames) {
    struct Case { int month; const char* screen; const char* abbreviation; };
    const Case cases[] = {
        {1, "Jan ", "Jan"}, {5, "May ", "May"}, {6, "June", "Jun"}, {7, "July", "Jul"}, {12, "Dec ", "Dec"},
        {19, "July", ""},  // the screen name of a month above 12 loses 12 first
        {0, "", ""},        {25, "", ""},
    };
    for (const Case& c : cases) {
        h.screen.ClrScr();
        h.screen.GotoXY(kStart, kRow);
        WriteMonthName(h.p, static_cast<std::uint8_t>(c.month));
        EXPECT_EQ(h.screen.RowText(kRow).substr(kStart - 1, 4), (c.screen + std::string("    ")).substr(0, 4));
        EXPECT_EQ(h.screen.WhereX(), kStart + static_cast<int>(std::string(c.screen).size()));
        EXPECT_EQ(MonthAbbreviation(c.month), c.abbreviation);
    }
    MemoryPrinter printer;
    h.p.dev.printer = &printer;
    PrintMonthName(h.p, 6);
    PrintMonthName(h.p, 13);
    EXPECT_EQ(std::string(printer.bytes.begin(), printer.bytes.end()), "June");
}

TEST_F(WriterTest, DateOutputs) {
    struct Case { std::int16_t year, month, day; const char* text; const char* graphics; };
    const Case cases[] = {
        {2024, 7, 5, "5  July 2024", "     5  Jul 2024"},
        {1999, 12, 15, "15 Dec  1999", "     15 Dec 1999"},
        {-1, 2, 29, "29 Feb  -1", "     29 Feb -1"},
    };
    MemoryPrinter printer;
    h.p.dev.printer = &printer;
    for (const Case& c : cases) {
        const long double dn = DayNumberFromDate(c.year, c.month, c.day + 0.25L);
        h.screen.ClrScr();
        h.screen.GotoXY(kStart, kRow);
        const CalendarDate d = DateFromDayNumber(h.p, dn, 1, 0, 0);
        EXPECT_EQ(d.day, c.day);
        EXPECT_EQ(h.p.time.DateFraction, 0.25L);
        EXPECT_EQ(From(kStart), c.text);
        EXPECT_EQ(Colour(kStart), Yellow);
        EXPECT_EQ(h.screen.TextAttr() & 0x0F, White);

        printer.bytes.clear();
        DateFromDayNumber(h.p, dn, 2, 0, 0);
        EXPECT_EQ(std::string(printer.bytes.begin(), printer.bytes.end()), c.text);
        EXPECT_EQ(GraphicsDateText(c.day, c.month, c.year), c.graphics);

        h.screen.ClrScr();
        printer.bytes.clear();
        DateFromDayNumber(h.p, dn, 0, 0, 0);  // mode 0 only computes
        DateFromDayNumber(h.p, dn, 7, 0, 0);
        EXPECT_EQ(h.Row(kRow), "");
        EXPECT_TRUE(printer.bytes.empty());
        EXPECT_EQ(h.p.time.DateDay, c.day);
    }
}

TEST(GraphicsTexts, Builders) {
    EXPECT_EQ(SexagesimalText(-0.5L, 'h', 'm', 's'), "-0h 30m 00s");
    EXPECT_EQ(SexagesimalText(23.999999L, 'h', 'm', 's'), "24h 00m 00s");
    EXPECT_EQ(SexagesimalText(-1.5L, 'd', 'm', 's'), "-1d 30m 00s");
    EXPECT_EQ(DaysHoursMinutesText(0.99999L, 'D', 'H', 'M'), "1D 00H 00M");
    EXPECT_EQ(DaysHoursMinutesText(1.5L, 'd', 'h', 'm'), "1d 12h 00m");
    EXPECT_EQ(DaysHoursMinutesText(-0.25L, 'D', 'H', 'M'), "-0D 06H 00M");
    EXPECT_EQ(DegreesMinutesText(-21.99999L), "22:00");
    EXPECT_EQ(DegreesMinutesText(5.15L), "5:09");
    EXPECT_EQ(HemisphereLetter(0.001L, 'N', 'S'), 0);
}

// The graphics forms draw exactly their one text at (x, y), the letter of
// WriteDegreesMinutes just after its number.
TEST(GraphicsForms, DrawTheirText) {
    struct Case { const char* expected; void (*draw)(Program&); };
    const Case cases[] = {
        {"-0h 30m 00s", [](Program& p) { WriteSexagesimal(p, -0.5L, 'h', 'm', 's', 'G', 40, 30); }},
        {"1D 00H 00M", [](Program& p) { WriteDaysHoursMinutes(p, 0.99999L, 'D', 'H', 'M', 'G', 40, 30); }},
        {"21:30N", [](Program& p) { WriteDegreesMinutes(p, 21.5L, 'N', 'S', 'G', 40, 30); }},
        {"     5  Jul 2024", [](Program& p) { DateFromDayNumber(p, DayNumberFromDate(2024, 7, 5), 3, 40, 30); }},
    };
    for (const Case& c : cases) {
        test::HeadlessProgram drawn, reference;
        for (Graphics* g : {&drawn.graphics, &reference.graphics}) {
            g->InitGraph(GraphDriver::Vga, GraphMode::VgaHi);
            g->SetColor(White);
        }
        c.draw(drawn.p);
        reference.graphics.OutTextXY(40, 30, c.expected);
        EXPECT_EQ(drawn.graphics.Pixels(), reference.graphics.Pixels()) << c.expected;
        EXPECT_NE(drawn.graphics.Pixels(), test::HeadlessProgram().graphics.Pixels());
    }
}

TEST(SiderealMessage, AmbiguousConversionIsReported) {
    struct Case { long double civilMinutes; bool shown; };
    const Case cases[] = {{2, true}, {4, false}};
    for (const Case& c : cases) {
        test::HeadlessProgram h;
        h.p.CurrentPlace.zone = 30;
        h.p.CurrentPlace.longitude = 31.2L;
        h.p.time.CurrentDateTime.year = 2001;
        const long double midnight = DayNumberFromDate(2001, 3, 3);
        const SiderealResult lst = ClockToSidereal(midnight, c.civilMinutes / 60, 2, 31.2L / 15, 2001);
        h.screen.GotoXY(30, 7);
        SiderealConvertOnScreen(h.p, midnight, lst.third, 'S');
        const std::string message = "***********************  Ambiguous Conversion!  ********************";
        EXPECT_EQ(h.Row(7), c.shown ? message : "");
        if (c.shown) {
            EXPECT_EQ(h.screen.At(1, 7).attr & 0x0F, LightRed);
        }
        EXPECT_EQ(h.p.time.SiderealAmbiguous, c.shown);
        EXPECT_NEAR(static_cast<double>(h.p.time.SiderealThird * 60), static_cast<double>(c.civilMinutes), 1e-5);
    }
}

}  // namespace
}  // namespace hilalix
