// Instants of new and full moon from the lunation number (mean phase plus 25
// periodic and 14 planetary terms), and of lunar perigee and apogee (mean
// apsis plus 60 or 32 periodic terms). All instants are Julian Ephemeris Days
// (Dynamical Time); the phases are also kept as day numbers (JDE - 2415020).
#pragma once
#include <cstdint>

#include "common/real6.hpp"
#include "state/ephemeris_state.hpp"

namespace hilalix {

struct Program;

inline constexpr long double kJulianDayOfDayNumberZero = 2415020.0L;

// ---- Kernels -------------------------------------------------------------

// The lunation number nearest to the decimal year y: (y - 2000) x 12.3685
// rounded half to even.
long double LunationNumber(long double y) noexcept;

// The new moon (fullMoon false, phaseK = k) or full moon (phaseK = k + 0.5)
// of lunation k, with every intermediate quantity.
PhaseTerms ComputePhaseTerms(long double k, bool fullMoon) noexcept;

// The new and full moon of the lunation nearest to the decimal year y.
Lunation LunationOfYear(long double y) noexcept;

// The apsis number nearest to a date: (decimal year - 1999.97) x 13.2555
// rounded half to even.
Real6 ApsisLunation(std::int16_t year, std::int16_t month, std::int16_t day) noexcept;

// Julian Ephemeris Day of the perigee (apsis number kA) or apogee (kA + 0.5).
long double PerigeeJDEOfApsis(long double kA) noexcept;
long double ApogeeJDEOfApsis(long double kA) noexcept;

// The perigee of the apsis number of the date, and the apogee after it. The
// nearest apsis is taken, so the event may precede the date.
long double PerigeeJDE(std::int16_t year, std::int16_t month, std::int16_t day) noexcept;
long double ApogeeJDE(std::int16_t year, std::int16_t month, std::int16_t day) noexcept;

// ---- Operations on the program state --------------------------------------

// Mode 1: the lunation nearest to the decimal year y. Mode 0: from there,
// forward lunation by lunation while the new moon lies more than 30 days
// before this evening's sunset (p.time.MidnightDayNumber + p.eph.SunsetUT /
// 24). Fills p.eph.LunationPhases, NewMoonDayNumber and FullMoonDayNumber.
void FindLunation(Program& p, long double y, std::uint8_t mode) noexcept;

}  // namespace hilalix
