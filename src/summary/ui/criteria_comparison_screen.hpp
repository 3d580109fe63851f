// The second screen of summary page 2: every criterion's verdict for the
// evening, with the quantities it compared and its thresholds.
#pragma once

namespace hilalix {

struct Program;

// Draws the comparison for the evening p holds (as the summary left it) and
// waits for a key; the caller redraws the summary afterwards.
void ShowCriteriaComparison(Program& p);

}  // namespace hilalix
