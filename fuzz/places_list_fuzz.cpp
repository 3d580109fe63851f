// A places list (--places FILE): any text gives a list within its bounds
// with every number in range, or an error naming a line.
#include <cmath>

#include "atlas/places_list.hpp"
#include "fuzz_support.hpp"

using namespace hilalix;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const PlacesListParse parse = ParsePlacesList(fuzz::AsText(data, size));
    fuzz::Require(parse.ok == parse.error.empty(), "an error exactly when no list");
    fuzz::Require(!parse.ok || !parse.places.empty(), "a list holds a place");
    fuzz::Require(parse.places.size() <= kMaxPlacesListPlaces, "the list is bounded");
    for (const PlacesListEntry& e : parse.places) {
        if (e.byName) {
            fuzz::Require(!e.name.empty() && e.name.size() <= kMaxPlacesListLine, "a name within the line");
            continue;
        }
        fuzz::Require(std::fabs(e.latitude) <= 90 && std::fabs(e.longitude) <= 180, "coordinates in range");
        fuzz::Require(std::fabs(e.zoneHours) <= 14 && e.height >= 0 && e.height <= 9999, "zone and height in range");
    }
    return 0;
}
