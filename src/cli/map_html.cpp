// The full-evening map as one self-contained HTML page: the SVG map inline,
// the legend, the sightings and the inputs, with nothing loaded from
// elsewhere, laid out to read on a phone as well as on a desk.
#include "cli/map_report.hpp"

namespace hilalix {
namespace {

constexpr const char* kStyle = R"(
body { font-family: sans-serif; margin: 0 auto; max-width: 72em; padding: 0.8em; color: #1b1b1b; background: #fff; }
h1 { font-size: 1.3em; margin: 0.2em 0 0.6em; }
h2 { font-size: 1.05em; margin: 1.2em 0 0.4em; }
figure { margin: 0; }
svg { width: 100%; height: auto; display: block; }
table { border-collapse: collapse; font-size: 0.92em; }
td, th { border-bottom: 1px solid #ccd; padding: 0.25em 0.6em; text-align: left; vertical-align: top; }
.scroll { overflow-x: auto; }
.legend { list-style: none; padding: 0; display: flex; flex-wrap: wrap; gap: 0.4em 1.4em; }
.swatch { display: inline-block; width: 1em; height: 1em; vertical-align: -0.15em; margin-right: 0.4em; border: 1px solid #555; }
footer { margin-top: 1.5em; font-size: 0.8em; color: #555; }
@media (max-width: 40em) { body { padding: 0.4em; } table { font-size: 0.85em; } }
)";

std::string Cell(const Json& v) {
    if (v.is_null()) return "";
    if (v.is_string()) return XmlEscaped(v.get<std::string>());
    return XmlEscaped(v.dump());
}

}  // namespace

std::string MapHtml(const MapReport& r) {
    const std::string title = "Crescent visibility on the evening of " + r.date;
    std::string s = "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
                    "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n";
    s += "<title>" + XmlEscaped(title) + "</title>\n<style>" + kStyle + "</style>\n</head>\n<body>\n";
    s += "<h1>" + XmlEscaped(title) + " (" + XmlEscaped(r.criterionName) + ")</h1>\n";
    s += "<figure>\n" + MapSvg(r) + "</figure>\n";

    s += "<h2>Legend</h2>\n<ul class=\"legend\">\n";
    for (const VerdictZone& z : r.zones)
        s += "<li><span class=\"swatch\" style=\"background:" + VerdictClassColour(r.criterion, z.verdict) +
             "\"></span>" + XmlEscaped(VerdictClassLabel(r.criterion, z.verdict)) + " (" + std::to_string(z.points) +
             " grid points)</li>\n";
    if (r.zones.empty()) s += "<li>The crescent is not visible anywhere on the grid.</li>\n";
    s += "</ul>\n";

    s += "<h2>Sightings</h2>\n";
    if (r.sightings.empty()) {
        s += "<p>No visible grid point.</p>\n";
    } else {
        s += "<div class=\"scroll\"><table>\n<tr>";
        for (const auto& [key, value] : r.sightings.front().items()) s += "<th>" + XmlEscaped(key) + "</th>";
        s += "</tr>\n";
        for (const Json& row : r.sightings) {
            s += "<tr>";
            for (const auto& [key, value] : row.items()) s += "<td>" + Cell(value) + "</td>";
            s += "</tr>\n";
        }
        s += "</table></div>\n";
    }

    s += "<h2>Inputs</h2>\n<div class=\"scroll\"><table>\n";
    for (const auto& [label, value] : r.inputs)
        s += "<tr><th>" + XmlEscaped(label) + "</th><td>" + XmlEscaped(value) + "</td></tr>\n";
    s += "</table></div>\n";
    s += "<footer>" + XmlEscaped(r.credit) + "</footer>\n</body>\n</html>\n";
    return s;
}

}  // namespace hilalix
