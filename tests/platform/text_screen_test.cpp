#include "platform/text_screen.hpp"

#include <gtest/gtest.h>

namespace hilalix {
namespace {

struct Bounds {
    int l, t, r, b;
    friend bool operator==(const Bounds&, const Bounds&) = default;
};

Bounds WindowOf(const TextScreen& s) { return {s.WindowLeft(), s.WindowTop(), s.WindowRight(), s.WindowBottom()}; }

TEST(TextScreenWindow, BadRequestsKeepThePreviousWindow) {
    const Bounds bad[] = {{10, 5, 5, 8},  {5, 10, 8, 5},  {0, 1, 10, 10}, {1, 0, 10, 10},
                          {1, 1, 81, 25}, {1, 1, 80, 26}, {81, 1, 81, 2}};
    for (const auto& w : bad) {
        TextScreen s;
        s.Window(3, 4, 20, 10);
        s.Window(w.l, w.t, w.r, w.b);
        EXPECT_EQ(WindowOf(s), (Bounds{3, 4, 20, 10})) << w.l << "," << w.t << "-" << w.r << "," << w.b;
    }
    TextScreen s;
    s.Window(80, 25, 80, 25);  // a single cell is a valid window
    EXPECT_EQ(WindowOf(s), (Bounds{80, 25, 80, 25}));
}

TEST(TextScreenWindow, GotoXYOutsideWindowIgnored) {
    TextScreen s;
    s.Window(10, 5, 19, 8);
    s.GotoXY(3, 2);
    for (auto [x, y] : {std::pair{0, 1}, {1, 0}, {11, 1}, {1, 5}}) {
        s.GotoXY(x, y);
        EXPECT_EQ(s.WhereX(), 3);
        EXPECT_EQ(s.WhereY(), 2);
    }
    s.GotoXY(10, 4);
    EXPECT_EQ(s.CursorColumn(), 19);
    EXPECT_EQ(s.CursorRow(), 8);
}

TEST(TextScreenWindow, WritingWrapsAndScrollsInsideTheWindow) {
    TextScreen s;
    s.GotoXY(1, 1);
    s.Write("outside");
    s.Window(10, 5, 14, 6);  // 5 x 2
    s.TextBackground(1);
    s.ClrScr();
    s.Write("abcdefghijklm");  // wraps twice: the window scrolls once
    EXPECT_EQ(s.RowText(5).substr(9, 5), "fghij");
    EXPECT_EQ(s.RowText(6).substr(9, 5), "klm  ");
    EXPECT_EQ(s.RowText(7).substr(9, 5), "     ");
    EXPECT_EQ(s.RowText(1).substr(0, 7), "outside");
    EXPECT_EQ(s.At(15, 5).attr, 0x07);  // the cell right of the window is untouched
    EXPECT_EQ(s.At(12, 6).attr, 0x17);
    EXPECT_EQ(s.WhereX(), 4);
    EXPECT_EQ(s.WhereY(), 2);
}

TEST(TextScreenWindow, ClrEolStopsAtWindowEdge) {
    TextScreen s;
    s.Write(std::string(30, 'x'));
    s.Window(5, 1, 10, 3);
    s.GotoXY(2, 1);
    s.ClrEol();
    EXPECT_EQ(s.RowText(1).substr(0, 12), "xxxxx     xx");
}

// CR, LF and BS move only inside the window (LF keeps the column, BS stops
// at the left edge); InsLine and DelLine shift only the window's rows.
TEST(TextScreenWindow, ControlCharactersAndLineEditingStayInsideTheWindow) {
    TextScreen s;
    for (int row = 1; row <= 6; ++row) {
        s.GotoXY(1, row);
        s.Write("0123456789");
    }
    s.Window(3, 2, 8, 5);  // 6 x 4
    s.GotoXY(3, 2);
    s.Write("\b\b\bX\nY\rZ");
    EXPECT_EQ(s.RowText(3).substr(0, 10), "01X3456789");
    EXPECT_EQ(s.RowText(4).substr(0, 10), "01ZY456789");
    EXPECT_EQ(s.WhereX(), 2);
    EXPECT_EQ(s.WhereY(), 3);

    s.GotoXY(4, 2);
    s.InsLine();
    EXPECT_EQ(s.RowText(3).substr(0, 10), "01      89");
    EXPECT_EQ(s.RowText(4).substr(0, 10), "01X3456789");
    EXPECT_EQ(s.RowText(5).substr(0, 10), "01ZY456789");  // the window's last row fell out
    EXPECT_EQ(s.RowText(6).substr(0, 10), "0123456789");  // below the window: untouched

    s.GotoXY(1, 1);
    s.DelLine();
    EXPECT_EQ(s.RowText(1).substr(0, 10), "0123456789");
    EXPECT_EQ(s.RowText(2).substr(0, 10), "01      89");
    EXPECT_EQ(s.RowText(4).substr(0, 10), "01ZY456789");
    EXPECT_EQ(s.RowText(5).substr(0, 10), "01      89");  // a blank row comes in at the bottom
}

}  // namespace
}  // namespace hilalix
