// The moonset lag of the evening: the first moonset after sunset minus sunset.
#pragma once

namespace hilalix {

struct Program;

// The lag in hours on the display clock, from the Moon's and the Sun's events
// of the entered date (MoonRiseSet and SunRiseSet must have run, both bodies
// rising and setting). A moonset of the date after its sunset gives the plain
// difference. Otherwise the date's moonset is not the evening's: when the
// Moon is up at sunset its next moonset is searched from sunset on, which
// may fall later the same date (near the poles the Moon can set twice on one
// date, after midnight and again before the next) or after midnight. A Moon
// already down at sunset set before the Sun: the negative difference. A lag
// is never 12 hours or more: such a moonset belongs to another evening, and
// the lag is then negative (no moonset in this evening). Program state is
// left as it was.
long double EveningMoonsetLag(Program& p);

// True when EveningMoonsetLag reads the Moon's rising of the date (EventRise,
// MoonriseNextDay): the date's moonset is before sunset. Otherwise the
// moonset alone decides the lag.
bool EveningMoonsetLagNeedsRising(const Program& p);

}  // namespace hilalix
