#include "hijri/hijri_calendar.hpp"
#include "hijri/ui/calendar_screen_parts.hpp"
#include "hijri/ui/hijri_calendar_screens.hpp"
#include "hijri/ui/rules_year_screen.hpp"
#include "hijri/ui/trizonal_calendar_draw.hpp"
#include "platform/graphics.hpp"
#include "printing/ui/print_dialog.hpp"
#include "state/program.hpp"
#include "tui/graphics_mode.hpp"
#include "tui/key_bars.hpp"
#include "tui/program_console.hpp"

namespace hilalix {

void ShowTrizonalCalendar(Program& p, int mode) {
    const DateTime saved = p.time.CurrentDateTime;
    const long double savedMidnight = p.time.MidnightDayNumber;
    if (p.shell.AbortFlag == 1) return;
    const bool map = mode == 1;

    DateTime pageStart = saved;
    for (;;) {
        // The zone places live only in the copy of the program the page is computed on.
        const TrizonalCalendarPage page = ComputeTrizonalCalendarPage(p, pageStart);
        if (map)
            DrawTrizonalCalendarMap(p, page);
        else
            DrawTrizonalCalendarText(p, page);
        char key = ReadCalendarKey(p, map ? "MPR" : "MR");
        while (key == 'P' || key == 'R') {
            if (key == 'P') {
                PrintScreenDialog(p, true);
                DrawGraphicsKeyBar(*p.dev.graphics, TrizonalMapKeyBar());
            } else if (map) {
                // The year's table is a text screen: leave graphics for it and come back to the map.
                p.dev.graphics->CloseGraph();
                ShowRulesYear(p, page.rows.front().year);
                EnterGraphicsMode(ConsoleOf(p), p.dev.graphics, p.run.graphicsLetter);
                if (!p.dev.graphics->Active()) break;
                DrawTrizonalCalendarMap(p, page);
            } else {
                ShowRulesYear(p, page.rows.front().year);
                DrawTrizonalCalendarText(p, page);
            }
            key = ReadCalendarKey(p, map ? "MPR" : "MR");
        }
        if (map && !p.dev.graphics->Active()) break;
        pageStart = page.nextStartDate;
        if (key != 'M') break;
    }
    RestoreCalendarDate(p, saved);
    p.time.MidnightDayNumber = savedMidnight;
}

}  // namespace hilalix
