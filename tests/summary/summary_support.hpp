// Opening the summary for a fixed place and instant without the entry forms.
#pragma once
#include <string>

#include "state/program.hpp"
#include "summary/summary_page.hpp"
#include "support/test_program.hpp"

namespace hilalix::test {

struct TestPlace {
    const char* name;
    long double latitude, longitude, zoneHours;
    int height;
    bool summerTime;
};

inline constexpr TestPlace kMakkah{"MAKKAH", 21.4225L, 39.8262L, 3.0L, 277, false};
inline constexpr TestPlace kGreenwich{"GREENWICH", 51.4772L, 0.0L, 0.0L, 0, false};
inline constexpr TestPlace kLondon{"LONDON", 51.5L, -0.1167L, 0.0L, 0, true};
inline constexpr TestPlace kTromso{"TROMSO", 69.65L, 18.95L, 1.0L, 0, false};

void SetPlace(Program& p, const TestPlace& place);

// Enters the date and time as the summary's date form would, converts it and
// runs the recomputation; the page number is p.summary.page.
SummaryPage OpenSummaryAt(Program& p, const TestPlace& place, int year, int month, int day, int hour,
                          int minute, int second);

// Draws the frame and the band of the current page.
void DrawSummary(Program& p, const SummaryPage& page);

// The text of screen row `row` from screen column `column`, `length` characters.
std::string ScreenText(const HeadlessProgram& h, int row, int column, int length);

}  // namespace hilalix::test
