// The records of `moon` and `hijri` for one place, built from the core's
// results without the command line, so that the web front end serves the
// very same JSON (the records of `visibility` are in visibility_record.hpp).
#pragma once
#include <functional>
#include <vector>

#include "cli/json_values.hpp"
#include "common/date_time.hpp"

namespace hilalix {

struct Program;

// One record of `moon`: the place, the instant entered in p and every page
// of the summary, with the physical ephemeris of the Moon close-up.
Json MoonRecord(Program& p);

// The months of p's place (or, with zones, of the three zones), page after
// page as the screen's [M]ore key turns them: `months` of them, or up to the
// month in which `last` (a day number) falls when it is not 0. pageDone(rows)
// is called after each page with the months found so far.
std::vector<Json> HijriRows(Program& p, bool zones, const DateTime& from, int months, long double last,
                            const std::function<void(int)>& pageDone = {});

}  // namespace hilalix
