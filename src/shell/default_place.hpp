// The place the program starts with before any is chosen: Makkah, whose
// evening sky decides the start of the month for many users. It is also in
// the shipped atlas under the same name.
#pragma once
#include "common/place.hpp"

namespace hilalix {

inline Place BuiltInDefaultPlace() {
    Place p;
    p.name = "MAKKAH";
    p.country = "SAUDI ARABIA";
    p.latitude = 21.4225L;
    p.longitude = 39.8262L;
    p.zone = 45.0L;  // UT+3 h, held in degrees
    p.height = 277;
    p.summerTime = 0;  // Saudi Arabia keeps no summer time
    return p;
}

}  // namespace hilalix
