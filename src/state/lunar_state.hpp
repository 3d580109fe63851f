// Program-wide state of this subsystem: one value inside Program, copied with it.
#pragma once
#include <array>
#include <cstdint>

#include "common/real6.hpp"
#include "state/crater_label.hpp"
#include "state/lunar_ephemeris_types.hpp"

namespace hilalix {

struct LunarState {
    // The physical ephemeris of the last instant computed.
    LunarArguments Arguments;
    LunarPhysicalEphemeris PhysicalEphemeris;
    // What the geocentric optical libration kept for the topocentric
    // corrections: the place's latitude (degrees) and the Moon's geocentric
    // declination, right ascension, hour angle and parallax (radians).
    long double TopocentricLatitude = 0, MoonDeclination = 0, MoonRightAscension = 0;
    long double MoonHourAngle = 0, MoonParallax = 0;
    // The heliocentric working direction of the Moon (radians) left by
    // ComputeSelenographicSun for the Sun's optical libration.
    long double SunWorkingLongitude = 0, SunWorkingLatitude = 0;

    // Close-up display switches: 1 on, -1 off, flipped by negation.
    std::int16_t ShowCraters = -1;
    std::int8_t ShowCraterNames = -1;
    std::int16_t ShowMoonGrid = -1;
    std::int8_t UseArcLength = -1;
    // Crescent arc length of the last phase figure, degrees (180 without UseArcLength).
    Real6 ArcLength = 180.0L;

    // Names written beside the largest craters, filled while the craters are drawn.
    std::array<CraterLabel, kCraterLabelCapacity> CraterLabels{};
    std::int16_t CraterLabelCount = 0;
};

}  // namespace hilalix
