// The Moon data summary as JSON: the frame and the four page bands of one
// recomputation, with the keys the batch output documents. Every key is
// present in every answer (null where it does not apply), so that CSV rows
// of many places and instants share their columns.
#pragma once
#include "cli/json_values.hpp"
#include "summary/summary_page.hpp"

namespace hilalix {

struct Program;

// The Sun and Moon at one instant of a band (all null when `has` is false).
Json FiguresJson(const SituationFigures& f, bool has = true);
// The entered instant: ut, local, entered_as (LT or UT), and clock_change
// ("skipped" or "repeated"), typed and clock_note when a typed local time fell
// in an hour the clocks skip or show twice (null otherwise).
Json EnteredInstantJson(const Program& p);
// Every page of the summary p has just computed.
Json SummaryJson(const Program& p, const SummaryPage& page);

}  // namespace hilalix
