// What the map files of one full-evening map show: the zones, the inputs,
// the sightings and the coastlines; and the file forms built from it (SVG,
// GeoJSON, KML, a self-contained HTML page).
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "cli/json_values.hpp"
#include "crescent/criterion_names.hpp"
#include "cli/zone_polygons.hpp"

namespace hilalix {

struct WorldMap;

struct MapReport {
    int criterion = 12;
    std::string criterionName;  // as the screens name it: "Yallop/-5"
    std::string criterionNote;  // which Yallop it is (12 or 14), else empty
    std::string date;           // YYYY-MM-DD of the evening
    double resolution = 1.0;
    double latitudeLow = -60, latitudeHigh = 60;
    std::vector<VerdictZone> zones;
    const WorldMap* world = nullptr;               // coastlines; null or empty: none drawn
    std::vector<std::pair<std::string, std::string>> inputs;  // label, value
    Json sightings = Json::array();                // as the map command reports them
    std::string credit;                            // the program's one-line credit
};

// Class of a verdict for the files: "A".."D" for Yallop, "visible" and
// "improbable" for the other criteria; its label and colour (#rrggbb).
std::string VerdictClassName(int criterion, int verdict);
std::string VerdictClassLabel(int criterion, int verdict);
std::string VerdictClassColour(int criterion, int verdict);

std::string MapSvg(const MapReport& r);
std::string MapGeoJson(const MapReport& r);
std::string MapKml(const MapReport& r);
std::string MapHtml(const MapReport& r);

// Text for XML and HTML: & < > " escaped.
std::string XmlEscaped(const std::string& s);

}  // namespace hilalix
