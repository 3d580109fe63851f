// An observing place, as the atlas stores it and as every calculation uses it.
#pragma once
#include <cstdint>
#include <string>

#include "common/real6.hpp"

namespace hilalix {

struct Place {
    std::string name;     // at most 15 characters, upper case
    std::string country;  // at most 15 characters, upper case
    Real6 latitude;       // degrees, north positive
    Real6 longitude;      // degrees, east positive
    Real6 zone;           // degrees: zone hours x 15, east positive
    std::int16_t height = 0;     // metres
    std::uint8_t summerTime = 0; // 1 = the place observes summer time
    // IANA time-zone name ("Australia/Adelaide"), empty when none: where the
    // time-zone database knows it, it decides the place's clock times.
    std::string zoneName;
};

}  // namespace hilalix
