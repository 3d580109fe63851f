// The coordinate chain shared by the Sun and the Moon: nutation and the
// obliquity of the ecliptic, ecliptic to equatorial coordinates with the
// optional topocentric correction, equatorial to horizon coordinates with the
// optional refraction, and the parallactic angle.
//
// Pure kernels return result structs; the operations on Program call them and
// leave their results in p.eph, reading the place from p.CurrentPlace and the
// options from p.settings.
#pragma once
#include <cstdint>

namespace hilalix {

struct Program;

inline constexpr long double kDegree = 3.141592653589793238462643383279502884L / 180.0L;

// ---- Kernels -------------------------------------------------------------

struct NutationResult {
    long double NutationLongitude = 0;  // degrees
    long double NutationObliquity = 0;  // degrees
};
// Nutation for the date dn (days from 1900 January 0.5).
NutationResult Nutation(long double dn) noexcept;

// Mean obliquity of the ecliptic for dn, degrees.
long double MeanObliquity(long double dn) noexcept;

struct EquatorialResult {
    long double RightAscension = 0;  // radians, -pi/2 .. 3 pi/2 (not reduced)
    long double Declination = 0;     // radians
};
// Geocentric equatorial coordinates of ecliptic lambda, beta (radians) for
// the obliquity eps (degrees).
EquatorialResult EclipticToEquatorial(long double lambda, long double beta,
                                      long double obliquityDegrees) noexcept;

struct TopocentricResult {
    long double ParallaxInRightAscension = 0;     // radians
    long double TopocentricDeclination = 0;       // radians
    long double TopocentricDistance = 0;          // in units of the geocentric distance
    long double MoonTopocentricSemiDiameter = 0;  // radians (Moon mode only, else 0)
};
// mode 's' (Sun): parallax is the sine of the horizontal parallax; any other
// mode (Moon): the horizontal parallax angle. hourAngle, declination and
// latitude in radians, height in metres.
TopocentricResult TopocentricCorrection(char mode, long double parallax, long double hourAngle,
                                        long double declination, long double height,
                                        long double latitude) noexcept;

struct HorizontalResult {
    long double Altitude = 0;  // degrees, without refraction
    long double Azimuth = 0;   // degrees from north through east, 0 <= A < 360
};
// Altitude and azimuth of a body at declination decDegrees and hour angle
// hourAngleHours seen from latitudeDegrees (not exactly +-90: the operation
// moves the poles off by 1e-7 degrees first).
HorizontalResult EquatorialToHorizontal(long double decDegrees, long double hourAngleHours,
                                        long double latitudeDegrees) noexcept;

// Apparent altitude (degrees) of a true altitude h for the air temperature
// (Celsius) and pressure (millibars); unchanged at or below -5 degrees.
long double RefractAltitude(long double h, std::int16_t temperature, std::int16_t pressure) noexcept;

// Parallactic angle, radians 0..2 pi, of a body at declination dec (radians)
// and hour angle hourAngleHours seen from latitudeDegrees.
long double ParallacticAngleAt(long double dec, long double hourAngleHours,
                               long double latitudeDegrees) noexcept;

// Dip of the horizon, radians, for a height in metres (1.93' x sqrt(height));
// a place below sea level has no dip.
long double HorizonDip(std::int16_t heightMetres) noexcept;

// ---- Operations on the program state --------------------------------------

// Sets p.eph.NutationLongitude and NutationObliquity for dn; the result of
// the last day asked stays in p.eph, so asking for it again is free.
void Nutation(Program& p, long double dn) noexcept;

// Sets and returns p.eph.Obliquity (mean obliquity of dn + the current
// NutationObliquity, so Nutation must have run for the same date).
long double Obliquity(Program& p, long double dn) noexcept;

// True when EclipticToEquatorial in mode 'm' or 's' applies the topocentric
// correction: by the criterion's frame while CriterionPositionMode is 1
// (CriterionFrameTopocentric), otherwise by the topocentric setting.
bool TopocentricWanted(const Program& p) noexcept;

// Ecliptic lambda, beta (radians) at the Universal instant dn + hours / 24 to
// p.eph.RightAscension and Declination (and the geocentric copies). mode 'm'
// Moon, 's' Sun (topocentric when TopocentricWanted, then RA reduced into
// 0..2 pi), 'x' geocentric only and not reduced.
void EclipticToEquatorial(Program& p, long double lambda, long double beta, long double dn,
                          long double hours, char mode);

// Leaves p.eph.ParallaxInRightAscension, TopocentricDeclination and, in Moon
// mode, MoonTopocentricSemiDiameter.
void TopocentricCorrection(Program& p, char mode, long double parallax, long double hourAngle,
                           long double declination, long double height,
                           long double latitude) noexcept;

// Altitude, azimuth and hour angle (p.eph.Altitude, Azimuth, HourAngle) of
// raDegrees, decDegrees at localHours (local standard time from 0h of the
// entered date). refractionMode -1 never refracts, 1 always, anything else
// follows the refraction setting. A place exactly at a pole is moved to
// +-89.9999999 degrees in p.CurrentPlace (the change stays).
void EquatorialToHorizontal(Program& p, long double raDegrees, long double decDegrees,
                            long double localHours, std::int16_t refractionMode);

// Parallactic angle (radians, 0..2 pi) of dec, ra (radians) at local
// standard time t (hours) on the entered date at the current place.
long double ParallacticAngle(Program& p, long double dec, long double ra, long double t);

}  // namespace hilalix
