// How the Moon's face is turned towards the observer at one instant: the
// optical and physical librations, the position angle of the rotation axis
// and the selenographic place of the Sun, after Meeus (Astronomical
// Algorithms, 1991, with the fundamental arguments of his lunar theory).
//
// Kernels are pure functions returning value structs; the operations on
// Program call them and leave their results in p.lunar, as the close-up and
// the libration graph expect. Angles are radians unless a name says degrees.
#pragma once
#include <cstdint>

#include "ephemeris/moon.hpp"
#include "state/lunar_ephemeris_types.hpp"

namespace hilalix {

struct Program;

// Inclination of the mean lunar equator to the ecliptic, 1.54242 degrees.
inline constexpr long double kLunarEquatorInclination = 0.026920307448610938L;

// ---- Kernels ---------------------------------------------------------------

// The fundamental arguments at the Universal instant dayNumber + hours / 24
// (day number = Julian Day - 2415020; no Delta T is added).
LunarArguments ComputeLunarArguments(long double dayNumber, long double universalHours) noexcept;

struct OpticalLibrationResult {
    long double lPrime = 0;  // optical libration in longitude, -350..10 degrees as radians
    long double bPrime = 0;  // optical libration in latitude
    long double A = 0;       // auxiliary angle, 0..2 pi
};
// The optical libration of a direction given as a working ecliptic longitude
// and latitude referred to the Moon (the Moon's own place, or the Sun's
// heliocentric direction of the Moon).
OpticalLibrationResult OpticalLibrationOfDirection(const LunarArguments& a, long double workingLongitude,
                                                   long double workingLatitude) noexcept;

// The geocentric optical libration of the Moon at ecliptic lambda, beta
// (without nutation) with the nutation in longitude nutationDegrees added.
OpticalLibrationResult ComputeOpticalLibration(const LunarArguments& a, long double lambda, long double beta,
                                               long double nutationDegrees) noexcept;

struct PhysicalLibrationResult {
    long double rho = 0, sigma = 0, tau = 0;  // the physical libration series
    long double lDoublePrime = 0;              // physical libration in longitude
    long double bDoublePrime = 0;              // physical libration in latitude
};
// rho, sigma and tau of the instant (no libration yet).
PhysicalLibrationResult PhysicalLibrationSeries(const LunarArguments& a) noexcept;
// The series and the physical libration of the optical solution A, b'.
PhysicalLibrationResult ComputePhysicalLibration(const LunarArguments& a, long double A, long double bPrime) noexcept;

struct AxisPositionAngleResult {
    long double omega = 0;  // right ascension of the axis' ascending direction, 0..2 pi
    long double P = 0;      // position angle of the axis, 0..2 pi
};
// The position angle of the rotation axis for the apparent right ascension
// alpha, the true obliquity (degrees), the nutation in longitude (degrees)
// and the total libration in latitude b' + b''.
AxisPositionAngleResult ComputeAxisPositionAngle(const LunarArguments& a, const PhysicalLibrationResult& physical,
                                                 long double nutationDegrees, long double obliquityDegrees,
                                                 long double alpha, long double totalLatitude) noexcept;

struct TopocentricLibrationResult {
    long double Q = 0;        // parallactic angle, 0..2 pi
    long double z = 0;        // zenith distance
    long double piPrime = 0;  // parallax along the vertical
    long double deltaL = 0, deltaB = 0, deltaP = 0;
};
// The corrections from the Earth's centre to a place at latitudeDegrees: the
// Moon at geocentric declination delta, local hour angle H and horizontal
// parallax parallax; P and bPrime the geocentric position angle and optical
// latitude libration.
TopocentricLibrationResult TopocentricLibrationCorrection(long double latitudeDegrees, long double delta,
                                                          long double H, long double parallax, long double P,
                                                          long double bPrime) noexcept;

struct SelenographicSunResult {
    long double lambdaH = 0, betaH = 0;  // heliocentric working direction of the Moon
    long double l0Prime = 0, b0Prime = 0, A = 0;
    long double l0DoublePrime = 0, b0DoublePrime = 0;
    long double l0 = 0, b0 = 0;          // radians; l0 may lie anywhere in -350..370 degrees
    long double c0 = 0;                  // colongitude, degrees, 0 <= c0 < 360
};
// The Sun seen from the Moon: lambda, beta the Moon's geometric ecliptic
// place, parallax its horizontal parallax, sunDistance in astronomical
// units, sunLongitude the Sun's geometric longitude; physical gives rho,
// sigma and tau of the instant.
SelenographicSunResult ComputeSelenographicSun(const LunarArguments& a, const PhysicalLibrationResult& physical,
                                               long double lambda, long double nutationDegrees, long double beta,
                                               long double parallax, long double sunDistance,
                                               long double sunLongitude) noexcept;

// Colongitude (degrees, 0 <= c0 < 360) of a selenographic Sun longitude l0 in degrees.
long double SunColongitude(long double l0Degrees) noexcept;

// Copying a step's results into the record: the physical libration (rho,
// sigma, tau, l'', b''); the Sun's place (A, l0', b0', l0'', b0'', l0, b0,
// c0); and the topocentric corrections, kept and added to l', b' and P.
void StorePhysicalLibration(LunarPhysicalEphemeris& e, const PhysicalLibrationResult& r) noexcept;
void StoreSelenographicSun(LunarPhysicalEphemeris& e, const SelenographicSunResult& r) noexcept;
void ApplyTopocentricLibration(LunarPhysicalEphemeris& e, const TopocentricLibrationResult& t) noexcept;
// rho, sigma and tau of the record, for the steps that reuse them.
PhysicalLibrationResult StoredLibrationSeries(const LunarPhysicalEphemeris& e) noexcept;

// Everything the physical ephemeris of one instant is computed from.
struct LunarEphemerisInputs {
    long double dayNumber = 0, universalHours = 0;
    long double moonLongitude = 0, moonLatitude = 0;  // geometric, radians
    long double moonParallax = 0;                     // radians
    long double nutationLongitude = 0;                // degrees
    long double obliquity = 0;                        // true, degrees
    long double moonRightAscension = 0;               // geocentric, without nutation, radians
    long double moonDeclination = 0;
    long double hourAngle = 0;                        // of that right ascension, radians
    long double latitude = 0;                         // of the place, degrees
    long double sunDistance = 0;                      // astronomical units
    long double sunLongitude = 0;                     // geometric, radians
};

struct LunarEphemerisResult {
    LunarArguments arguments;
    LunarPhysicalEphemeris ephemeris;
};
// The whole sequence: arguments, optical and physical libration, position
// angle, the topocentric corrections when topocentric is set, and (when
// withSun is set) the Sun's selenographic place; otherwise l0, b0, c0 stay 0.
LunarEphemerisResult ComputeLunarPhysicalEphemeris(const LunarEphemerisInputs& in, bool topocentric,
                                                   bool withSun) noexcept;

// The inputs at a Universal instant for a place, from the Sun, Moon and
// nutation theories: localHours is the local standard time of the same
// instant on the day of dayNumber (for the hour angle); the year only keeps
// the sidereal time precise. The theories are taken at the Dynamical instant
// (Delta T of the date added).
LunarEphemerisInputs LunarEphemerisInputsAt(long double dayNumber, long double universalHours,
                                            long double localHours, long double latitudeDegrees,
                                            long double longitudeDegrees, long double zoneDegrees,
                                            std::int16_t year) noexcept;
// The same from a Moon position and the day's nutation (degrees) and true
// obliquity already at hand; the Sun is left out (sunDistance 0).
LunarEphemerisInputs LunarEphemerisInputsFrom(const MoonPositionResult& moon, long double dayNumber,
                                              long double universalHours, long double localHours,
                                              long double nutationLongitude, long double obliquity,
                                              long double latitudeDegrees, long double longitudeDegrees,
                                              long double zoneDegrees, std::int16_t year) noexcept;

// ---- Operations on the program state ------------------------------------------

// Fills p.lunar.Arguments.
void ComputeLunarArguments(Program& p, long double dayNumber, long double universalHours) noexcept;

// heliocentric 0: the Moon's optical libration of lambda, beta (radians,
// without nutation) and nutationDegrees into l', b' and A of
// p.lunar.PhysicalEphemeris, keeping phi (degrees), delta, alpha, H and
// parallax for the topocentric corrections, which are set to 0 here.
// heliocentric 1: the same for the Sun's working direction stored by
// ComputeSelenographicSun; nothing is kept for the corrections.
void ComputeOpticalLibration(Program& p, long double lambda, long double beta, long double nutationDegrees,
                             long double parallax, long double phi, long double delta, long double alpha,
                             long double obliquityDegrees, long double H, std::uint8_t heliocentric) noexcept;

// rho, sigma, tau, l'' and b'' from p.lunar.Arguments and the stored A, b'.
void ComputePhysicalLibration(Program& p) noexcept;

// P of p.lunar.PhysicalEphemeris (geocentric); lambda and beta are not needed
// by the formula and are accepted for the callers' sake.
void ComputeAxisPositionAngle(Program& p, long double lambda, long double beta, long double nutationDegrees,
                              long double obliquityDegrees, long double alpha) noexcept;

// When the topocentric setting is 1: Δl, Δb, ΔP from the place and Moon kept
// by ComputeOpticalLibration, added to l', b' and P. Otherwise nothing.
void ComputeTopocentricLibration(Program& p) noexcept;

// l0', b0', l0'', b0'', l0, b0 and c0; the Moon's l' and b' are kept, A is
// left as the Sun's.
void ComputeSelenographicSun(Program& p, long double lambda, long double nutationDegrees, long double beta,
                             long double parallax, long double sunDistance, long double sunLongitude) noexcept;

// The physical ephemeris of the current instant (MidnightDayNumber,
// UniversalHours, LocalHours at CurrentPlace) from the Moon, Sun and
// nutation results the caller left in p.eph. Like the steps it is made of it
// sets p.eph.RightAscension and Declination (and their geocentric copies) to
// the Moon's geocentric place without nutation, and the sidereal results of p.time.
void ComputeLunarPhysicalEphemeris(Program& p);

}  // namespace hilalix
