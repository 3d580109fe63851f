// The Moon data summary as JSON: the frame and the four page bands of one
// recomputation, with the keys the batch output documents.
#pragma once
#include "cli/json_values.hpp"
#include "summary/summary_page.hpp"

namespace hilalix {

struct Program;

// The Sun and Moon at one instant of a band.
Json FiguresJson(const SituationFigures& f);
// Page 2's verdict with the quantities the criterion compared.
Json VerdictJson(const Program& p, const SunsetBand& band);
// Every page of the summary.
Json SummaryJson(const Program& p, const SummaryPage& page);

}  // namespace hilalix
