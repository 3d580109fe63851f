#include "shell/ui/options_menu.hpp"

#include "platform/colors.hpp"
#include "shell/ui/settings_editors.hpp"
#include "tui/menu.hpp"
#include "tui/program_console.hpp"

namespace hilalix {

int OptionsMenu(Program& p) {
    static const MenuLayout kOptionsMenu{
        .title = "            O P T I O N S    M E N U          ",
        .titleBackground = Green,
        .titleColourOnly = true,
        .items = {" 1. Basic Options", " 2. Advanced Options", " X. Exit to Main Menu"},
        .fieldWidth = 38,
        .indent = 8,
        .firstItemRow = 9,
        .directKeys = "12X",
        .escSelectsLast = true,
        .prompt = "    Use cursor keys or 1-2 to make choice",
        .promptColumn = 1,
        .promptRow = 20,
    };
    return RunSubMenu(ConsoleOf(p), kOptionsMenu, 1);
}

void RunOptionsMenu(Program& p) {
    for (;;) {
        switch (OptionsMenu(p)) {
            case 1: EditBasicSettings(p); break;
            case 2: EditAdvancedSettings(p); break;
            default: return;
        }
    }
}

}  // namespace hilalix
