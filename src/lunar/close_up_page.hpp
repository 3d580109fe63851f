// Everything the Moon close-up shows and draws with, for the current place
// and instant: the Moon's place, age and phase, the angles that turn the lit
// part, and the physical ephemeris (libration, axis, Sun seen from the Moon).
#pragma once
#include "common/date_time.hpp"

namespace hilalix {

struct Program;

struct MoonCloseUpPage {
    // Angles of the picture, radians.
    long double brightLimbAngle = 0;      // chi
    long double parallacticAngle = 0;     // q
    long double longitudeDifference = 0;  // Moon's apparent minus Sun's longitude
    long double elongation = 0;
    long double axisPositionAngle = 0;    // P
    long double librationLatitude = 0;    // b = b' + b''
    long double librationLongitude = 0;   // l = l' + l''

    // Shown figures.
    long double ageDays = 0;
    long double illuminatedFraction = 0;
    long double moonAltitude = 0, moonAzimuth = 0;  // degrees
    long double sunLatitude = 0;          // selenographic b0, degrees
    long double sunLongitude = 0;         // selenographic l0, degrees, 0 <= l0 < 360
    long double sunColongitude = 0;       // c0, degrees, 0 <= c0 < 360
    bool belowHorizon = false;

    // The instant as the user's clock reads it (summer time included).
    DateTime clock;
    bool summerTime = false;
    bool universalTime = false;           // the time mode is UT
    bool topocentric = false;
    bool refraction = false;
};

// Makes the entered instant current (summer time, Universal and local hours,
// the day number of its midnight, Delta T, the instant remembered for the
// next entry), finds the lunation for the Moon's age, then the Moon, the Sun
// and the physical ephemeris, leaving their results in p as the operations do.
MoonCloseUpPage RecomputeMoonCloseUp(Program& p);

}  // namespace hilalix
