// Drawing the Moon data summary from its computed figures: the fixed frame,
// the middle band of each page and the key bar.
#pragma once

#include "summary/summary_page.hpp"

namespace hilalix {

struct Program;

void DrawSummaryFrame(Program& p, const SummaryFrame& f);
// Page 2 adds the key of the criteria comparison.
void DrawSummaryKeyBar(Program& p, bool withComparison = false);

// Bands (rows 7 to 13 with the page number over the rule of row 6); each
// ends with the key bar.
void ShowAtTimePage(Program& p, const SummaryFrame& f, const SituationFigures& at);
void ShowSunsetPage(Program& p, const SunsetBand& band);
void ShowMinus5Page(Program& p, const Minus5Band& band);

// The band of the page p.summary.page.
void DrawSummaryBand(Program& p, const SummaryPage& page);

}  // namespace hilalix
