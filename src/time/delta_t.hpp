// Delta T = TD - UT from a yearly table (1620-1799, 1988-2010) and
// polynomials elsewhere; 75 s is assumed after 2010.
#pragma once
#include <cstdint>

#include "common/real6.hpp"

namespace hilalix {

// Delta T in hours for a date, the formula chosen by the year alone.
Real6 DeltaT(std::int16_t year, std::int16_t month, std::int16_t day) noexcept;

// The same for the civil date of a day number (days from 1900 January 0.5).
Real6 DeltaTOfDayNumber(long double dn) noexcept;

}  // namespace hilalix
