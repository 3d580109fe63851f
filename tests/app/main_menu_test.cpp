// The program from start-up to exit on the headless devices.
#include "shell/ui/main_menu.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "platform/colors.hpp"
#include "support/test_program.hpp"

namespace hilalix {
namespace {

using test::HeadlessProgram;
using test::ScratchDirectory;

constexpr int kItemRow = 10;   // screen row of item 1
constexpr int kBarColumn = 18; // the bar starts at the panel's first column

std::uint8_t BarAttr(const HeadlessProgram& h, int item) { return h.screen.At(kBarColumn + 5, kItemRow + item - 1).attr; }
constexpr std::uint8_t kHighlighted = (Blue << 4) | White;
constexpr std::uint8_t kNormal = (Black << 4) | Yellow;

int HighlightedItem(const HeadlessProgram& h) {
    int found = 0;
    for (int item = 1; item <= 11; ++item)
        if (BarAttr(h, item) == kHighlighted) found = found ? -1 : item;
    return found;
}

// Runs the program with `keys` after the credits' SPACE; returns the exit
// code and the choices the menu handed on.
struct ProgramRun {
    int code = -1;
    std::vector<int> choices;
};

ProgramRun RunProgram(HeadlessProgram& h, const std::function<void(ScriptedKeyboard&)>& keys) {
    ProgramRun r;
    h.keys.Later();  // after the start-up pauses
    h.keys.Type(" ");
    keys(h.keys);
    r.code = RunMainLoop(h.p, [&r](Program&, int choice) { r.choices.push_back(choice); });
    return r;
}

TEST(MainMenu, Layout) {
    HeadlessProgram h;
    h.keys.Type("x");
    EXPECT_EQ(MainMenu(h.p), 11);
    const std::string rule(46, static_cast<char>(196));
    const std::string frame(1, static_cast<char>(176));
    struct Line {
        int row;
        std::string text;  // from column 17, the frame included
    };
    const Line lines[] = {
        {2, std::string(48, static_cast<char>(176))},
        {3, frame + "  Hilalix                        Version 6.0  " + frame},
        {6, frame + rule + frame},
        {7, frame + "               M A I N   M E N U              " + frame},
        {8, frame + rule + frame},
        {10, frame + "    1. Summary tables of Moon Data            " + frame},
        {11, frame + "    2. Moon position on Starchart (Dec vs RA) " + frame},
        {18, frame + "    9. Add/ Delete/ Change Atlas Data         " + frame},
        {19, frame + "    0. Change Options                         " + frame},
        {20, frame + "    X. Exit to DOS                            " + frame},
        {22, frame + "    Use cursor keys or 0-9 to make choice     " + frame},
        {23, std::string(48, static_cast<char>(176))},
    };
    for (const auto& l : lines) EXPECT_EQ(h.screen.RowText(l.row).substr(16, 48), l.text) << "row " << l.row;
    EXPECT_EQ(h.screen.At(20, 7).attr >> 4, Red);          // the title bar
    EXPECT_EQ(h.screen.At(5, 5).attr >> 4, Blue);          // the screen around the panel
    EXPECT_EQ(h.screen.At(65, 12).attr >> 4, Black);       // the panel's edge right of the frame
    EXPECT_EQ(h.screen.At(40, 24).attr >> 4, Black);       // and below it
    EXPECT_EQ(h.screen.At(22, 22).attr, (Black << 4) | White);  // the prompt
    EXPECT_EQ(BarAttr(h, 1), kHighlighted);
    EXPECT_EQ(BarAttr(h, 2), kNormal);
    EXPECT_EQ(h.screen.WindowBottom(), 25);  // full screen again
    EXPECT_EQ(h.screen.TextAttr() >> 4, Blue);
}

TEST(MainMenu, KeysMoveAndSelect) {
    struct Case {
        const char* name;
        std::function<void(ScriptedKeyboard&)> keys;
        int remembered;
        int choice;
    };
    const Case cases[] = {
        {"Up on item 1 wraps to X", [](auto& k) { k.PressExtended(72); k.Press(13); }, 1, 11},
        {"Down on X wraps to 1", [](auto& k) { k.PressExtended(80); k.Press(13); }, 11, 1},
        {"Left and Right move too", [](auto& k) { k.PressExtended(77); k.PressExtended(77); k.PressExtended(75); k.Press(13); }, 1, 2},
        {"0 selects the options at once", [](auto& k) { k.Type("0"); }, 1, 10},
        {"digits select at once", [](auto& k) { k.Type("7"); }, 3, 7},
        {"lower-case x exits", [](auto& k) { k.Type("x"); }, 4, 11},
        {"ESC and other keys are ignored", [](auto& k) { k.Press(27); k.Type("q-"); k.PressExtended(73); k.Type("3"); }, 1, 3},
        {"ENTER takes the remembered item", [](auto& k) { k.Press(13); }, 6, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessProgram h;
        h.p.shell.mainMenuItem = static_cast<std::int16_t>(c.remembered);
        c.keys(h.keys);
        EXPECT_EQ(MainMenu(h.p), c.choice);
        EXPECT_EQ(h.p.shell.mainMenuItem, c.choice);
        EXPECT_EQ(h.keys.Remaining(), 0u);
    }
}

TEST(MainMenu, HighlightFollowsArrows) {
    HeadlessProgram h;
    h.keys.PressExtended(72);
    EXPECT_THROW(MainMenu(h.p), ScriptExhausted);
    EXPECT_EQ(HighlightedItem(h), 11);
    h.keys.PressExtended(80);
    h.keys.PressExtended(80);
    EXPECT_THROW(MainMenu(h.p), ScriptExhausted);  // opens again on the remembered item 1
    EXPECT_EQ(HighlightedItem(h), 3);
}

TEST(MainMenu, BlackAndWhiteHighlight) {
    HeadlessProgram h;
    h.p.settings.monitorType = 'B';
    EXPECT_THROW(MainMenu(h.p), ScriptExhausted);
    EXPECT_EQ(BarAttr(h, 1), (White << 4) | Black);
    EXPECT_EQ(h.screen.At(20, 7).attr >> 4, Red);
}

TEST(StartCredits, TitleVersionAndThePromptAfterThePause) {
    HeadlessProgram h;
    h.keys.Later();  // SPACE after the pause
    h.keys.Type(" ");
    ShowStartCredits(h.p);
    EXPECT_EQ(h.p.shell.AbortFlag, 0);
    EXPECT_EQ(h.clock.Milliseconds(), 2000u);
    // The title stands alone on its line inside the frame.
    bool titleLine = false;
    for (int r = 1; r <= TextScreen::kRows; ++r) {
        std::string text;
        for (char c : h.screen.RowText(r))
            if (c != ' ' && c != static_cast<char>(176)) text += c;
        titleLine = titleLine || text == "Hilalix";
    }
    EXPECT_TRUE(titleLine);
    EXPECT_TRUE(h.ScreenContains(h.p.shell.VersionText));
    const std::string prompt = "              Press SPACE BAR to continue.... ";
    int row = 0;
    for (int r = 1; r <= TextScreen::kRows; ++r)
        if (h.screen.RowText(r).find(prompt) != std::string::npos) row = r;
    ASSERT_NE(row, 0);
    const auto column = static_cast<int>(h.screen.RowText(row).find(prompt)) + 1;
    EXPECT_EQ(h.screen.At(column + 14, row).attr & 0x0F, LightRed);
    EXPECT_EQ(h.screen.At(column + 14, row).attr >> 4, Black);

    HeadlessProgram esc;
    esc.keys.Press(27);
    ShowStartCredits(esc.p);
    EXPECT_EQ(esc.p.shell.AbortFlag, 1);
}

// A key ends every timed pause of the start at once (and SPACE then goes on
// past the credits): a first start, which creates DEFAULTS.HX, reaches the
// menu without waiting.
TEST(Program, AKeySkipsTheStartPauses) {
    ScratchDirectory dir;
    HeadlessProgram h;
    h.keys.Type(" ");
    h.keys.Type("X");
    const int code = RunMainLoop(h.p, [](Program&, int) {});
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(std::filesystem::exists("DEFAULTS.HX"));
    EXPECT_EQ(h.clock.Milliseconds(), 4000u);  // the closing credits only

    HeadlessProgram credits;
    credits.keys.Type("q ");  // any key ends the pause; the prompt still wants SPACE
    ShowStartCredits(credits.p);
    EXPECT_EQ(credits.clock.Milliseconds(), 0u);
    EXPECT_EQ(credits.keys.Remaining(), 0u);
}

TEST(Program, StartToExit) {
    ScratchDirectory dir;
    HeadlessProgram h;
    const ProgramRun r = RunProgram(h, [](auto& k) { k.PressExtended(72); k.Press(13); });
    EXPECT_EQ(r.code, 0);
    EXPECT_TRUE(r.choices.empty());
    EXPECT_TRUE(std::filesystem::exists("DEFAULTS.HX"));
    // Created settings (2 s + 3 s), credits pause (2 s), closing credits (4 s).
    EXPECT_EQ(h.clock.Milliseconds(), 11000u);
    EXPECT_TRUE(h.ScreenContains("Thank you for using it."));
    EXPECT_TRUE(h.ScreenContains("of 22 December 2026"));  // the release date line
    EXPECT_EQ(h.screen.WindowTop(), 23);
    EXPECT_EQ(h.screen.WindowRight(), 5);
}

TEST(Program, MenuRemembersTheLastChoice) {
    ScratchDirectory dir;
    HeadlessProgram h;
    const ProgramRun r = RunProgram(h, [](auto& k) { k.Type("7"); k.Press(13); k.PressExtended(80); k.Press(13); k.Type("X"); });
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.choices, (std::vector<int>{7, 7, 8}));
}

TEST(Program, AbortFlagClearedBeforeEachMenu) {
    ScratchDirectory dir;
    HeadlessProgram h;
    std::vector<int> seen;
    h.keys.Type(" 12x");
    RunMainLoop(h.p, [&seen](Program& p, int) {
        seen.push_back(p.shell.AbortFlag);
        p.shell.AbortFlag = 1;  // as a screen left by ESC would
    });
    EXPECT_EQ(seen, (std::vector<int>{0, 0}));
}

TEST(Program, EscOnCreditsSetsAbortButMenuStillRuns) {
    ScratchDirectory dir;
    HeadlessProgram h;
    h.keys.Press(27);
    h.keys.Type("x");
    EXPECT_EQ(RunMainLoop(h.p, nullptr), 0);
}

}  // namespace
}  // namespace hilalix
