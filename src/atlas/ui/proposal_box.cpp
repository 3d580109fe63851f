/*
 * Draws a box with a current value and a hint while leaving the caller's window and cursor as they
 * were, and turns an angle into degrees and minutes.
 */
#include "atlas/ui/proposal_box.hpp"

#include <cmath>
#include <string>

#include "common/program.hpp"
#include "platform/colors.hpp"
#include "platform/text_screen.hpp"
#include "shell/ui/toolkit.hpp"

namespace hilalix {

void ShowProposalBox(Program& p, std::string_view currentText, std::string_view acceptText, int width) {
    TextScreen& s = *p.dev.screen;
    const int column = s.CursorColumn(), row = s.CursorRow();
    const int left = s.WindowLeft(), top = s.WindowTop(), right = s.WindowRight(), bottom = s.WindowBottom();
    DrawFrameBox(p, 1, 1, width, 3, 'c');
    s.GotoXY(2, 2);
    s.Write(currentText);
    s.GotoXY(2, 3);
    s.Write(acceptText);
    // The window comes back before the cursor, because GotoXY counts from the window's corner
    // while the saved position counts from the screen's.
    s.Window(left, top, right, bottom);
    s.GotoXY(column - left + 1, row - top + 1);
    s.TextBackground(Blue);
}

std::string DegreesMinutesText(long double value, char positive, char negative) {
    long double d = std::trunc(value);
    long double m = std::nearbyint((value - d) * 60.0L);
    // Rounding can give a full 60 minutes: 12.995 yields 12 and 60, which becomes 13:00.
    if (std::fabs(m) == 60.0L) {
        d += m / 60.0L;
        m = 0;
    }
    const long ad = std::lround(std::fabs(d)), am = std::lround(std::fabs(m));
    std::string text = std::to_string(ad) + ":" + (am < 10 ? "0" : "") + std::to_string(am);
    // The letter follows value, since d is 0 for -0.5.
    if (!(d == 0 && m == 0)) text += value > 0 ? positive : negative;
    return text;
}

}  // namespace hilalix
