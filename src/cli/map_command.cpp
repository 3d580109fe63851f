// `map`: a full-evening zone map. Every grid point of the evening is judged
// (not only the points the search visits), at any resolution down to 0.05
// degree (the grid refined from its cells' corners, or with --every-point
// point by point: the same map), and written as PNG (drawn as the scan screen draws), SVG, GeoJSON,
// KML and a self-contained HTML page.
#include <cmath>
#include <memory>
#include <utility>

#include "cli/argument_parsers.hpp"
#include "crescent/criterion_names.hpp"
#include "cli/batch_run.hpp"
#include "cli/evening_grid.hpp"
#include "cli/map_picture.hpp"
#include "cli/map_report.hpp"
#include "cli/progress_bar.hpp"
#include "crescent/criteria.hpp"
#include "scan/sighting.hpp"
#include "scan/world_map_file.hpp"

namespace hilalix {
namespace {

struct GridPoint {
    int row = -1, column = -1;
};

// The sightings of the map's own grid, chosen as the scan chooses its own:
// the most easterly visible column (at the middle of its visible latitudes)
// and the youngest Moon (the first such point in the scan's order: by
// longitude, then latitude).
void FindSightings(const EveningGrid& g, GridPoint& east, GridPoint& youngest) {
    float youngestAge = 0;
    for (int column = 0; column < g.columns; ++column) {
        int low = -1, high = -1;
        for (int row = 0; row < g.rows; ++row) {
            const std::size_t i = g.Index(row, column);
            if (g.verdict[i] == 0) continue;
            if (low < 0) low = row;
            high = row;
            if (youngest.row < 0 || g.ageHours[i] < youngestAge) {
                youngest = {row, column};
                youngestAge = g.ageHours[i];
            }
        }
        if (low < 0) continue;
        // The visible row nearest the middle of the column's visible band.
        const double middle = (low + high) / 2.0;
        int best = low;
        for (int row = low; row <= high; ++row)
            if (g.verdict[g.Index(row, column)] != 0 && std::fabs(row - middle) < std::fabs(best - middle)) best = row;
        east = {best, column};
    }
}

int MapTypeOption(const BatchRun& run) {
    if (!run.o.mapType.given) return run.p.settings.mapType >= 0 && run.p.settings.mapType <= 2 ? run.p.settings.mapType : 0;
    const std::string& v = run.o.mapType.value;
    if (v == "flat" || v == "0") return 0;
    if (v == "split" || v == "1") return 1;
    if (v == "globe" || v == "2") return 2;
    throw ArgumentError("--map-type " + v + ": expected flat, split or globe (0, 1 or 2)");
}

}  // namespace

BatchDocument RunMapCommand(BatchRun& run) {
    Program& p = run.p;
    const BatchOptions& o = run.o;
    ApplyCriterionOption(run);
    const DateTime date = DateOption(run, o.date, "--date");
    const double resolution = o.resolution.given ? ParseNumber("--resolution", o.resolution.value, 0.05, 10, "the resolution") : 1.0;
    const LatitudeRange range = o.latRange.given ? ParseLatitudeRange("--lat-range", o.latRange.value) : LatitudeRange{};
    const int mapType = MapTypeOption(run);
    PictureSize size;
    if (o.size.given) size = ParsePictureSize("--size", o.size.value);
    if (o.globeRotation.given)
        p.scan.globeRotation = ParseNumber("--globe-rotation", o.globeRotation.value, -180, 180, "the rotation");
    if (o.globeTilt.given) p.scan.globeTilt = ParseNumber("--globe-tilt", o.globeTilt.value, -180, 180, "the tilt");
    if (o.png.given) {
        if (!run.env.png.write) throw ArgumentError("--png " + o.png.value + ": this build cannot draw PNG maps");
        if (!run.env.png.supportsSize(size.width, size.height))
            throw ArgumentError("--size " + std::to_string(size.width) + "x" + std::to_string(size.height) +
                                ": a PNG map can be " + run.env.png.sizes);
    }

    const char userSunsetKind = p.settings.sunsetKind;
    EveningGridRequest request;
    request.dayNumber = PrepareEveningState(p, date);
    request.resolution = resolution;
    request.latitudeLow = range.low;
    request.latitudeHigh = range.high;
    request.everyPoint = o.everyPoint;
    EveningGrid grid;
    {
        ProgressBar bar(run.progress, "map");
        grid = ComputeEveningGrid(p, request, p.run.threads, [&](int done, int rows) { bar.Update(done, rows); });
    }
    if (const std::string note = ThreadShortageNote(grid.threadsStarted, grid.threadsWanted); !note.empty())
        run.warnings.push_back(note);

    // The sightings, recomputed at their points as the scan's panel does.
    GridPoint east, youngest;
    FindSightings(grid, east, youngest);
    ScanState& s = p.scan;
    s.scanInProgress = 0;
    s.anyVisible = east.row >= 0 ? 1 : 0;
    Json sightings = Json::array();
    if (east.row >= 0) {
        const long double eastLat = grid.Latitude(east.row), eastLon = grid.Longitude(east.column);
        const long double youngLat = grid.Latitude(youngest.row), youngLon = grid.Longitude(youngest.column);
        Program q = p;
        RecomputeSighting(q, eastLat, eastLon, userSunsetKind, s.mostEastDetails);
        RecomputeSighting(q, youngLat, youngLon, userSunsetKind, s.youngestDetails);
        s.mostEastLatitude = static_cast<std::int16_t>(std::nearbyint(eastLat));
        s.mostEastLongitude = static_cast<std::int16_t>(std::nearbyint(eastLon));
        s.youngestLatitude = static_cast<std::int16_t>(std::nearbyint(youngLat));
        s.youngestLongitude = static_cast<std::int16_t>(std::nearbyint(youngLon));
        s.youngestAgeHours = grid.ageHours[grid.Index(youngest.row, youngest.column)];
        sightings.push_back(SightingJson("most_easterly", eastLat, eastLon, s.mostEastDetails, p.time.CurrentDateTime));
        sightings.push_back(SightingJson("youngest", youngLat, youngLon, s.youngestDetails, p.time.CurrentDateTime));
    }

    MapReport report;
    report.criterion = p.settings.criterion;
    report.criterionName = CriterionName(p, report.criterion);
    report.criterionNote = std::string(CriterionNoteText(static_cast<std::uint8_t>(report.criterion)));
    report.date = DateText(date.year, date.month, date.day);
    report.resolution = resolution;
    report.latitudeLow = range.low;
    report.latitudeHigh = range.high;
    report.zones = BuildVerdictZones(grid);
    report.world = &LoadedWorldMap(p);
    report.sightings = sightings;
    report.credit = p.shell.ScreenCreditLine;
    const DayNumberText conjunction = DayNumberTexts(p.eph.NewMoonDayNumber);
    report.inputs = {{"Evening of", report.date},
                     {"Criterion", report.criterionName + (report.criterionNote.empty() ? "" : ": " + report.criterionNote)},
                     {"New moon (TD)", conjunction.date + " " + ClockText(s.conjunctionHoursTd)},
                     {"Grid", std::to_string(grid.rows * static_cast<long long>(grid.columns)) + " points every " +
                                  Json(resolution).dump() + " degrees, latitudes " + Json(range.low).dump() +
                                  " to " + Json(range.high).dump()},
                     {"Positions", p.settings.topocentric == 1 ? "topocentric" : "geocentric"},
                     {"Sunset of the criterion", SunsetKindName(p.settings.sunsetKind)},
                     {"Sunset of the sightings", SunsetKindName(userSunsetKind)}};

    if (o.svg.given) run.files.push_back({"--svg", o.svg.value, MapSvg(report), {}});
    if (o.geojson.given) run.files.push_back({"--geojson", o.geojson.value, MapGeoJson(report), {}});
    if (o.kml.given) run.files.push_back({"--kml", o.kml.value, MapKml(report), {}});
    if (o.html.given) run.files.push_back({"--html", o.html.value, MapHtml(report), {}});
    if (o.png.given) {
        // The grid and the state outlive the command's document: the file is
        // written after it, with the other files.
        auto shared = std::make_shared<std::pair<Program, EveningGrid>>(p, std::move(grid));
        shared->first.settings.sunsetKind = userSunsetKind;  // the panel names the user's sunset
        MapPngWriter writer = run.env.png;
        run.files.push_back({"--png", o.png.value, {}, [shared, writer, size, mapType](const std::string& path) {
                                 MapPictureRequest r;
                                 r.program = &shared->first;
                                 r.grid = &shared->second;
                                 r.width = size.width;
                                 r.height = size.height;
                                 r.mapType = mapType;
                                 r.path = path;
                                 return writer.write(r);
                             }});
    }

    BatchDocument d;
    d.table = "classes";
    d.data["command"] = "map";
    d.data["criterion_id"] = report.criterion;
    d.data["criterion"] = report.criterionName;
    d.data["criterion_note"] = report.criterionNote;
    d.data["date"] = report.date;
    d.data["conjunction"] = {{"date_td", conjunction.date}, {"time_td", ClockText(s.conjunctionHoursTd)}};
    d.data["resolution_deg"] = resolution;
    d.data["lat_range_deg"] = {range.low, range.high};
    d.data["grid"] = {{"rows", grid.rows},
                      {"columns", grid.columns},
                      {"points", static_cast<long long>(grid.rows) * grid.columns}};
    Json classes = Json::array();
    long long visible = 0;
    for (const VerdictZone& z : report.zones) {
        std::size_t holes = 0;
        for (const ZonePolygon& poly : z.polygons) holes += poly.holes.size();
        classes.push_back({{"verdict", z.verdict},
                           {"class", VerdictClassName(report.criterion, z.verdict)},
                           {"label", VerdictClassLabel(report.criterion, z.verdict)},
                           {"points", z.points},
                           {"polygons", z.polygons.size()},
                           {"holes", holes}});
        visible += z.points;
    }
    d.data["visible_points"] = visible;
    d.data["classes"] = std::move(classes);
    d.data["sightings"] = std::move(sightings);
    Json files;
    for (const OutputFile& f : run.files) files[f.option.substr(2)] = f.path;
    d.data["files"] = files.is_null() ? Json::object() : files;
    return d;
}

}  // namespace hilalix
