// The Moon's geocentric ecliptic longitude, latitude, horizontal parallax and
// distance from a truncated trigonometric theory: six mean elements with
// secular and periodic corrections, then 50 periodic terms in longitude, 45
// in latitude and 30 plus a constant in parallax. Geometric coordinates,
// mean equinox of date; good to a few hundredths of a degree.
#pragma once

namespace hilalix {

struct Program;

struct MoonPositionResult {
    long double MoonLongitude = 0;    // radians, 0..2 pi
    long double MoonLatitude = 0;     // radians
    long double MoonParallax = 0;     // equatorial horizontal parallax, radians
    long double MoonDistanceKm = 0;   // 6378.14 / sin(parallax); rounded to a 6-byte real when stored in p.eph
    long double SunMeanAnomaly = 0;   // corrected M, radians
    long double MoonMeanAnomaly = 0;  // corrected M', radians
};
// The Moon at the Dynamical instant dn + hours / 24 (dn in days from 1900
// January 0.5): a caller with a Universal instant adds Delta T to the hours.
MoonPositionResult MoonPosition(long double dn, long double hours) noexcept;

// Depression (radians below the horizon) of the Moon's centre when its upper
// limb touches the horizon with 34' of refraction: semi-diameter + 34' -
// parallax (negative: the centre is then slightly above the horizon).
long double MoonHorizonDepression(long double moonParallax) noexcept;

// Sets p.eph.MoonLongitude, MoonLatitude, MoonParallax, MoonDistanceKm,
// SunMeanAnomaly and MoonMeanAnomaly for the Universal instant dn + hours /
// 24: the theory taken at hours + p.time.DeltaTHours (Dynamical Time).
void MoonPosition(Program& p, long double dn, long double hours) noexcept;

}  // namespace hilalix
