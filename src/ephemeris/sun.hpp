// The Sun's geocentric ecliptic longitude and distance from a low-precision
// analytical theory: mean elements, Kepler's equation, five perturbations in
// longitude and five in distance. Good to about 0.01 degree.
#pragma once
#include <cstdint>

namespace hilalix {

struct Program;

struct KeplerResult {
    long double SunEccentricAnomaly = 0;  // radians, 0..2 pi
    long double SunTrueAnomaly = 0;       // radians, -pi..pi
    int iterations = 0;                   // Newton steps taken
    long double cosEccentricAnomaly = 1;  // cos E, for the radius vector
};
// Kepler's equation E - e sin E = M by Newton's method, stopping at a
// residual below 1e-10 or after kKeplerIterationCap steps.
inline constexpr int kKeplerIterationCap = 50;
KeplerResult SolveKepler(long double meanAnomaly, long double eccentricity) noexcept;

struct SunPositionResult {
    long double SunLongitude = 0;         // radians, geometric, mean equinox of date, 0..2 pi
    long double SunDistance = 0;          // astronomical units
    long double SunTrueAnomaly = 0;
    long double SunEccentricAnomaly = 0;
};
// The Sun at the Dynamical instant dn + hours / 24 (dn in days from 1900
// January 0.5): a caller with a Universal instant adds Delta T to the hours.
SunPositionResult SunPosition(long double dn, long double hours) noexcept;

// Apparent longitude (radians): geometric longitude plus the nutation in
// longitude (degrees) minus 20.5" of aberration.
long double SunApparentLongitude(long double sunLongitude, long double nutationLongitude) noexcept;

// Sets p.eph.SunEccentricAnomaly and SunTrueAnomaly.
void SolveKepler(Program& p, long double meanAnomaly, long double eccentricity) noexcept;

// Sets p.eph.SunLongitude, SunDistance and the anomalies for the Universal
// instant dn + hours / 24, the theory taken at hours + p.time.DeltaTHours
// (Dynamical Time); unless skipEquatorial is 1 also the Sun's RightAscension
// and Declination (mode 's', topocentric when the options ask for it, the
// sidereal time at the Universal instant). Nutation must have run for dn.
void SunPosition(Program& p, long double dn, long double hours, std::uint8_t skipEquatorial);

}  // namespace hilalix
