// The second screen of summary page 2: every criterion's verdict for the
// evening (or the morning: the old crescent before sunrise), with the
// quantities it compared and its thresholds.
#pragma once

namespace hilalix {

struct Program;

// Draws the comparison for the evening p holds (as the summary left it), or
// for the morning of its date, and waits for a key: M shows the morning, E
// the evening, any other key returns; the caller redraws the summary.
void ShowCriteriaComparison(Program& p, bool morning = false);

}  // namespace hilalix
