#include "shell/ui/main_menu.hpp"

#include <string>

#include "platform/clock.hpp"
#include "platform/colors.hpp"
#include "platform/text_screen.hpp"
#include "shell/ui/settings_file.hpp"
#include "state/program.hpp"
#include "tui/menu.hpp"
#include "tui/program_console.hpp"
#include "tui/toolkit.hpp"

namespace hilalix {
namespace {

constexpr int kExitItem = 11;

const MenuLayout& MainMenuLayout() {
    static const MenuLayout layout{
        .title = "               M A I N   M E N U              ",
        .titleBackground = Red,
        .titleColourOnly = false,
        .items = {" 1. Summary tables of Moon Data", " 2. Moon position on Starchart (Dec vs RA)",
                  " 3. Simulation of Local Sky (Alt vs Azi)", " 4. Close-up of Moon",
                  " 5. First Crescent Sighting (Global Scan)", " 6. Hijri Calendar Tabulation",
                  " 7. Libration Graph", " 8. Eclipses", " 9. Add/ Delete/ Change Atlas Data",
                  " 0. Change Options", " X. Exit to DOS"},
        .fieldWidth = 43,
        .indent = 3,
        .firstItemRow = 8,
        .directKeys = "1234567890X",
        .escSelectsLast = false,
        .prompt = "    Use cursor keys or 0-9 to make choice",
    };
    return layout;
}

// A black box framed in light shade on the blue screen, for the credits.
void DrawCreditsBox(Program& p) {
    TextScreen& s = *p.dev.screen;
    s.FullWindow();
    s.TextBackground(Blue);
    s.ClrScr();
    s.TextBackground(Black);
    s.TextColor(White);
    DrawFrameBox(ConsoleOf(p), 10, 5, 60, 14, 'b');
}

void WriteCentred(Program& p, int y, int colour, const std::string& text) {
    TextScreen& s = *p.dev.screen;
    s.GotoXY((TextScreen::kColumns - static_cast<int>(text.size())) / 2 + 1, y);
    s.TextColor(colour);
    s.Write(text);
}

}  // namespace

int MainMenu(Program& p) {
    const int choice = RunMenu(ConsoleOf(p), MainMenuLayout(), p.shell.mainMenuItem);
    p.shell.mainMenuItem = static_cast<std::int16_t>(choice);
    return choice;
}

void ShowStartCredits(Program& p) {
    DrawCreditsBox(p);
    WriteCentred(p, 7, Yellow, "Hilalix");
    WriteCentred(p, 9, White, p.shell.VersionText);
    WriteCentred(p, 11, White, "First visibility of the lunar crescent");
    WriteCentred(p, 12, White, "and the start of the Hijri months");
    WriteCentred(p, 14, Yellow, "(C) The Hilalix authors. Free software");
    WriteCentred(p, 15, Yellow, "under the GNU General Public License, version 2+");
    WriteCentred(p, 16, White, "Comments and corrections are welcome.");
    PauseUnlessKey(ConsoleOf(p), 2000);  // a key ends it, and SPACE then goes on at once
    WriteCentred(p, 18, LightRed, "              Press SPACE BAR to continue.... ");
    WaitSpaceOrEsc(ConsoleOf(p));
    p.dev.screen->TextBackground(Blue);
}

void ShowExitCredits(Program& p) {
    DrawCreditsBox(p);
    WriteCentred(p, 8, Yellow, "Hilalix " + p.shell.VersionText);
    WriteCentred(p, 9, White, "of 22 December 2026");
    WriteCentred(p, 10, White, "(C) 2026 The Hilalix authors.");
    WriteCentred(p, 12, White, "If results of this program are used in published");
    WriteCentred(p, 13, White, "work, please acknowledge Hilalix as their source.");
    WriteCentred(p, 15, LightGray, "Places: GeoNames (CC BY 4.0). Coastlines: Natural Earth.");
    WriteCentred(p, 16, LightGray, "Magnetic model: WMM2025, NOAA NCEI / BGS.");
    WriteCentred(p, 18, Yellow, "Thank you for using it.");
    p.dev.screen->TextBackground(Blue);
}

int RunMainLoop(Program& p, const MenuChoiceRunner& runChoice) {
    TextScreen& s = *p.dev.screen;
    LoadSettings(p);
    ShowStartCredits(p);
    for (;;) {
        s.ClrScr();
        p.shell.AbortFlag = 0;
        const int choice = MainMenu(p);
        if (choice == kExitItem) break;
        if (runChoice) runChoice(p, choice);
    }
    ShowExitCredits(p);
    s.Window(1, 23, 5, 23);
    p.dev.clock->Delay(4000);
    return 0;
}

}  // namespace hilalix
