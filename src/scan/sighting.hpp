// The two sightings the scan reports (most easterly, youngest), computed
// again at their grid points after the search with the user's own settings.
#pragma once

#include "state/scan_state.hpp"

namespace hilalix {

struct Program;

// Fills details for (latitude, longitude) on the evening of the scan date
// (p.time.MidnightDayNumber) with the sunset kind userSunsetKind. Leaves the
// place there. When the place has no sunset the details keep their values
// (false). Without a moonset the lag keeps its value.
bool RecomputeSighting(Program& p, long double latitude, long double longitude, char userSunsetKind,
                       SightingDetails& details);

}  // namespace hilalix
