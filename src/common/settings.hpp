// The persistent options (the 80-byte DEFAULTS.HX record) and the few
// program-wide options the reset operations also set but the file does not hold.
// The member initialisers are the built-in defaults: the reset operations and
// the settings range table take them from a default-constructed Settings.
#pragma once
#include <cstdint>
#include <string>

#include "common/real6.hpp"

namespace hilalix {

struct Settings {
    // Stored in DEFAULTS.HX, in record order.
    std::string defaultPlaceName;          // at most 15 characters
    std::int16_t yearWritten = 0;          // system year at start-up
    std::uint8_t summerStartMonth = 3;
    std::uint8_t summerEndMonth = 10;
    std::uint8_t summerStartWhich = 4;     // 0 last .. 4 fourth, or a day when the weekday is "Day"
    std::uint8_t summerEndWhich = 4;
    std::string summerStartWeekday = "Sunday";  // "Day" or a weekday name, at most 9
    std::string summerEndWeekday = "Sunday";
    std::uint8_t timeMode = 0;             // 1 = UT, 0 = local civil time
    char monitorType = 'C';                // 'C' colour, 'B' black and white
    Real6 criterionParameter = 10.0L;
    Real6 rgoMinMoonAltitude = 10.0L;
    std::int16_t reservedInteger = 10;
    Real6 rgoMaxRelativeAzimuth = 0.2L;
    std::uint8_t criterion = 12;           // CriterionId 0..12 or 14..18
    std::uint8_t scanLongitudeStep = 2;
    std::uint8_t scanLatitudeStep = 2;
    std::int16_t scanLatitudeMin = -60;
    std::int16_t scanLatitudeMax = 60;
    std::uint8_t topocentric = 1;
    std::uint8_t refraction = 1;
    std::int16_t mapType = 0;              // 0 full flat, 1 split flat, 2 split sphere (low byte stored)
    char sunsetKind = 'A';                 // 'A' apparent, 'T' geometric
    std::int16_t temperatureC = 25;
    std::int16_t pressureMb = 1010;
    std::uint8_t yallopTime = 5;           // 0 sunset, 1 best time, 5 Sun at -5 degrees
    // After the 80 bytes of the first record: Schaefer's model (criterion 13).
    std::uint8_t relativeHumidity = 40;    // percent
    std::uint8_t aidApertureMm = 50;       // the binoculars of the model: 7 x 50
    std::uint8_t aidMagnification = 7;
    std::uint8_t aidTransmission = 80;     // percent of the light through the optics

    // Set by the reset operations, not stored in the file.
    char skyViewDirection = 'N';           // local sky: 'N', 'E', 'S' or 'W'
    std::int16_t maxStarMagnitude = 5;     // 1..7
    Real6 skyZoomX = 1.0L;
    Real6 skyZoomY = 1.0L;
};

}  // namespace hilalix
