// The menu screens: a framed black panel on a blue screen with the program's
// header, a title bar, the items as highlight bars and a prompt. Keys: Up and
// Left move up, Down and Right move down (wrapping), a direct key selects its
// item at once, ENTER the highlighted one.
#pragma once
#include <string>
#include <vector>

namespace hilalix {

struct Console;

struct MenuLayout {
    std::string title;            // 46 characters
    int titleBackground;          // Red for the main menu, Green for the sub-menus
    bool titleColourOnly;         // black-and-white monitor: the title stays on black
    std::vector<std::string> items;
    int fieldWidth;               // items are padded to this width
    int indent;                   // blanks before each item
    int firstItemRow;             // 8 for the main menu, 9 for the sub-menus
    std::string directKeys;       // directKeys[i] selects item i + 1 (upper case)
    bool escSelectsLast;          // ESC selects the exit item
    std::string prompt;
    int promptColumn = 0;         // 0: the prompt follows the items after an empty line
    int promptRow = 0;
    int windowBottom = 23;        // the text window's last row (atlas menu: 22)
};

// Draws the menu and runs its key loop; returns the chosen item (1-based).
// Ends with the full-screen window and a blue background.
int RunMenu(const Console& con, const MenuLayout& menu, int firstHighlight);

// A sub-menu: clears AbortFlag, starts at `firstHighlight`, remembers the
// choice in the shared sub-menu choice and returns it.
int RunSubMenu(const Console& con, const MenuLayout& menu, int firstHighlight);

}  // namespace hilalix
