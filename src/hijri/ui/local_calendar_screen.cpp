#include <string>

#include "atlas/ui/place_entry.hpp"
#include "hijri/hijri_calendar.hpp"
#include "hijri/ui/calendar_screen_parts.hpp"
#include "hijri/ui/hijri_calendar_screens.hpp"
#include "hijri/ui/rules_year_screen.hpp"
#include "platform/colors.hpp"
#include "platform/text_screen.hpp"
#include "state/program.hpp"
#include "time/ui/date_entry.hpp"
#include "time/ui/writers.hpp"

namespace hilalix {
namespace {

void DrawLocalCalendar(Program& p, const LocalCalendarPage& page) {
    TextScreen& s = *p.dev.screen;
    DrawCalendarTextFrame(p);
    s.WriteLn();
    ShowPlaceBanner(p);
    s.TextBackground(Black);
    s.TextColor(LightGreen);
    s.WriteLn();
    s.Write(" LOCAL HIJRI CALENDAR BASED ON PREDICTED CRESCENT VISIBILITY");
    s.WriteLn();
    s.WriteLn();
    s.Write(" Hijri month              Greogorian date   Hijri Day   Islamic Lunation ");
    s.WriteLn();
    s.WriteLn();

    for (const LocalCalendarRow& row : page.rows) {
        s.TextColor(LightRed);
        s.Write(" 1 " + row.monthName + " " + std::to_string(row.year) + " AH");
        s.TextColor(White);
        s.GotoXY(29, s.WhereY());
        DateFromDayNumber(p, row.start.FirstDayEnds(), 1);
        s.Write("      " + WholeNumberText(row.hijriDayNumber) + "      " + WholeNumberText(row.islamicLunation));
        s.WriteLn();
    }
    DrawCalendarTextFooter(p);
}

}  // namespace

void ShowLocalCalendar(Program& p) {
    const DateTime saved = p.time.CurrentDateTime;
    for (;;) {
        const LocalCalendarPage page = ComputeLocalCalendarPage(p, p.time.MidnightDayNumber);
        p.time.MidnightDayNumber = page.nextStart;
        char key = 0;
        for (;;) {
            DrawLocalCalendar(p, page);
            key = ReadCalendarKey(p, "MR");
            if (key != 'R') break;
            ShowRulesYear(p, page.rows.front().year);
        }
        if (key != 'M') break;
    }
    RestoreCalendarDate(p, saved);
}

}  // namespace hilalix
