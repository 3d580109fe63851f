// Program-wide state of this subsystem: one value inside Program, copied with it.
#pragma once
#include <cstdint>

#include "common/real6.hpp"

namespace hilalix {

// The mean annual precession between two epochs (annual-rate method).
struct PrecessionFactors {
    Real6 MeanRightAscensionRate;  // seconds of time per year
    Real6 MeanDeclinationRate;     // arc seconds per year
    Real6 PrecessionYears;         // from the first epoch to the second
};

struct SkyState {
    PrecessionFactors precession;      // set by SetPrecessionEpochs
    Real6 PrecessedRightAscension;     // radians, of the last PrecessPosition
    Real6 PrecessedDeclination;        // radians

    // Layers of both sky charts: 1 on, -1 off, toggled by negation.
    std::int8_t ShowConstellationLines = 1;
    std::int8_t ShowConstellationNames = -1;

    // Local sky: 1 the horizon panel, -1 the all-sky disc (kept between
    // visits); SkyCleanView 1 hides the scales, texts and key bar (reset on
    // each visit).
    std::int8_t SkyViewMode = 1;
    std::uint8_t SkyCleanView = 0;

    // Of the last ComputePlanetPosition, extended reals like all its arithmetic.
    long double PlanetRightAscension = 0;  // hours, 0 <= RA < 24
    long double PlanetDeclination = 0;     // degrees
};

}  // namespace hilalix
