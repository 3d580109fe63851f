#include "tui/program_console.hpp"
#include "tui/toolkit.hpp"

#include <gtest/gtest.h>

#include "platform/colors.hpp"
#include "support/test_program.hpp"

namespace hilalix {
namespace {

using test::HeadlessProgram;

std::string Cells(const TextScreen& s, int column, int row, int count) {
    return s.RowText(row).substr(static_cast<std::size_t>(column - 1), static_cast<std::size_t>(count));
}

int Background(const TextScreen& s, int column, int row) { return s.At(column, row).attr >> 4; }

bool WarningShown(const HeadlessProgram& h) { return h.Row(2).find("WARNING !") != std::string::npos; }

TEST(ReadInteger, Entries) {
    struct Case {
        const char* name;
        int min, max, def, maxChars;
        std::string keys;
        int expected;
        std::string field;  // what the entry field shows afterwards
    };
    const Case cases[] = {
        {"enter takes the default", 1, 12, 3, 2, "\r", 3, "3 "},
        {"typed value", 1, 12, 3, 2, "7\r", 7, "7 "},
        {"maxChars keeps two digits", 1, 12, 3, 2, "123\r", 12, "12 "},
        {"negative with four characters", -90, 90, 0, 4, "-90\r", -90, "-90 "},
        {"negative with two characters", -90, 90, 0, 2, "-90\r", -9, "-9 "},
        {"backspace erases", 1, 12, 3, 2, "15\b2\r", 12, "12 "},
        {"backspace on empty field", 1, 12, 3, 2, "\b\b4\r", 4, "4 "},
        {"out of range, then valid", 1, 12, 3, 2, "13\r5\r", 5, "5 "},
        {"lone minus is unparsable", 1, 12, 3, 2, "-\r6\r", 6, "6 "},
        {"minus inside is unparsable", -99, 99, 0, 3, "1-2\r8\r", 8, "8 "},
        {"default above max is not taken", 1, 5, 9, 1, "\r4\r", 4, "4 "},
        {"at most four characters held", 0, 9999, 0, 6, "12345\r", 1234, "1234 "},
        {"letters ignored", 500, 2000, 1010, 4, "1a0x00\r", 1000, "1000 "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessProgram h;
        h.screen.GotoXY(10, 12);
        h.keys.Type(c.keys);
        EXPECT_EQ(ReadInteger(ConsoleOf(h.p), c.min, c.max, c.def, c.maxChars), c.expected);
        EXPECT_EQ(Cells(h.screen, 10, 12, static_cast<int>(c.field.size())), c.field);
        EXPECT_FALSE(WarningShown(h));  // a valid entry clears the warning box
        EXPECT_EQ(h.p.shell.AbortFlag, 0);
        EXPECT_EQ(h.keys.Remaining(), 0u);
    }
}

TEST(ReadInteger, OutOfRangeShowsWarningAndBlanksField) {
    HeadlessProgram h;
    h.screen.GotoXY(10, 12);
    h.keys.Type("13\r");
    EXPECT_THROW(ReadInteger(ConsoleOf(h.p), 1, 12, 3, 2), ScriptExhausted);  // still waiting for a valid entry
    EXPECT_EQ(h.Row(2).substr(1, 30), "                     WARNING !");
    EXPECT_EQ(h.Row(3).substr(1, 45), "       Number is outside the range, try again");
    EXPECT_EQ(Background(h.screen, 5, 2), LightRed);
    EXPECT_EQ(Cells(h.screen, 10, 12, 18), std::string(18, ' '));
    EXPECT_EQ(h.screen.CursorColumn(), 10);
    EXPECT_EQ(h.screen.CursorRow(), 12);
    EXPECT_EQ(h.screen.TextAttr() >> 4, Blue);
}

TEST(ReadInteger, UnparsableShowsNoWarning) {
    HeadlessProgram h;
    h.screen.GotoXY(10, 12);
    h.keys.Type("-\r");
    EXPECT_THROW(ReadInteger(ConsoleOf(h.p), 1, 12, 3, 2), ScriptExhausted);
    EXPECT_FALSE(WarningShown(h));
}

TEST(ReadInteger, EscapeReturnsDefaultAndSetsAbort) {
    HeadlessProgram h;
    h.keys.Type("4");
    h.keys.Press(27);
    EXPECT_EQ(ReadInteger(ConsoleOf(h.p), 1, 12, 3, 2), 3);
    EXPECT_EQ(h.p.shell.AbortFlag, 1);
}

TEST(ReadInteger, ExtendedKeysIgnoredWhole) {
    HeadlessProgram h;
    h.keys.PressExtended(49);  // a scan code that is also the character '1'
    h.keys.Type("2\r");
    EXPECT_EQ(ReadInteger(ConsoleOf(h.p), 0, 99, 0, 2), 2);
}

TEST(ReadReal, Entries) {
    struct Case {
        std::string keys;
        long double expected;
        std::string field;
    };
    const Case cases[] = {
        {"\r", 10.0L, " 1.00000000000000E+0001"},
        {"12.5\r", 12.5L, "12.5 "},
        {"0.001\r", 0.001L, "0.001 "},
        {"26\r1.2.3\r2\r", 2.0L, "2 "},  // out of range, unparsable, then good
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        HeadlessProgram h;
        h.screen.GotoXY(5, 10);
        h.keys.Type(c.keys);
        EXPECT_EQ(ReadReal(ConsoleOf(h.p), 0.001L, 25, 10, 10), c.expected);
        EXPECT_EQ(Cells(h.screen, 5, 10, static_cast<int>(c.field.size())), c.field);
    }
}

TEST(ReadYesNo, Answers) {
    struct Case {
        int enterMeans;
        std::string keys;
        char expected;
        int abort;
    };
    const Case cases[] = {
        {0, "\r", 'N', 0}, {1, "\r", 'Y', 0}, {2, "\ry", 'Y', 0}, {2, "q\rn", 'N', 0},
        {1, "\x1b", 0, 1},  {2, "\x1b", 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        HeadlessProgram h;
        h.keys.Type(c.keys);
        EXPECT_EQ(ReadYesNo(ConsoleOf(h.p), c.enterMeans), c.expected);
        EXPECT_EQ(h.p.shell.AbortFlag, c.abort);
        EXPECT_EQ(h.keys.Remaining(), 0u);
        EXPECT_EQ(h.Row(1), c.abort ? "" : std::string(1, c.expected));
    }
}

TEST(ReadYesNo, EnterNotAcceptedWaits) {
    HeadlessProgram h;
    h.keys.Type("\r\r");
    EXPECT_THROW(ReadYesNo(ConsoleOf(h.p), 2), ScriptExhausted);
}

TEST(ReadChoice, Answers) {
    struct Case {
        char l1, l2, current;
        std::string keys;
        char expected;
        int abort;
    };
    const Case cases[] = {
        {'C', 'B', 'C', "\r", 'C', 0},  {'C', 'B', 'C', "xb", 'B', 0}, {'T', 'G', 'X', "\rg", 'G', 0},
        {'E', 'H', 'X', "\x1b", 'X', 1}, {'A', 'G', 'a', "\r", 'A', 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        HeadlessProgram h;
        h.keys.Type(c.keys);
        EXPECT_EQ(ReadChoice(ConsoleOf(h.p), c.l1, c.l2, c.current), c.expected);
        EXPECT_EQ(h.p.shell.AbortFlag, c.abort);
        EXPECT_EQ(h.keys.Remaining(), 0u);
    }
}

TEST(ReadName, Entries) {
    struct Case {
        const char* name;
        std::string prefix;
        int maxLen;
        std::string keys;
        std::string expected;
        bool warned;
    };
    const Case cases[] = {
        {"plain", "", 15, "MAKKAH\r", "MAKKAH", false},
        {"single inner blank", "", 15, "New York\r", "New York", false},
        {"digits ignored", "", 15, "AB1C2\r", "ABC", false},
        {"maxLen", "", 3, "ABCDE\r", "ABC", false},
        {"backspace", "", 15, "ABX\bC\r", "ABC", false},
        {"empty", "", 15, "\r", "", false},
        {"leading blank, then again", "", 15, " A\rA\r", "A", true},
        {"trailing blank, then again", "", 15, "AB \rAB\r", "AB", true},
        {"double blank, then again", "", 15, "A  B\rA B\r", "A B", true},
        {"prefix counts", "M", 15, "AKKAH\r", "MAKKAH", false},
        {"prefix counts towards maxLen", "M", 3, "AKKAH\r", "MAK", false},
        {"prefix, unacceptable gives empty", "M", 15, "  \r", "", true},
        {"prefix erased", "M", 15, "\b\r", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessProgram h;
        h.screen.GotoXY(10, 12);
        h.screen.Write(c.prefix);
        h.keys.Type(c.keys);
        EXPECT_EQ(ReadName(ConsoleOf(h.p), c.prefix, c.maxLen), c.expected);
        EXPECT_EQ(h.keys.Remaining(), 0u);
        EXPECT_EQ(h.p.shell.AbortFlag, 0);
        // The box stays after a rejected name with a prefix; otherwise a good name clears it.
        const bool boxLeft = c.warned && !c.prefix.empty();
        EXPECT_EQ(WarningShown(h), boxLeft);
        if (boxLeft) {
            EXPECT_NE(h.Row(3).find("This input is unacceptable, try again"), std::string::npos);
        }
    }
}

TEST(ReadName, WarningBlanksTypedText) {
    HeadlessProgram h;
    h.screen.GotoXY(10, 12);
    h.keys.Type("AB \r");
    EXPECT_THROW(ReadName(ConsoleOf(h.p), "", 15), ScriptExhausted);
    EXPECT_TRUE(WarningShown(h));
    EXPECT_EQ(Cells(h.screen, 10, 12, 3), "   ");
    EXPECT_EQ(h.screen.CursorColumn(), 10);
}

TEST(ReadName, EscapeAborts) {
    HeadlessProgram h;
    h.keys.Type("AB\x1b");
    EXPECT_EQ(ReadName(ConsoleOf(h.p), "", 15), "");
    EXPECT_EQ(h.p.shell.AbortFlag, 1);
}

TEST(WaitSpaceOrEsc, Keys) {
    struct Case {
        std::string keys;
        int abort;
    };
    for (const Case& c : {Case{"ab\r ", 0}, Case{"a\x1b", 1}}) {
        HeadlessProgram h;
        h.keys.Type(c.keys);
        WaitSpaceOrEsc(ConsoleOf(h.p));
        EXPECT_EQ(h.p.shell.AbortFlag, c.abort);
        EXPECT_EQ(h.keys.Remaining(), 0u);
    }
}

TEST(DrawFrameBox, StylesAndMonitor) {
    struct Case {
        char style;
        char monitor;
        int background;
    };
    const Case cases[] = {
        {'c', 'C', Cyan}, {'m', 'C', Magenta}, {'r', 'C', LightRed}, {'g', 'C', Green}, {'b', 'C', Blue},
        {'c', 'B', Black}, {'m', 'B', Black},  {'r', 'B', Black},    {'g', 'B', Black}, {'b', 'B', Black},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(1, c.style) + c.monitor);
        HeadlessProgram h;
        h.p.settings.monitorType = c.monitor;
        h.screen.TextBackground(Blue);  // 'b' keeps the current background
        h.screen.Window(30, 5, 40, 8);  // any window before: the box ends full-screen
        DrawFrameBox(ConsoleOf(h.p), 20, 3, 42, 4, c.style);
        const auto frame = static_cast<std::uint8_t>(176);
        for (auto [x, y] : {std::pair{20, 3}, {62, 3}, {20, 7}, {62, 7}, {40, 3}, {40, 7}, {20, 5}, {62, 5}})
            EXPECT_EQ(h.screen.At(x, y).ch, frame) << x << "," << y;
        EXPECT_EQ(h.screen.At(21, 4).ch, ' ');
        EXPECT_EQ(Background(h.screen, 21, 4), c.background);
        EXPECT_EQ(Background(h.screen, 62, 7), c.background);
        EXPECT_EQ(h.screen.At(63, 5).ch, ' ');      // nothing right of the frame
        EXPECT_EQ(Background(h.screen, 63, 5), 0);  // untouched
        EXPECT_EQ(h.screen.At(40, 8).ch, ' ');      // nor below it
        EXPECT_EQ(h.screen.WindowLeft(), 1);
        EXPECT_EQ(h.screen.WindowBottom(), 25);
    }
}

TEST(ClearHelpers, ClearBlockAndClearToScreenEnd) {
    HeadlessProgram h;
    for (int r = 1; r <= 25; ++r) {
        h.screen.GotoXY(1, r);
        h.screen.Write(std::string(79, 'x'));
    }
    h.screen.Window(11, 11, 30, 20);
    ClearBlock(*h.p.dev.screen, 4, 53);  // wider than the window: stops at its edge
    EXPECT_EQ(Cells(h.screen, 10, 11, 22), "x" + std::string(20, ' ') + "x");
    EXPECT_EQ(Cells(h.screen, 10, 15, 3), "xxx");
    h.screen.GotoXY(5, 6);
    ClearToScreenEnd(*h.p.dev.screen);
    EXPECT_EQ(Cells(h.screen, 11, 16, 20), "xxxx" + std::string(16, ' '));
    EXPECT_EQ(Cells(h.screen, 11, 20, 20), std::string(20, ' '));
    EXPECT_EQ(Cells(h.screen, 31, 20, 2), "xx");
    EXPECT_EQ(h.screen.WhereX(), 5);
    EXPECT_EQ(h.screen.WhereY(), 6);
}

TEST(TextHelpers, UpperCaseAndSqueeze) {
    EXPECT_EQ(UpperCaseText("Makkah al-Mukarrama 2"), "MAKKAH AL-MUKARRAMA 2");
    struct Case {
        std::string in, out;
    };
    for (const Case& c : {Case{"  NEW   YORK  ", "NEW YORK "}, Case{" A", "A"}, Case{"A B", "A B"}, Case{"", ""}})
        EXPECT_EQ(SqueezeSpaces(c.in), c.out) << c.in;
}

TEST(MenuItemBar, Colours) {
    struct Case {
        char monitor;
        int highlight, item, fg, bg;
    };
    const Case cases[] = {{'C', 2, 2, White, Blue}, {'C', 2, 3, Yellow, Black},
                          {'B', 2, 2, Black, White}, {'B', 2, 3, Yellow, Black}};
    for (const auto& c : cases) {
        HeadlessProgram h;
        h.p.settings.monitorType = c.monitor;
        MenuItemBar(ConsoleOf(h.p), c.highlight, c.item, 3);
        EXPECT_EQ(h.screen.WhereX(), 4);
        EXPECT_EQ(h.screen.At(1, 1).attr, (c.bg << 4) | c.fg);
    }
}

}  // namespace
}  // namespace hilalix
