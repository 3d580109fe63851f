// A list of places, one a line, for batch runs over many places: the name of
// an atlas place ("Makkah", any case), or coordinates
// "LATITUDE,LONGITUDE,ZONE[,HEIGHT]" (degrees north and east, zone hours
// east, metres). Blank lines and lines starting with '#' are skipped.
// The reader is bounded: a file or a line too long, too many places, a
// number out of range or a line that is neither gives the line's number and
// what is wrong, and no list.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace hilalix {

inline constexpr std::size_t kMaxPlacesListBytes = 1 << 20;
inline constexpr std::size_t kMaxPlacesListLine = 200;
inline constexpr std::size_t kMaxPlacesListPlaces = 10000;

struct PlacesListEntry {
    int line = 0;             // 1-based, for messages
    bool byName = false;
    std::string name;         // as written, blanks at the ends removed
    double latitude = 0, longitude = 0, zoneHours = 0;
    int height = 0;
};

struct PlacesListParse {
    bool ok = false;
    std::string error;        // "line 3: ..." when not ok
    std::vector<PlacesListEntry> places;
};

PlacesListParse ParsePlacesList(std::string_view text);

}  // namespace hilalix
