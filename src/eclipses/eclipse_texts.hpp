// The texts of an eclipse line: the time of greatest eclipse and the kind
// with its magnitude, shared by the eclipse screen and any printed list.
#pragma once
#include <string>

#include "eclipses/eclipse_terms.hpp"

namespace hilalix {

// Hours and minutes of the day of t (a day number) to the nearest minute,
// two digits each, and a blank after them unless the time is 00:00:
// "06:35 ". A time that rounds up to midnight shows as "24:00 " of its day.
std::string GreatestEclipseTimeText(long double t);

// " central, total", " non-central, partial, mag 0.740", ...
std::string SolarEclipseKindText(const SolarEclipse& e);
// " umbral, mag 0.396", " penumbral, mag 0.998" or " no eclipse".
std::string LunarEclipseKindText(const LunarEclipse& e);

}  // namespace hilalix
