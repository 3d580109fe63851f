#include "tui/proposal_box.hpp"

#include <string>

#include "platform/colors.hpp"
#include "platform/text_screen.hpp"
#include "tui/console.hpp"
#include "time/formatting.hpp"
#include "tui/toolkit.hpp"

namespace hilalix {

void ShowProposalBox(const Console& con, std::string_view currentText, std::string_view acceptText, int width) {
    TextScreen& s = con.screen;
    const int column = s.CursorColumn(), row = s.CursorRow();
    const int left = s.WindowLeft(), top = s.WindowTop(), right = s.WindowRight(), bottom = s.WindowBottom();
    DrawFrameBox(con, 1, 1, width, 3, 'c');
    s.GotoXY(2, 2);
    s.Write(currentText);
    s.GotoXY(2, 3);
    s.Write(acceptText);
    s.Window(left, top, right, bottom);
    s.GotoXY(column - left + 1, row - top + 1);
    s.TextBackground(Blue);
}

std::string AngleText(long double value, char positive, char negative) {
    std::string text = DegreesMinutesText(value);
    if (const char letter = HemisphereLetter(value, positive, negative)) text += letter;
    return text;
}

}  // namespace hilalix
