/*
 * Checks the glossary that is laid over a summary page: its text and layout, and that leaving it
 * puts the covered page back. Scripted keys drive the screen. A script with a closing key lets the
 * call return, so the screen before and after can be compared, while an empty script stops it with
 * an exception and leaves the glossary standing for the layout tests to read.
 */
#include "summary/ui/information_screen.hpp"

#include <gtest/gtest.h>

#include <string>

#include "platform/text_screen.hpp"
#include "support/test_program.hpp"

namespace hilalix {
namespace {

using test::HeadlessProgram;

// A screen full of different characters and colours, with a window and the
// cursor somewhere in the middle, as a summary page leaves it.
void FillScreen(TextScreen& s) {
    // GotoXY counts from the window's corner, so the full window must be set before rows 1 to
    // kRows can be addressed as screen rows.
    s.FullWindow();
    for (int row = 1; row <= TextScreen::kRows; ++row) {
        s.GotoXY(1, row);
        s.TextColor(row % 16);
        s.TextBackground((row * 3) % 8);
        std::string text;
        // Each row starts seven letters further on than the one above (row 1 with I, row 2 with
        // P), so text restored a row or column off would not match. The text stops one column
        // short of the right edge, away from the corner where a text screen may wrap or scroll.
        for (int col = 1; col < TextScreen::kColumns; ++col) text += char('A' + (row * 7 + col) % 26);
        s.Write(text);
    }
    s.Window(2, 14, 79, 25);
    s.GotoXY(17, 11);
    s.TextColor(14);
}

// Compares the cells and the cursor only; the window limits and the current text colour take no
// part.
bool SameScreen(const TextScreen::Snapshot& a, const TextScreen::Snapshot& b) {
    return a.cells == b.cells && a.cursorX == b.cursorX && a.cursorY == b.cursorY;
}

TEST(InformationScreen, RestoresEveryCellAndTheCursor) {
    for (int page = 1; page <= 4; ++page) {
        HeadlessProgram h;
        FillScreen(h.screen);
        const TextScreen::Snapshot before = h.screen.Save();
        h.p.summary.page = static_cast<std::uint8_t>(page);
        // These three keys must be read and passed over; the space after them ends the wait, so
        // none may remain in the script.
        h.keys.Type("xH\r");  // ignored while the glossary is shown
        h.keys.Press(' ');
        ShowInformationScreen(h.p);
        EXPECT_TRUE(SameScreen(before, h.screen.Save())) << "page " << page;
        EXPECT_EQ(h.keys.Remaining(), 0u);
        EXPECT_EQ(h.p.shell.AbortFlag, 0);
    }
}

TEST(InformationScreen, SavedScreenComesBackAfterBeingOverwritten) {
    HeadlessProgram h;
    FillScreen(h.screen);
    const TextScreen::Snapshot before = h.screen.Save();
    const SavedTextScreen saved = SaveTextScreen(h.p);
    h.screen.FullWindow();
    h.screen.TextBackground(4);
    h.screen.ClrScr();
    h.screen.GotoXY(30, 20);
    h.screen.Write("covered");
    // Guards the test itself: if nothing had been covered, a restore that did nothing would pass.
    ASSERT_FALSE(SameScreen(before, h.screen.Save()));
    RestoreTextScreen(h.p, saved);
    EXPECT_TRUE(SameScreen(before, h.screen.Save()));
    EXPECT_EQ(h.screen.CursorColumn(), 18);  // window column 17 of a window starting at column 2
    // Row 11 of a window starting at row 14 is screen row 14 + 11 - 1 = 24.
    EXPECT_EQ(h.screen.CursorRow(), 24);
}

TEST(InformationScreen, EscapeAlsoReturnsAndSetsTheAbortFlag) {
    HeadlessProgram h;
    FillScreen(h.screen);
    const TextScreen::Snapshot before = h.screen.Save();
    h.keys.Press(27);
    ShowInformationScreen(h.p);
    EXPECT_TRUE(SameScreen(before, h.screen.Save()));
    // SPACE leaves this flag at 0, so it is what tells the caller which of the two keys closed the
    // glossary.
    EXPECT_EQ(h.p.shell.AbortFlag, 1);
}

// The glossary as it stands while waiting for SPACE (the empty key script
// stops the wait there).
HeadlessProgram* ShowGlossaryOfPage(HeadlessProgram& h, int page) {
    FillScreen(h.screen);
    h.p.summary.page = static_cast<std::uint8_t>(page);
    // The exception leaves the call before the old screen is put back, which is why the glossary
    // can still be read afterwards.
    EXPECT_THROW(ShowInformationScreen(h.p), ScriptExhausted);
    return &h;
}

TEST(InformationScreen, VariantsForTheHijriPageAndTheMoonPages) {
    const char* moonTerms[] = {"Phase:", "Mag:", "Width:", "Semi-Diam:", "Distance:"};
    const char* hijriTerms[] = {"Hijri Day:", "Islamic Lunation no:", "Astronomical Lunation no:",
                                "sunset on 15 July 622"};
    for (int page = 1; page <= 4; ++page) {
        HeadlessProgram h;
        ShowGlossaryOfPage(h, page);
        const bool hijri = page == 4;
        // Comparing with the page kind checks both ways: the Moon terms must be present on pages 1
        // to 3 and absent from page 4, and the Hijri terms the reverse.
        for (const char* t : moonTerms) EXPECT_EQ(h.ScreenContains(t), !hijri) << t << " page " << page;
        for (const char* t : hijriTerms) EXPECT_EQ(h.ScreenContains(t), hijri) << t << " page " << page;
        EXPECT_EQ(h.Row(24).substr(24, 28), "Press SPACE BAR to return...");
        EXPECT_NE(h.Row(2).find("INFORMATION"), std::string::npos);
    }
}

TEST(InformationScreen, LayoutOfTheMoonPageVariant) {
    HeadlessProgram h;
    ShowGlossaryOfPage(h, 1);
    const TextScreen& s = h.screen;
    // Frame of character 176 round the whole screen.
    for (int col = 1; col <= 78; ++col) {
        EXPECT_EQ(s.At(col, 1).ch, 176);
        EXPECT_EQ(s.At(col, 25).ch, 176);
    }
    for (int row = 1; row <= 25; ++row) {
        EXPECT_EQ(s.At(1, row).ch, 176);
        EXPECT_EQ(s.At(79, row).ch, 176);
    }
    // Window columns are screen columns - 1, and Row() counts from 0: a term at
    // window column 2 starts at index 2.
    // Title bar: light red over screen columns 2..78, yellow title.
    EXPECT_EQ(s.At(2, 2).attr, 0xC0 | 14);
    // The high four bits of an attribute are the background and the low four the text: 12, light
    // red, and 14, yellow, make 0xCE.
    EXPECT_EQ(s.At(78, 2).attr, 0xC0 | 14);
    EXPECT_EQ(h.Row(2).substr(32, 11), "INFORMATION");
    // Terms white, definitions yellow, on black.
    EXPECT_EQ(h.Row(3).substr(2, 4), "Alt:");
    EXPECT_EQ(s.At(3, 3).attr, 0x0F);
    EXPECT_EQ(h.Row(3).substr(7, 19), "Altitude in degrees");
    EXPECT_EQ(s.At(8, 3).attr, 0x0E);
    EXPECT_EQ(h.Row(3).substr(32, 4), "Azi:");
    EXPECT_EQ(h.Row(14).substr(2, 6), "Phase:");
    EXPECT_EQ(h.Row(17).substr(12, 33), " Semi-diameter of moon in degrees");
    EXPECT_EQ(h.Row(19).substr(2, 10), "Best time:");
    EXPECT_EQ(h.Row(19).substr(32, 8), "Mag Dec:");
    EXPECT_EQ(h.Row(22).substr(42, 3), "TD:");
    EXPECT_EQ(h.Row(22).substr(46, 26), "Terrestrial Dynamical Time");
    // The rule fills indices 1 to 77, which are screen columns 2 to 78, just inside the frame at
    // columns 1 and 79.
    EXPECT_EQ(h.Row(23).substr(1, 77), std::string(77, char(196)));
    EXPECT_EQ(s.At(25, 24).attr & 0x0F, 12);
}

// The last term row and the rule below it move up together, from rows 22 and 23 to 21 and 22. Row
// 23 must then be blank inside the frame.
TEST(InformationScreen, HijriVariantEndsOneRowHigher) {
    HeadlessProgram h;
    ShowGlossaryOfPage(h, 4);
    EXPECT_EQ(h.Row(14).substr(2, 10), "Hijri Day:");
    EXPECT_EQ(h.Row(16).substr(23, 21), "sunset on 15 July 622");
    EXPECT_EQ(h.Row(21).substr(42, 3), "TD:");
    EXPECT_EQ(h.Row(22).substr(1, 77), std::string(77, char(196)));
    EXPECT_EQ(h.Row(23).substr(1, 77), std::string(77, ' '));
}

}  // namespace
}  // namespace hilalix
