// The places list of --places: names and coordinates, comments, and the
// bounds that keep any file from taking the run with it.
#include <gtest/gtest.h>

#include <string>

#include "atlas/places_list.hpp"

namespace hilalix {
namespace {

TEST(PlacesList, NamesCoordinatesAndComments) {
    const PlacesListParse p = ParsePlacesList("# observers\r\n  Kuala Lumpur \r\n\n21.4225, 39.8262, +3, 277\n-33.9,18.4,2\n");
    ASSERT_TRUE(p.ok) << p.error;
    ASSERT_EQ(p.places.size(), 3u);
    EXPECT_TRUE(p.places[0].byName);
    EXPECT_EQ(p.places[0].name, "Kuala Lumpur");
    EXPECT_EQ(p.places[0].line, 2);
    EXPECT_FALSE(p.places[1].byName);
    EXPECT_DOUBLE_EQ(p.places[1].latitude, 21.4225);
    EXPECT_DOUBLE_EQ(p.places[1].zoneHours, 3.0);
    EXPECT_EQ(p.places[1].height, 277);
    EXPECT_EQ(p.places[2].height, 0);
}

TEST(PlacesList, WhatIsWrongAndOnWhichLine) {
    const struct Case {
        std::string text;
        const char* error;
    } cases[] = {
        {"", "no place in it"},
        {"# only a comment\n\n", "no place in it"},
        {"Makkah\n90.5,0,0\n", "line 2: the latitude"},
        {"0,181,0\n", "line 1: the longitude"},
        {"0,0,15\n", "line 1: the zone"},
        {"0,0,0,-1\n", "line 1: the height"},
        {"0,0,0,10.5\n", "line 1: the height"},
        {"0,0\n", "line 1: expected LATITUDE,LONGITUDE,ZONE[,HEIGHT]"},
        {"0,0,0,0,0\n", "line 1: expected"},
        {"nan,0,0\n", "line 1: the latitude"},
        {"caf\xc3\xa9\n", "line 1: a place name"},
        {std::string(201, 'A') + "\n", "line 1: longer than 200"},
        {std::string(kMaxPlacesListBytes + 1, '\n'), "more than"},
    };
    for (const Case& c : cases) {
        const PlacesListParse p = ParsePlacesList(c.text);
        EXPECT_FALSE(p.ok) << c.error;
        EXPECT_TRUE(p.places.empty() || !p.ok);
        EXPECT_NE(p.error.find(c.error), std::string::npos) << p.error;
    }
    std::string many;
    for (std::size_t i = 0; i <= kMaxPlacesListPlaces; ++i) many += "0,0,0\n";
    const PlacesListParse p = ParsePlacesList(many);
    EXPECT_FALSE(p.ok);
    EXPECT_NE(p.error.find("line 10001: more than 10000 places"), std::string::npos) << p.error;
}

}  // namespace
}  // namespace hilalix
