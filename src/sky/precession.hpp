// Precession of catalogue positions from J2000.0 to the date of a chart by
// the annual-rate method with Newcomb's rates: one sine, one cosine and one
// tangent a star, good to a few arc seconds over a century away from the
// poles, the error growing with the square of the interval and with tan dec.
#pragma once
#include <cstdint>

#include "state/sky_state.hpp"

namespace hilalix {

struct Program;

// ---- Kernels ---------------------------------------------------------------

// The factors from the first date to the second (years and months as
// entered, days may carry a fraction): the mean of the two epochs' annual
// rates n = 20.0468 - 0.0085 T "/yr and m = 3.07234 + 0.00186 T s/yr (T in
// Julian centuries from 1900.0), and the interval in years of 365.2425 days.
PrecessionFactors SetPrecessionEpochs(std::int16_t year1, std::int16_t month1, long double day1,
                                      std::int16_t year2, std::int16_t month2, long double day2) noexcept;

struct PrecessedPosition {
    long double rightAscension = 0;  // radians
    long double declination = 0;     // radians
};

// ra, dec (radians) carried over the factors' interval. Unless keepRange is
// 1 the right ascension is brought into 0..2 pi; with 1 it is left where
// the motion puts it, so a constellation figure may run past 0h or 24h.
// Both results are rounded to 6-byte reals, as the program stores them.
PrecessedPosition PrecessPosition(const PrecessionFactors& f, long double ra, long double dec,
                                  std::uint8_t keepRange) noexcept;

// The same for a position in hours and degrees, as the charts hold them:
// the right ascension goes in as RA x 15 degrees in radians, and both come
// back through x 57.29577951308232 (/ 15 for hours).
struct PrecessedHoursDegrees {
    long double rightAscension = 0;  // hours
    long double declination = 0;     // degrees
};
PrecessedHoursDegrees PrecessHoursDegrees(const PrecessionFactors& f, long double raHours, long double decDegrees,
                                          std::uint8_t keepRange) noexcept;

// ---- Operations on the program state ---------------------------------------

// Sets p.sky.precession.
void SetPrecessionEpochs(Program& p, std::int16_t year1, std::int16_t month1, long double day1,
                         std::int16_t year2, std::int16_t month2, long double day2) noexcept;

// Precesses with p.sky.precession; sets p.sky.PrecessedRightAscension and
// PrecessedDeclination and returns them.
PrecessedPosition PrecessPosition(Program& p, long double ra, long double dec, std::uint8_t keepRange) noexcept;

}  // namespace hilalix
