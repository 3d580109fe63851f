// The Hijri year by each rule side by side, on the 80 x 25 text screen:
// the first day of every month predicted at the current place with the
// chosen criterion, by Umm al-Qura, by the Istanbul 2016 rule and by the
// tabular calendar, then the observances of the predicted calendar. Reached
// with R from the local and the trizonal calendar tables.
#pragma once
#include <string>
#include <vector>

namespace hilalix {

struct Program;
struct RulesCalendar;

// The screen's lines (rows 3 to 23 of the frame), for drawing and tests.
struct RulesYearPage {
    int yearAh = 0;
    std::string title;
    std::string heading;
    std::vector<std::string> months;       // 12 lines
    std::string legend;
    std::vector<std::string> observances;  // two to a line
};
RulesYearPage LayOutRulesYear(const RulesCalendar& cal, int yearAh);

// The year yearAh (kept within the years a calendar may show); + and -
// step a year, SPACE or ESC returns. p's state is not changed.
void ShowRulesYear(Program& p, int yearAh);

}  // namespace hilalix
