// The Sun and the Moon at one instant of the current date, with the Moon in
// both frames, whatever the topocentric setting and the criterion frame mode:
// what the criteria that take their own instant (best time, morning, the
// evening of Schaefer's model) compare.
#pragma once

namespace hilalix {

struct Program;

struct Horizontal {
    long double altitude = 0, azimuth = 0;  // degrees
};

struct SkyAtInstant {
    long double sunRa = 0, sunDec = 0;  // radians, geocentric apparent
    Horizontal sun;                     // airless
    long double geoRa = 0, geoDec = 0, topoRa = 0, topoDec = 0;  // Moon, radians
    Horizontal geoMoon, topoMoon;       // airless
    long double parallax = 0;           // radians
    long double topoSemiDiameter = 0;   // radians
    long double moonDistanceKm = 0;     // geocentric
};

// At t hours UT of the current date, at p.CurrentPlace.
SkyAtInstant SkyAt(Program& p, long double t);

// The refracted altitude (degrees) of a position (radians) at local standard time.
long double RefractedAltitude(Program& p, long double ra, long double dec, long double localHours);

}  // namespace hilalix
