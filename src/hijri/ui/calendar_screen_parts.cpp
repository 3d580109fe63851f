#include "hijri/ui/calendar_screen_parts.hpp"

#include <cctype>
#include <cstdio>
#include <vector>

#include "crescent/criteria.hpp"
#include "crescent/ui/criterion_name_writers.hpp"
#include "platform/colors.hpp"
#include "platform/keyboard.hpp"
#include "platform/text_screen.hpp"
#include "state/program.hpp"
#include "time/calendar.hpp"
#include "time/local_time.hpp"
#include "tui/key_bars.hpp"
#include "tui/program_console.hpp"
#include "tui/toolkit.hpp"

namespace hilalix {

void DrawCalendarTextFrame(Program& p) {
    TextScreen& s = *p.dev.screen;
    s.FullWindow();
    s.TextBackground(Black);
    s.ClrScr();
    // Larger than the screen, as on the summary: the frame lands on its edges.
    DrawFrameBox(ConsoleOf(p), 3, 2, 78, 24, 'b');
    s.Window(2, 1, 80, 25);
    s.TextBackground(Black);
}

void DrawCalendarTextFooter(Program& p, bool rulesKey) {
    TextScreen& s = *p.dev.screen;
    s.TextBackground(Black);
    s.WriteLn();
    s.TextColor(LightGray);
    s.Write(" 1st day of Hijri months end at sunset on Gregorian dates shown.");
    s.WriteLn();
    s.Write(" Criterion: ");
    CriterionShortName(p, p.settings.criterion);
    if (ScaleHasCategories(VerdictScaleOf(p.settings.criterion))) s.Write(" [A or B]");

    s.GotoXY(37, 24);
    s.TextColor(White);
    s.Write("Data from " + p.shell.ScreenCreditLine);
    s.GotoXY(1, 24);
    if (rulesKey)
        WriteKeyBar(*p.dev.screen, {{" [M]ore,", Red}, {" [R]ules,", Red}, {" Space: Menu", Green}});
    else
        WriteKeyBar(*p.dev.screen, {{" [M]ore,", Red}, {" Space: Menu", Green}});
}

char ReadCalendarKey(Program& p, std::string_view letters) {
    for (;;) {
        const KeyPress k = ReadKeyPress(*p.dev.keys);
        if (k.extended) continue;
        const char c = static_cast<char>(std::toupper(k.code));
        if (c == Key::Escape || c == Key::Space || letters.find(c) != std::string_view::npos) return c;
    }
}

void RestoreCalendarDate(Program& p, const DateTime& saved) {
    DateTime& now = p.time.CurrentDateTime;
    now.year = saved.year;
    now.month = saved.month;
    now.day = saved.day;
    // The displayed time rolls over to the next date from the current date's
    // day number, which the local calendar leaves at a later month.
    const long double left = p.time.MidnightDayNumber;
    p.time.MidnightDayNumber = DayNumberFromDate(now.year, now.month, static_cast<long double>(now.day));
    RememberEnteredTime(p);
    p.time.MidnightDayNumber = left;
}

std::string WholeNumberText(long double v) {
    char text[48];
    std::snprintf(text, sizeof text, "%.0Lf", v);
    return text;
}

}  // namespace hilalix
