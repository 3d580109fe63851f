// The geometry by which a young crescent is judged and drawn: the Moon's age,
// elongation, phase angle and illuminated fraction, semi-diameter, crescent
// width, magnitude, the position angle of the bright limb, the lag between
// sunset and moonset and Yallop's best time.
//
// Kernels are pure functions of their arguments; the operations on Program
// read the place, date and ephemeris results and leave theirs in p.crescent.
#pragma once

#include "common/real6.hpp"
#include "state/crescent_state.hpp"

namespace hilalix {

struct Program;

// ---- Kernels ---------------------------------------------------------------

// Angular separation (radians, 0..pi) of two equatorial positions (radians).
// A cosine pushed just beyond +-1 by rounding gives 0 or pi.
long double Elongation(long double ra1, long double dec1, long double ra2, long double dec2) noexcept;

// Phase angle Sun-Moon-Earth (radians) from the geometric ecliptic longitudes
// of Moon and Sun, the Moon's latitude and the mean anomalies of Moon (M')
// and Sun (M), all radians. Geocentric, without nutation.
long double PhaseAngle(long double moonLongitude, long double moonLatitude, long double sunLongitude,
                       long double moonMeanAnomaly, long double sunMeanAnomaly) noexcept;

// Illuminated fraction k of the disc for a phase angle (radians).
long double IlluminatedFraction(long double phaseAngle) noexcept;

// Apparent magnitude for a phase angle in degrees.
long double LunarMagnitude(long double phaseAngleDegrees) noexcept;

// Crescent width in arc-minutes for a semi-diameter and an elongation (radians).
long double CrescentWidth(long double semiDiameter, long double elongation) noexcept;

// Geocentric semi-diameter (radians) for the Moon's horizontal parallax.
long double GeocentricSemiDiameter(long double moonParallax) noexcept;

// Position angle of the Moon's bright limb, radians 0..2 pi, from the Sun's and
// the Moon's declination and right ascension (radians).
long double BrightLimbAngle(long double sunDec, long double sunRa, long double moonDec,
                            long double moonRa) noexcept;

// The criteria's relative azimuth: the plain absolute difference of the two
// azimuths (degrees, 0..360; 359 and 1 give 358).
long double CriterionRelativeAzimuth(long double sunAzimuth, long double moonAzimuth) noexcept;

// ---- Operations on the program state ----------------------------------------

// Moon's age in days at a UT hour of the current date, from the conjunction in
// p.eph.NewMoonDayNumber (Dynamical Time) and p.time.DeltaTHours.
long double MoonAgeAt(const Program& p, long double utHours) noexcept;

// Sun and Moon at a UT hour of the current date: positions, distance,
// semi-diameter, elongation, phase angle, illuminated fraction and age. The
// horizon fields are left 0; the caller adds them (FillHorizonCoordinates).
MoonSunSituation ComputeSituation(Program& p, long double utHours);

// Adds the Moon's and the Sun's altitude and azimuth at a local standard time
// (hours) with a refraction mode (-1 none, 1 always, 0 by the option).
void FillHorizonCoordinates(Program& p, MoonSunSituation& s, long double localHours,
                            std::int16_t refractionMode);

// Completes p.crescent.SituationAtTime for the entered instant: takes the
// Moon's apparent right ascension, declination, altitude and azimuth as the
// caller just left them in p.eph (MoonPosition, EclipticToEquatorial in Moon
// mode, EquatorialToHorizontal), then the Sun, phase angle, illuminated
// fraction, longitude difference, bright-limb and parallactic angles.
void ComputeCurrentGeometry(Program& p);

// Moonset minus sunset in hours, both on the same clock, from the last
// MoonRiseSet and SunRiseSet. Meaningful only when both events exist.
long double MoonsetLag(const Program& p) noexcept;

// Yallop's best time, sunset + 4/9 of the lag, on the display clock (UT in the
// UT time mode, local clock time with summer time otherwise).
long double BestTime(const Program& p, long double lagHours) noexcept;

// The evening instant of the Sun 5 degrees down (SunAtDepression with pass
// count n) into p.crescent.Minus5Time (local standard time) and Minus5Flag
// (1 when the Sun does not get that low); returns the time.
long double ComputeMinus5Time(Program& p, int passes);

}  // namespace hilalix
