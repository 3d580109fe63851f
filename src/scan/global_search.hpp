// The global scan without a screen: the conjunction the search starts from,
// the start-day suggestion and the search itself, on the program state. The
// scan screen and the batch commands both run these.
#pragma once
#include "scan/scan_search.hpp"

namespace hilalix {

struct Program;

// The search settings of p.settings and the thread count of the run.
ScanSearchSettings SearchSettings(const Program& p);

// The new moon nearest to CurrentDateTime: stores its date and TD hours in
// p.scan and makes its date the scan date. Returns its day number (0 h).
long double PrepareScanConjunction(Program& p);

// 1: start on the day of conjunction, 2: on the day after, from the
// criterion along longitude -180 on the scan date.
int SuggestStartDay(Program& p);

// The search from the evening of `day` (0 h): Delta T for that date, then the
// passes until visibility, the day limit or a key. Leaves CurrentPlace at the
// last grid point visited, as the search on this state does.
ScanSearchOutcome RunGlobalSearch(Program& p, long double day, long double conjunctionDay, ScanObserver& observer);

}  // namespace hilalix
