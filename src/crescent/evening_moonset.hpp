// The moonset lag of the evening: the first moonset after sunset minus sunset.
#pragma once

namespace hilalix {

struct Program;

// The lag in hours on the display clock, from the Moon's and the Sun's events
// of the entered date (MoonRiseSet and SunRiseSet must have run, both with
// status 0). The date's own moonset is not always the evening's: when the
// Moon sets after midnight, the date either has no moonset (the next-day
// moonset is then taken a day later) or only the early-morning one of the
// Moon that was up the evening before. In that second case the Moon rose
// after that moonset and before sunset, and the evening's moonset is found
// on the next date. Program state is left as it was.
long double EveningMoonsetLag(Program& p);

// True when EveningMoonsetLag reads the Moon's rising of the date (EventRise,
// MoonriseNextDay): the date's moonset is before sunset. Otherwise the
// moonset alone decides the lag.
bool EveningMoonsetLagNeedsRising(const Program& p);

}  // namespace hilalix
