#include "summary/ui/criteria_comparison_screen.hpp"

#include <cmath>
#include <cstdio>
#include <string>

#include "crescent/criterion_comparison.hpp"
#include "crescent/morning_crescent.hpp"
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

// The rows of criteria 0..18, in the evening or in the morning.
// "05:46" of hours of a day (wrapped into 0..24).
std::string ClockOf(long double hours) {
    hours = std::fmod(hours + 48.0L, 24.0L);
    const long minutes = static_cast<long>(std::nearbyint(hours * 60.0L)) % (24 * 60);
    char text[8];
    std::snprintf(text, sizeof text, "%02ld:%02ld", minutes / 60, minutes % 60);
    return text;
}

void DrawRows(TextScreen& s, const std::vector<CriterionComparisonRow>& rows, const char* noTest, const char* noTestNote) {
    int row = kFirstRow;
    for (const CriterionComparisonRow& c : rows) {
        char number[4];
        std::snprintf(number, sizeof number, "%2d", CriterionNumber(c.id));
        s.GotoXY(1, row);
        s.TextColor(White);
        s.Write(number);
        s.GotoXY(kNameColumn, row);
        s.TextColor(Yellow);
        s.Write(c.name);
        s.GotoXY(kVerdictColumn, row);
        s.TextColor(c.seen ? LightRed : Cyan);
        s.Write(c.hasTest ? VerdictShortText(c.id, c.verdict) : noTest);
        s.GotoXY(kQuantityColumn, row);
        s.TextColor(LightGray);
        s.Write(c.hasTest ? QuantitiesText(c) : noTestNote);
        ++row;
    }
}

void DrawTitle(Program& p, const char* when, const char* second) {
    TextScreen& s = *p.dev.screen;
    const DateTime& d = p.time.CurrentDateTime;
    std::string month = MonthScreenName(d.month);
    month.erase(month.find_last_not_of(' ') + 1);
    char title[96];
    std::snprintf(title, sizeof title, " EVERY CRITERION %s> %d %s %d  %s", when, d.day, month.c_str(), d.year,
                  p.CurrentPlace.name.c_str());
    s.GotoXY(1, 1);
    s.TextColor(LightGreen);
    s.Write(title);
    s.GotoXY(1, 2);
    s.TextColor(LightGray);
    s.Write(second);
    s.GotoXY(1, 3);
    s.TextColor(White);
    s.Write("No Criterion      Verdict        Compared: value, relation, threshold");
}

void DrawEvening(Program& p) {
    TextScreen& s = *p.dev.screen;
    const EveningComparison all = CompareCriteria(p);
    DrawTitle(p, "AT SUNSET", " Each criterion in its own frame and at its own instant; seen verdicts in red.");
    DrawRows(s, all.rows, "no test", "listed, not implemented");
    const int row = kFirstRow + static_cast<int>(all.rows.size());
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
}

// The old crescent before sunrise: the criteria with a morning form, at
// sunrise or at the best time sunrise - 4/9 (sunrise - moonrise).
void DrawMorning(Program& p) {
    TextScreen& s = *p.dev.screen;
    const MorningCrescent m = CompareMorningCriteria(p);
    DrawTitle(p, "BEFORE SUNRISE", " The old crescent: best time = sunrise - 4/9 (sunrise - moonrise).");
    DrawRows(s, m.rows, "", "no morning form");
    s.GotoXY(1, 23);
    s.TextColor(Cyan);
    if (m.noSunrise) {
        s.Write(" No sunrise today!");
    } else if (!m.moonrise) {
        s.Write(" The Moon rises after the Sun this morning.");
    } else {
        const long double zone = p.CurrentPlace.zone / 15.0L + p.time.SummerTimeInForce;
        const bool universal = p.settings.timeMode == 1;
        const long double shift = universal ? 0.0L : zone;
        const std::string line = " Moonrise " + ClockOf(m.moonriseUt + shift) + "  best time " +
                                 ClockOf(m.bestTimeUt + shift) + "  sunrise " + ClockOf(m.sunriseUt + shift) +
                                 (universal ? " UT" : "");
        s.Write(line);
    }
}

}  // namespace

void ShowCriteriaComparison(Program& p, bool morning) {
    TextScreen& s = *p.dev.screen;
    for (;;) {
        s.FullWindow();
        s.TextBackground(Black);
        s.ClrScr();
        if (morning)
            DrawMorning(p);
        else
            DrawEvening(p);
        s.GotoXY(1, 25);
        s.TextColor(LightRed);
        s.Write(morning ? " [E]vening, any other key returns to the summary"
                        : " [M]orning, any other key returns to the summary");
        const int key = p.dev.keys->ReadKey();
        if (key == 0) {
            p.dev.keys->ReadKey();  // the scan code of an extended key
            return;
        }
        if (key == 'm' || key == 'M') morning = true;
        else if (key == 'e' || key == 'E') morning = false;
        else return;
    }
}

}  // namespace hilalix
