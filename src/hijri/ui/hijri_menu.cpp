#include "atlas/ui/place_entry.hpp"
#include "hijri/ui/hijri_calendar_screens.hpp"
#include "platform/colors.hpp"
#include "platform/graphics.hpp"
#include "platform/text_screen.hpp"
#include "state/program.hpp"
#include "time/local_time.hpp"
#include "time/ui/date_entry.hpp"
#include "tui/graphics_mode.hpp"
#include "tui/menu.hpp"
#include "tui/program_console.hpp"

namespace hilalix {
namespace {

int HijriMenu(Program& p) {
    static const MenuLayout kHijriMenu{
        .title = "    H I J R I   C A L E N D A R   M E N U     ",
        .titleBackground = Green,
        .titleColourOnly = true,
        .items = {" 1. Local Calendar", " 2. Trizonal Calendar (text mode)", " 3. Trizonal Calendar (map mode)",
                  " X. Exit to Main Menu"},
        .fieldWidth = 38,
        .indent = 8,
        .firstItemRow = 9,
        .directKeys = "123X",
        .escSelectsLast = true,
        .prompt = "    Use cursor keys or 1-3 to make choice",
        .promptColumn = 1,
        .promptRow = 20,
    };
    return RunSubMenu(ConsoleOf(p), kHijriMenu, 1);
}

// The date without the time, proposed from TodayDateTime; then the hour
// taken back by the summer time in force, EnteredHours and
// MidnightDayNumber, as the summary has them when it opens a calendar, so
// that leaving the calendar gives TodayDateTime its clock time back
// unchanged. False after ESC.
bool EnterCalendarDate(Program& p) {
    p.time.CurrentDateTime = p.time.TodayDateTime;
    EnterDateTime(p, 1);
    if (p.shell.AbortFlag == 1) return false;
    SetEnteredHoursAndMidnight(p);
    return true;
}

void RunLocalCalendar(Program& p) {
    p.dev.screen->ClrScr();
    EnterPlace(p);
    if (p.shell.AbortFlag == 1) return;
    if (!EnterCalendarDate(p)) return;
    ShowLocalCalendar(p);
}

void RunTrizonalCalendar(Program& p, int mode) {
    TextScreen& s = *p.dev.screen;
    s.ClrScr();
    s.GotoXY(1, 6);
    if (!EnterCalendarDate(p)) return;
    if (mode == 0) {
        ShowTrizonalCalendar(p, 0);
        return;
    }
    const auto savedMapType = p.settings.mapType;
    p.settings.mapType = 3;
    EnterGraphicsMode(ConsoleOf(p), p.dev.graphics, p.run.graphicsLetter);
    ShowTrizonalCalendar(p, 1);  // returns at once when graphics did not start
    if (p.dev.graphics->Active()) p.dev.graphics->CloseGraph();
    p.settings.mapType = savedMapType;
}

}  // namespace

void ShowHijriMenu(Program& p) {
    for (;;) {
        switch (HijriMenu(p)) {
            case 1: RunLocalCalendar(p); break;
            case 2: RunTrizonalCalendar(p, 0); break;
            case 3: RunTrizonalCalendar(p, 1); break;
            default: return;
        }
    }
}

}  // namespace hilalix
