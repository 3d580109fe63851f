#include "tui/menu.hpp"

#include <cctype>

#include "platform/colors.hpp"
#include "platform/keyboard.hpp"
#include "platform/text_screen.hpp"
#include "state/shell_state.hpp"
#include "tui/console.hpp"
#include "tui/toolkit.hpp"

namespace hilalix {
namespace {

std::string Padded(std::string s, std::size_t width) {
    if (s.size() < width) s.append(width - s.size(), ' ');
    return s;
}

void DrawItems(const Console& con, const MenuLayout& m, int highlight) {
    TextScreen& s = con.screen;
    s.GotoXY(1, m.firstItemRow);
    for (int i = 1; i <= static_cast<int>(m.items.size()); ++i) {
        MenuItemBar(con, highlight, i, m.indent);
        s.Write(Padded(m.items[i - 1], static_cast<std::size_t>(m.fieldWidth)));
        s.WriteLn();
    }
    s.TextBackground(Black);
    s.TextColor(White);
}

void DrawMenu(const Console& con, const MenuLayout& m, int highlight) {
    TextScreen& s = con.screen;
    const std::string rule(46, static_cast<char>(196));
    s.FullWindow();
    s.TextBackground(Blue);
    s.ClrScr();
    s.Window(19, 3, 66, 24);  // the panel's black edge shows right and below the frame
    s.TextBackground(Black);
    s.ClrScr();
    s.TextColor(White);
    DrawFrameBox(con, 17, 2, 47, 21, 'b');
    s.Window(18, 3, 65, m.windowBottom);
    s.TextBackground(Black);
    s.TextColor(White);
    s.WriteLn(Padded("  Hilalix", 33) + con.shell.VersionText);
    s.WriteLn(con.shell.NoticeLine);
    s.WriteLn();
    s.WriteLn(rule);
    const bool mono = con.monochrome;
    s.TextBackground(m.titleColourOnly && mono ? Black : m.titleBackground);
    s.Write(m.title);
    s.TextBackground(Black);
    s.WriteLn();
    s.WriteLn(rule);
    DrawItems(con, m, highlight);
    if (m.promptRow > 0) {
        s.GotoXY(m.promptColumn > 0 ? m.promptColumn : 1, m.promptRow);
    } else {
        s.WriteLn();
    }
    s.Write(m.prompt);
}

}  // namespace

int RunMenu(const Console& con, const MenuLayout& m, int firstHighlight) {
    const int count = static_cast<int>(m.items.size());
    int highlight = firstHighlight;  // the bar position while open
    if (highlight < 1 || highlight > count) highlight = 1;
    con.shell.highlight = static_cast<std::int16_t>(highlight);
    TextScreen& s = con.screen;
    const bool cursorWas = s.CursorVisible();
    s.SetCursorVisible(false);  // the highlight bar shows where the user is
    DrawMenu(con, m, highlight);
    int choice = 0;
    while (choice == 0) {
        const KeyPress k = ReadKeyPress(con.keys);
        if (k.extended) {
            if (k.code == Key::Up || k.code == Key::Left) {
                highlight = highlight == 1 ? count : highlight - 1;
            } else if (k.code == Key::Down || k.code == Key::Right) {
                highlight = highlight == count ? 1 : highlight + 1;
            } else {
                continue;
            }
            con.shell.highlight = static_cast<std::int16_t>(highlight);
            DrawItems(con, m, highlight);
            continue;
        }
        const char c = static_cast<char>(std::toupper(k.code));
        if (k.code == Key::Enter) {
            choice = highlight;
        } else if (k.code == Key::Escape) {
            if (m.escSelectsLast) choice = count;
        } else if (const auto at = m.directKeys.find(c); at != std::string::npos && c != 0) {
            choice = static_cast<int>(at) + 1;
        }
    }
    s.SetCursorVisible(cursorWas);
    s.FullWindow();
    s.TextBackground(Blue);
    return choice;
}

int RunSubMenu(const Console& con, const MenuLayout& m, int firstHighlight) {
    con.shell.AbortFlag = 0;
    const int choice = RunMenu(con, m, firstHighlight);
    con.shell.subMenuChoice = static_cast<std::int16_t>(choice);
    return choice;
}

}  // namespace hilalix
