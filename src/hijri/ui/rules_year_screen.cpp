#include "hijri/ui/rules_year_screen.hpp"

#include <algorithm>
#include <cstdio>

#include "atlas/ui/place_entry.hpp"
#include "hijri/rules_calendar.hpp"
#include "hijri/ui/calendar_screen_parts.hpp"
#include "platform/colors.hpp"
#include "platform/text_screen.hpp"
#include "state/program.hpp"
#include "time/calendar.hpp"
#include "time/formatting.hpp"
#include "tui/key_bars.hpp"
#include "tui/toolkit.hpp"

namespace hilalix {
namespace {

// "08 Jul 2024", 11 characters.
std::string ShortDate(long double dayNumber) {
    const CalendarDate c = CalendarDateFromDayNumber(dayNumber);
    char text[32];
    std::snprintf(text, sizeof text, "%02d %s %04d", c.day, MonthAbbreviation(static_cast<int>(c.month)).c_str(),
                  static_cast<int>(c.year));
    return text;
}

std::string Padded(std::string s, std::size_t width) {
    if (s.size() < width) s.resize(width, ' ');
    return s;
}

RulesCalendar YearByEveryRule(const Program& p, int yearAh) {
    RulesCalendarRequest r;
    r.firstMonth = HijriMonthIndex(yearAh, 1);
    r.lastMonth = HijriMonthIndex(yearAh, 12);
    return ComputeRulesCalendar(p, r);
}

}  // namespace

RulesYearPage LayOutRulesYear(const RulesCalendar& cal, int yearAh) {
    RulesYearPage page;
    page.yearAh = yearAh;
    page.title = " HIJRI YEAR " + std::to_string(yearAh) + " AH: FIRST DAYS BY EACH RULE";
    page.heading = " Hijri month      ";
    for (const MonthRuleInfo& i : kMonthRules) page.heading += Padded(i.shortName, 13);
    page.heading += "Days";
    bool marked = false;
    for (const RulesCalendarMonth& m : cal.months) {
        std::string line = " " + Padded("1 " + m.monthName, 17);
        for (std::size_t r = 0; r < kRuleCount; ++r) {
            // A rule whose own next month comes 28 or 31 days on is marked.
            const bool odd = m.ruleDays[r] != 29 && m.ruleDays[r] != 30;
            marked = marked || odd;
            line += ShortDate(m.ruleFirstDay[r]) + (odd ? "* " : "  ");
        }
        line += std::to_string(m.days);
        page.months.push_back(line);
    }
    page.legend = marked ? " * the rule's own next month comes 28 or 31 days later; Days: predicted"
                         : " Days: of the predicted month";
    for (std::size_t k = 0; k < cal.observances.size(); k += 2) {
        std::string line;
        for (std::size_t j = k; j < k + 2 && j < cal.observances.size(); ++j) {
            const RulesCalendarObservance& o = cal.observances[j];
            line += " " + Padded(o.info->name, 16) + Padded(ShortDate(o.date), 21);
        }
        while (!line.empty() && line.back() == ' ') line.pop_back();
        page.observances.push_back(line);
    }
    return page;
}

void ShowRulesYear(Program& p, int yearAh) {
    TextScreen& s = *p.dev.screen;
    // A table of the years 500 to 621 or of the last months of 2100 shows the nearest year the rules reach.
    yearAh = std::clamp(yearAh, kFirstCalendarYearAh, kLastCalendarYearAh);
    for (;;) {
        const RulesYearPage page = LayOutRulesYear(YearByEveryRule(p, yearAh), yearAh);
        DrawCalendarTextFrame(p);
        ShowPlaceBanner(p);
        s.TextBackground(Black);
        s.GotoXY(1, 3);
        s.TextColor(LightGreen);
        s.Write(page.title);
        s.GotoXY(1, 4);
        s.TextColor(White);
        s.Write(page.heading);
        int row = 5;
        for (const std::string& line : page.months) {
            s.GotoXY(1, row++);
            s.TextColor(LightRed);
            s.Write(line.substr(0, 18));
            s.TextColor(Yellow);
            s.Write(line.substr(18));
        }
        s.GotoXY(1, row++);
        s.TextColor(LightGray);
        s.Write(page.legend);
        s.GotoXY(1, row++);
        s.TextColor(LightGreen);
        s.Write(" Observances (predicted):");
        for (const std::string& line : page.observances) {
            s.GotoXY(1, row++);
            s.TextColor(White);
            s.Write(line);
        }
        s.GotoXY(1, 24);
        WriteKeyBar(s, {{" [+] Next year,", Red}, {" [-] Year before,", Red}, {" Space: Back", Green}});
        const char key = ReadCalendarKey(p, "+-");
        if (key == '+' && yearAh < kLastCalendarYearAh)
            ++yearAh;
        else if (key == '-' && yearAh > kFirstCalendarYearAh)
            --yearAh;
        else if (key != '+' && key != '-')
            return;
    }
}

}  // namespace hilalix
