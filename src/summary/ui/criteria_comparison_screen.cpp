#include "summary/ui/criteria_comparison_screen.hpp"

#include <cmath>
#include <cstdio>
#include <string>

#include "crescent/criterion_comparison.hpp"
#include "crescent/unified_calendar.hpp"
#include "platform/colors.hpp"
#include "platform/keyboard.hpp"
#include "platform/text_screen.hpp"
#include "state/program.hpp"
#include "time/formatting.hpp"

namespace hilalix {
namespace {

// Columns: number 1-2, name 4-17, verdict 19-32, quantities from 34 (47 wide).
constexpr int kNameColumn = 4, kVerdictColumn = 19, kQuantityColumn = 34;
constexpr int kFirstRow = 4;

std::string QuantitiesText(const CriterionComparisonRow& row) {
    std::string text;
    for (const ComparedQuantity& q : row.quantities) text += (text.empty() ? "" : "  ") + QuantityText(q);
    if (!row.note.empty()) text += (text.empty() ? "" : "  ") + row.note;
    if (!row.at.empty()) text = row.at + ": " + text;  // another place's evening
    return text.substr(0, 80 - kQuantityColumn + 1);
}

}  // namespace

void ShowCriteriaComparison(Program& p) {
    TextScreen& s = *p.dev.screen;
    const EveningComparison all = CompareCriteria(p);
    s.FullWindow();
    s.TextBackground(Black);
    s.ClrScr();

    const DateTime& d = p.time.CurrentDateTime;
    std::string month = MonthScreenName(d.month);
    month.erase(month.find_last_not_of(' ') + 1);
    char title[96];
    std::snprintf(title, sizeof title, " EVERY CRITERION AT SUNSET> %d %s %d  %s", d.day, month.c_str(), d.year,
                  p.CurrentPlace.name.c_str());
    s.GotoXY(1, 1);
    s.TextColor(LightGreen);
    s.Write(title);
    s.GotoXY(1, 2);
    s.TextColor(LightGray);
    s.Write(" Each criterion in its own frame and at its own instant; seen verdicts in red.");
    s.GotoXY(1, 3);
    s.TextColor(White);
    s.Write("No Criterion      Verdict        Compared: value, relation, threshold");

    int row = kFirstRow;
    for (const CriterionComparisonRow& c : all.rows) {
        char number[4];
        std::snprintf(number, sizeof number, "%2d", c.id);
        s.GotoXY(1, row);
        s.TextColor(White);
        s.Write(number);
        s.GotoXY(kNameColumn, row);
        s.TextColor(Yellow);
        s.Write(c.name);
        s.GotoXY(kVerdictColumn, row);
        s.TextColor(c.seen ? LightRed : Cyan);
        s.Write(c.hasTest ? VerdictShortText(c.id, c.verdict) : "no test");
        s.GotoXY(kQuantityColumn, row);
        s.TextColor(LightGray);
        s.Write(c.hasTest ? QuantitiesText(c) : "listed, not implemented");
        ++row;
    }
    if (all.noSunset) {
        s.GotoXY(1, row);
        s.TextColor(Cyan);
        s.Write(" No sunset today!");
    }
    // Row 23: the Istanbul 2016 rule applied to the whole Earth.
    const UnifiedCalendarResult unified = UnifiedCalendarMonthBegins(p);
    char line[100];
    if (unified.begins)
        std::snprintf(line, sizeof line, "17 for the whole Earth: the month begins tomorrow (%s, at %.0Lf%c %.0Lf%c)",
                      unified.beforeMidnightUt ? "before 0h UT" : "Americas after 0h UT",
                      std::fabs(unified.latitude), unified.latitude < 0 ? 'S' : 'N', std::fabs(unified.longitude),
                      unified.longitude < 0 ? 'W' : 'E');
    else
        std::snprintf(line, sizeof line, "17 for the whole Earth: the month does not begin tomorrow");
    s.GotoXY(1, 23);
    s.TextColor(unified.begins ? LightRed : Cyan);
    s.Write(line);
    s.GotoXY(1, 25);
    s.TextColor(LightRed);
    s.Write(" Press any key to return to the summary");
    if (p.dev.keys->ReadKey() == 0) p.dev.keys->ReadKey();  // the scan code of an extended key
}

}  // namespace hilalix
