// A Program set up at a place and an entered date, the way a calculation
// screen prepares one, for the ephemeris tests.
#pragma once
#include <cstdint>

#include "state/program.hpp"
#include "time/local_time.hpp"

namespace hilalix::test {

struct Site {
    long double latitude;   // degrees, north positive
    long double longitude;  // degrees, east positive
    long double zoneHours;  // east positive
    std::int16_t height;    // metres
};

inline constexpr Site kGreenwich{51.4772L, 0.0L, 0.0L, 0};

// Universal Time entry, no summer time, geocentric and airless unless the
// test changes the settings afterwards.
inline Program ProgramAt(const Site& s, std::int16_t year, std::int16_t month, std::int16_t day,
                         std::int16_t hour = 0, std::int16_t minute = 0) {
    Program p;
    p.CurrentPlace.latitude = s.latitude;
    p.CurrentPlace.longitude = s.longitude;
    p.CurrentPlace.zone = s.zoneHours * 15.0L;
    p.CurrentPlace.height = s.height;
    p.CurrentPlace.summerTime = 0;
    p.settings.timeMode = 1;
    p.settings.topocentric = 0;
    p.settings.refraction = 0;
    p.settings.sunsetKind = 'A';
    p.time.CurrentDateTime = {year, month, day, hour, minute, 0};
    ConvertEnteredTime(p);
    return p;
}

inline constexpr long double kRadToDeg = 57.295779513082320876798L;

// Difference of two angles in degrees, folded into -180..180.
inline long double AngleDifference(long double a, long double b) {
    long double d = a - b;
    while (d > 180.0L) d -= 360.0L;
    while (d < -180.0L) d += 360.0L;
    return d;
}

}  // namespace hilalix::test
