// The full-evening map as SVG: an equirectangular world (one user unit per
// degree), the zones filled by class, the coastlines of worldmap.dat, a
// graticule every 30 degrees and a legend strip below the map.
#include <cmath>
#include <cstdio>

#include "cli/map_report.hpp"
#include "scan/world_map_file.hpp"

namespace hilalix {
namespace {

constexpr double kLegendHeight = 16.0;

void Point(std::string& d, double lon, double lat) {
    char text[48];
    std::snprintf(text, sizeof text, "%.3f %.3f", lon + 180.0, 90.0 - lat);
    d += text;
}

std::string RingPath(const Ring& ring) {
    std::string d;
    for (std::size_t i = 0; i + 1 < ring.size(); ++i) {
        d += i == 0 ? "M" : i == 1 ? "L" : " ";
        Point(d, ring[i][0], ring[i][1]);
    }
    return d + "Z";
}

// Coastline polylines; a segment that would run across the antimeridian
// starts a new piece instead.
std::string CoastPath(const WorldMap& map) {
    std::string d;
    long double previous = 0;
    for (const WorldMapPoint& pt : map.points) {
        const bool jump = pt.count > 1 && std::fabs(static_cast<double>(pt.longitude - previous)) > 180.0;
        d += pt.count == 1 || jump ? "M" : "L";
        Point(d, static_cast<double>(pt.longitude), static_cast<double>(pt.latitude));
        previous = pt.longitude;
    }
    return d;
}

std::string Number(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}

}  // namespace

std::string MapSvg(const MapReport& r) {
    std::string s;
    s += "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 360 " + Number(180 + kLegendHeight) +
         "\" width=\"1440\" height=\"" + Number(4 * (180 + kLegendHeight)) + "\" font-family=\"sans-serif\">\n";
    s += "<title>" + XmlEscaped("Crescent visibility on the evening of " + r.date + ", " + r.criterionName) + "</title>\n";
    s += "<rect x=\"0\" y=\"0\" width=\"360\" height=\"180\" fill=\"#dce8f4\"/>\n";
    for (const VerdictZone& z : r.zones) {
        s += "<path fill=\"" + VerdictClassColour(r.criterion, z.verdict) +
             "\" fill-opacity=\"0.8\" fill-rule=\"evenodd\" stroke=\"none\" class=\"zone-" +
             VerdictClassName(r.criterion, z.verdict) + "\" d=\"";
        for (const ZonePolygon& p : z.polygons) {
            s += RingPath(p.outer);
            for (const Ring& h : p.holes) s += RingPath(h);
        }
        s += "\"/>\n";
    }
    s += "<g stroke=\"#8a96a3\" stroke-width=\"0.15\" stroke-dasharray=\"1 1\">\n";
    for (int lon = -150; lon <= 150; lon += 30)
        s += "<line x1=\"" + Number(lon + 180) + "\" y1=\"0\" x2=\"" + Number(lon + 180) + "\" y2=\"180\"/>\n";
    for (int lat = -60; lat <= 60; lat += 30)
        s += "<line x1=\"0\" y1=\"" + Number(90 - lat) + "\" x2=\"360\" y2=\"" + Number(90 - lat) + "\"/>\n";
    s += "</g>\n";
    // The latitudes judged.
    s += "<g stroke=\"#5a6470\" stroke-width=\"0.2\">\n";
    for (double lat : {r.latitudeLow, r.latitudeHigh})
        s += "<line x1=\"0\" y1=\"" + Number(90 - lat) + "\" x2=\"360\" y2=\"" + Number(90 - lat) + "\"/>\n";
    s += "</g>\n";
    if (r.world && !r.world->points.empty())
        s += "<path fill=\"none\" stroke=\"#2b2b2b\" stroke-width=\"0.25\" stroke-linejoin=\"round\" d=\"" +
             CoastPath(*r.world) + "\"/>\n";
    s += "<rect x=\"0\" y=\"0\" width=\"360\" height=\"180\" fill=\"none\" stroke=\"#2b2b2b\" stroke-width=\"0.3\"/>\n";

    // Legend strip: the evening and criterion, then one swatch per class.
    s += "<g font-size=\"4.2\" fill=\"#1b1b1b\">\n";
    const std::string which = r.criterionNote.empty() ? "" : " (" + r.criterionNote + ")";
    s += "<text x=\"2\" y=\"" + Number(180 + 6) + "\">" + XmlEscaped(r.date + "  " + r.criterionName + which) +
         "</text>\n";
    double x = 2;
    for (const VerdictZone& z : r.zones) {
        const std::string label = VerdictClassLabel(r.criterion, z.verdict);
        s += "<rect x=\"" + Number(x) + "\" y=\"" + Number(180 + 9) + "\" width=\"4\" height=\"4\" fill=\"" +
             VerdictClassColour(r.criterion, z.verdict) + "\"/>\n";
        s += "<text x=\"" + Number(x + 5.5) + "\" y=\"" + Number(180 + 12.6) + "\">" + XmlEscaped(label) + "</text>\n";
        x += 8.5 + 2.3 * static_cast<double>(label.size());
    }
    if (r.zones.empty())
        s += "<text x=\"2\" y=\"" + Number(180 + 12.6) + "\">Not visible anywhere on the grid</text>\n";
    s += "</g>\n</svg>\n";
    return s;
}

}  // namespace hilalix
