// The Istanbul 2016 rule of the unified Hijri calendar (International Hijri
// Calendar Union Congress, Istanbul, 2016) for the whole Earth. The month
// begins on the day after the evening examined, everywhere, when
//   1. somewhere on Earth, at a sunset before 0h UT, the Moon's altitude is at
//      least 5 degrees and the elongation at least 8 degrees (after the
//      conjunction); or
//   2. the condition holds only at sunsets after 0h UT, but it holds on the
//      mainland of the Americas and the conjunction falls before dawn (the
//      Sun 18 degrees down) in New Zealand.
// Altitude and elongation as criterion 17 takes them (topocentric airless
// altitude of the centre, geocentric elongation, apparent sunset).
#pragma once

namespace hilalix {

struct Program;

struct UnifiedCalendarResult {
    bool begins = false;
    bool beforeMidnightUt = false;   // by the first clause
    bool americasProvision = false;  // by the second clause
    long double latitude = 0, longitude = 0;  // a grid place where the condition held
};

// For the evening of p's current date (p set up as the summary sets it: the
// date, Delta T and the lunation). The Earth is searched on a grid of
// latitudes 60S..60N and longitudes every stepDegrees; the Americas are
// approximated by two boxes (15N..60N, 125W..65W and 55S..12N, 81W..35W).
UnifiedCalendarResult UnifiedCalendarMonthBegins(const Program& p, int stepDegrees = 5);

}  // namespace hilalix
