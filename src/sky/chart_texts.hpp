// The texts the two sky charts write beside the picture: the instant, the
// model of the Sun and the Moon, and their coordinates.
#pragma once
#include <string>

#include "common/date_time.hpp"

namespace hilalix {

struct ChartBodies;

// What the texts depend on besides the bodies.
struct ChartTextInputs {
    DateTime shown;            // the clock time as entered (summer time included)
    bool summerTime = false;   // summer time is in force
    bool universal = false;    // times are entered in UT
    bool topocentric = false;
    bool refraction = false;
};

struct StarChartTexts {
    std::string timeLine;     // "18h 5m 0s * LT"
    std::string dateLine;     // "     10 Mar 2024"
    std::string modelLine;    // "Topocentric" or "Geocentric"
    std::string moonLine;     // "Moon Dec: -3.250, RA: 23.512 "
    std::string sunLine;      // "Sun  Dec: -3.912, RA: 23.389 "
    std::string phaseLine;    // "Phase: 0.0012"
    std::string limbLine;     // "Bright limb angle: 264.112"
};
StarChartTexts ComputeStarChartTexts(const ChartTextInputs& in, const ChartBodies& bodies);

struct LocalSkyTexts {
    std::string timeLine, dateLine;  // "18h 5m 0s LT", "10 Mar 2024"
    std::string modelLine;           // "Topocentric" or "Geocentric"
    std::string refractionLine;      // "Refraction ON" or "Refraction OFF"
    std::string moonAltitude, moonAzimuth, sunAltitude, sunAzimuth;  // "Moon Alt: 7.125", ...
};
LocalSkyTexts ComputeLocalSkyTexts(const ChartTextInputs& in, const ChartBodies& bodies);

}  // namespace hilalix
