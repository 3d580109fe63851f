// The Sun, the Moon and the planets at the instant of a sky chart, with
// nothing that depends on the stars: what the star chart and the local sky
// draw besides the catalogues, and what a batch command can print.
#pragma once
#include <array>
#include <cstdint>

namespace hilalix {

struct Program;

// Everything the bodies of one chart depend on.
struct ChartInstant {
    std::int16_t year = 2000, month = 1, day = 1;  // the entered civil date
    long double midnightDayNumber = 0;  // DayNumber of 0h of that date
    long double universalHours = 0;     // UT from 0h of the date (may leave 0..24)
    long double localHours = 0;         // local standard time, counted the same way
    long double latitude = 0;           // degrees, north positive
    long double longitude = 0;          // degrees, east positive
    long double zoneDegrees = 0;        // zone hours x 15, east positive
    std::int16_t heightMetres = 0;
    bool topocentric = false;           // Sun and Moon seen from the place
    bool refraction = false;            // refract the Sun's and the Moon's altitude
    std::int16_t temperatureC = 25, pressureMb = 1010;
};

// The chart instant of the program's entered date and time (after
// ConvertEnteredTime) at CurrentPlace, with its settings. Reads p only.
ChartInstant ChartInstantOf(const Program& p);

struct SkyBodyPosition {
    long double rightAscension = 0;  // hours, 0 <= RA < 24
    long double declination = 0;     // degrees
    long double altitude = 0;        // degrees
    long double azimuth = 0;         // degrees from north through east, 0..360
};

struct ChartBodies {
    // Apparent places by the Sun and Moon theories, topocentric when the
    // instant asks; altitudes refracted when it asks.
    SkyBodyPosition sun, moon;
    long double moonIlluminatedFraction = 0;  // the phase, 0..1
    long double brightLimbAngle = 0;          // radians, 0..2 pi
    long double moonParallacticAngle = 0;     // radians, 0..2 pi
    long double longitudeDifference = 0;      // radians, Moon minus Sun in apparent longitude
    // Index = planet number (0 the Sun by the planetary theory, 3 the Earth:
    // all 0). Geocentric apparent places of the planetary theory; the
    // altitude is always refracted, as the local sky draws planets.
    std::array<SkyBodyPosition, 10> planets{};
};

// The same numbers as the Sun and Moon operations give for that instant,
// without touching any program state.
ChartBodies ComputeChartBodies(const ChartInstant& instant) noexcept;

// The Sun's track over the chart's date: its geocentric apparent place at
// every 6 minutes of Universal Time from 0h to 24h of the date, with the
// altitude (refracted when the instant asks) and azimuth of that same moment.
inline constexpr int kSunTrackPoints = 241;
using SunTrack = std::array<SkyBodyPosition, kSunTrackPoints>;
SunTrack ComputeSunTrack(const ChartInstant& instant) noexcept;

// The ecliptic as the equatorial chart traces it: the Sun's geocentric
// apparent right ascension and declination at 12h UT every other day from
// the day (the nearest whole day number) on, 370 days in all. Altitudes are
// not computed.
inline constexpr int kEclipticTracePoints = 185;
using EclipticTrace = std::array<SkyBodyPosition, kEclipticTracePoints>;
EclipticTrace ComputeEclipticTrace(long double dayNumber) noexcept;

}  // namespace hilalix
