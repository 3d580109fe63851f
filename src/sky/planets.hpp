// Geocentric apparent right ascension and declination of the Sun and the
// planets from the series of planet_series.hpp, with their own time
// argument (Dynamical Time: Delta T added to the Universal hours), obliquity
// and nutation: the
// series positions are combined into a geocentric vector, corrected for
// light time and aberration with approximate velocities, rotated to the
// equator of date and corrected for nutation.
#pragma once
#include <cstdint>

namespace hilalix {

struct Program;

// Planet numbers.
enum class PlanetNumber : std::uint8_t {
    Sun = 0, Mercury = 1, Venus = 2, Earth = 3, Mars = 4, Jupiter = 5, Saturn = 6, Uranus = 7,
    Neptune = 8, Pluto = 9,
};

// ---- Kernels ---------------------------------------------------------------

// The MJD of hours (Universal Time) on a civil date; dates up to 1582
// October 4 are Julian, from October 15 Gregorian. 2000 January 1, 12h is 51544.5.
long double ModifiedJulianDate(std::int16_t day, std::int16_t month, std::int16_t year, long double hours) noexcept;

// Atan2 in degrees, -180..180: 0 when x and y are both 0.
long double Atan2Degrees(long double y, long double x) noexcept;

struct Vector3 {
    long double x = 0, y = 0, z = 0;
};

struct PositionVelocity {
    Vector3 position;  // AU
    Vector3 velocity;  // 1e-4 AU per day
};

// Rectangular position and velocity from L, B (degrees), R (AU) and their
// rates dl, db (1e-4 radian a day) and dr (1e-4 AU a day).
PositionVelocity PositionAndVelocity(long double L, long double B, long double R, long double dl,
                                     long double db, long double dr) noexcept;

// Geocentric ecliptic vector (AU) of a planet at heliocentric L, B, R seen
// from the Sun's geocentric LS, BS, RS, with light time and aberration
// applied. Planet 3 (the Earth) gives the zero vector.
Vector3 GeocentricPosition(long double T, long double L, long double B, long double R, long double LS,
                           long double BS, long double RS, int planet) noexcept;

// Ecliptic to equatorial with the mean obliquity of date.
void PlanetEclipticToEquatorial(long double T, Vector3& v) noexcept;
// The first-order nutation of an equatorial vector.
void PlanetNutation(long double T, Vector3& v) noexcept;

struct PolarCoordinates {
    long double distance = 0;   // same unit as the vector
    long double latitude = 0;   // degrees, the angle above the x-y plane (theta)
    long double longitude = 0;  // degrees, 0 <= phi < 360
};
PolarCoordinates CartesianToPolar(const Vector3& v) noexcept;

struct PlanetPositionResult {
    long double PlanetRightAscension = 0;  // hours, 0 <= RA < 24
    long double PlanetDeclination = 0;     // degrees
};

// The planet (0 the Sun, 1 Mercury .. 9 Pluto) at hours UT of the civil
// date (the series taken at hours + DeltaT of the date). The Earth, like any number above 9, gives right ascension 0 and
// declination 0. No failure result.
PlanetPositionResult ComputePlanetPosition(std::int16_t year, std::int16_t month, std::int16_t day,
                                           long double hours, int planet) noexcept;

// ---- Operation on the program state ----------------------------------------

// Sets p.sky.PlanetRightAscension and PlanetDeclination and returns them.
PlanetPositionResult ComputePlanetPosition(Program& p, std::int16_t year, std::int16_t month,
                                           std::int16_t day, long double hours, int planet) noexcept;

}  // namespace hilalix
