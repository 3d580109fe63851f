// The zones as GeoJSON (one feature per verdict class, a MultiPolygon with
// the criterion and the date as properties) and as KML (one placemark per
// class).
#include <cstdio>

#include "cli/map_report.hpp"

namespace hilalix {
namespace {

Json Coordinates(const Ring& ring) {
    Json a = Json::array();
    for (const LonLat& p : ring) a.push_back(Json::array({Rounded(p[0]), Rounded(p[1])}));
    return a;
}

std::string KmlCoordinates(const Ring& ring) {
    std::string s;
    char text[64];
    for (const LonLat& p : ring) {
        std::snprintf(text, sizeof text, "%s%.6f,%.6f", s.empty() ? "" : " ", p[0], p[1]);
        s += text;
    }
    return s;
}

// KML colours are aabbggrr.
std::string KmlColour(const std::string& rgb, const char* alpha) {
    return std::string(alpha) + rgb.substr(5, 2) + rgb.substr(3, 2) + rgb.substr(1, 2);
}

}  // namespace

std::string MapGeoJson(const MapReport& r) {
    Json features = Json::array();
    for (const VerdictZone& z : r.zones) {
        Json polygons = Json::array();
        for (const ZonePolygon& p : z.polygons) {
            Json rings = Json::array({Coordinates(p.outer)});
            for (const Ring& h : p.holes) rings.push_back(Coordinates(h));
            polygons.push_back(std::move(rings));
        }
        Json properties = {{"class", VerdictClassName(r.criterion, z.verdict)},
                           {"verdict", z.verdict},
                           {"label", VerdictClassLabel(r.criterion, z.verdict)},
                           {"criterion", r.criterionName},
                           {"criterion_id", r.criterion},
                           {"date", r.date},
                           {"resolution_deg", r.resolution},
                           {"grid_points", z.points},
                           {"fill", VerdictClassColour(r.criterion, z.verdict)}};
        features.push_back({{"type", "Feature"},
                            {"properties", std::move(properties)},
                            {"geometry", {{"type", "MultiPolygon"}, {"coordinates", std::move(polygons)}}}});
    }
    const Json collection = {{"type", "FeatureCollection"}, {"features", std::move(features)}};
    return collection.dump() + "\n";
}

std::string MapKml(const MapReport& r) {
    std::string s = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<kml xmlns=\"http://www.opengis.net/kml/2.2\">\n<Document>\n";
    s += "<name>" + XmlEscaped("Crescent visibility " + r.date + " " + r.criterionName) + "</name>\n";
    for (const VerdictZone& z : r.zones) {
        const std::string colour = VerdictClassColour(r.criterion, z.verdict);
        s += "<Style id=\"class" + std::to_string(z.verdict) + "\"><LineStyle><color>" + KmlColour(colour, "ff") +
             "</color><width>1</width></LineStyle><PolyStyle><color>" + KmlColour(colour, "b3") +
             "</color></PolyStyle></Style>\n";
    }
    for (const VerdictZone& z : r.zones) {
        s += "<Placemark>\n<name>" + XmlEscaped(VerdictClassLabel(r.criterion, z.verdict)) + "</name>\n";
        s += "<styleUrl>#class" + std::to_string(z.verdict) + "</styleUrl>\n<ExtendedData>\n";
        const std::pair<const char*, std::string> data[] = {
            {"class", VerdictClassName(r.criterion, z.verdict)}, {"verdict", std::to_string(z.verdict)},
            {"criterion", r.criterionName}, {"criterion_id", std::to_string(r.criterion)}, {"date", r.date},
            {"grid_points", std::to_string(z.points)}};
        for (const auto& [name, value] : data)
            s += std::string("<Data name=\"") + name + "\"><value>" + XmlEscaped(value) + "</value></Data>\n";
        s += "</ExtendedData>\n<MultiGeometry>\n";
        for (const ZonePolygon& p : z.polygons) {
            s += "<Polygon><outerBoundaryIs><LinearRing><coordinates>" + KmlCoordinates(p.outer) +
                 "</coordinates></LinearRing></outerBoundaryIs>";
            for (const Ring& h : p.holes)
                s += "<innerBoundaryIs><LinearRing><coordinates>" + KmlCoordinates(h) +
                     "</coordinates></LinearRing></innerBoundaryIs>";
            s += "</Polygon>\n";
        }
        s += "</MultiGeometry>\n</Placemark>\n";
    }
    return s + "</Document>\n</kml>\n";
}

}  // namespace hilalix
