// `map` against the scan screen's points, and its files read by standard
// tools: ogrinfo (GDAL) for GeoJSON and KML, rsvg-convert for SVG, headless
// Chromium for the HTML page, and GEOS for the validity of the rings.
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>

#include <geos_c.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>

#include "cli/map_report.hpp"
#include "cli_support.hpp"
#include "common/files.hpp"
#include "platform/keyboard.hpp"
#include "platform/png_writer.hpp"
#include "scan/map_geometry.hpp"
#include "scan/scan_file.hpp"
#include "scan/ui/global_scan.hpp"
#include "support/command_output.hpp"

namespace hilalix::test {
namespace {

using Json = nlohmann::ordered_json;

Json ReadJsonFile(const std::string& path) {
    std::ifstream in(path);
    return Json::parse(in);
}

// Even-odd rule over every ring of a MultiPolygon.
bool Inside(const Json& multiPolygon, double lon, double lat) {
    bool in = false;
    for (const Json& polygon : multiPolygon)
        for (const Json& ring : polygon)
            for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
                const double xi = ring[i][0], yi = ring[i][1], xj = ring[j][0], yj = ring[j][1];
                if ((yi > lat) != (yj > lat) && lon < (xj - xi) * (lat - yi) / (yj - yi) + xi) in = !in;
            }
    return in;
}

const Json* FeatureOfVerdict(const Json& collection, int verdict) {
    for (const Json& f : collection["features"])
        if (f["properties"]["verdict"] == verdict) return &f;
    return nullptr;
}


// The Ramadan 1445 evening: 10 March 2024, Yallop at the Sun 5 degrees down.
const std::vector<std::string> kRamadanEvening = {"map", "--date", "2024-03-10", "--criterion", "yallop"};

std::vector<std::string> With(std::vector<std::string> args, const std::vector<std::string>& more) {
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

TEST(MapCommand, EveryPointOfTheScanScreenLiesInTheZoneOfItsVerdict) {
    ScratchDirectory dir;
    HeadlessProgram h;
    PromptKeys keys("\r\r\r\r ");
    h.p.dev.keys = &keys;
    h.p.time.TodayDateTime = {2024, 3, 10, 12, 0, 0};
    RunGlobalScan(h.p);
    const std::vector<ScanRecord> records = ReadScanFile(kScanFileName);
    ASSERT_GT(records.size(), 100u);

    const BatchAnswer a = RunCli(With(kRamadanEvening, {"--resolution", "1", "--geojson", "m.geojson"}));
    ASSERT_EQ(a.status, 0) << a.err;
    const Json zones = ReadJsonFile("m.geojson");
    int checked = 0;
    for (const ScanRecord& r : records) {
        if (r.longitude < -180 || r.longitude > 180) continue;  // the refinement may step past the map
        const Json* f = FeatureOfVerdict(zones, r.verdict);
        ASSERT_NE(f, nullptr) << r.verdict;
        EXPECT_TRUE(Inside((*f)["geometry"]["coordinates"], r.longitude, r.latitude))
            << r.latitude << " " << r.longitude << " " << r.verdict;
        ++checked;
    }
    EXPECT_GT(checked, 100);
    // Zones over the Americas and the Pacific only.
    for (const Json& f : zones["features"])
        for (const Json& polygon : f["geometry"]["coordinates"])
            for (const Json& p : polygon[0]) EXPECT_LT(p[0].get<double>(), -60.0);
    EXPECT_EQ(a.json["sightings"].size(), 2u);
}

// "Feature Count: 3" and "Extent: (-180.000000, -31.500000) - (-94.500000, 60.500000)".
void ExpectOgrSummary(const std::string& file, std::size_t features, const std::array<double, 4>& extent) {
    std::string out;
    ASSERT_EQ(RunTool("ogrinfo -ro -al -so " + file, out), 0) << out;
    std::smatch m;
    ASSERT_TRUE(std::regex_search(out, m, std::regex("Feature Count: (\\d+)"))) << out;
    EXPECT_EQ(std::stoul(m[1]), features) << file;
    ASSERT_TRUE(std::regex_search(out, m, std::regex("Extent: \\(([-0-9.]+), ([-0-9.]+)\\) - \\(([-0-9.]+), ([-0-9.]+)\\)")))
        << out;
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(std::stod(m[i + 1]), extent[static_cast<std::size_t>(i)], 1e-6) << file << i;
}

TEST(MapCommand, FilesReadByStandardTools) {
    ScratchDirectory dir;
    ASSERT_TRUE(ToolAvailable("ogrinfo")) << "gdal-bin is needed (build.sh installs it)";
    ASSERT_TRUE(ToolAvailable("rsvg-convert")) << "librsvg2-bin is needed (build.sh installs it)";
    const BatchAnswer a = RunCli(With(kRamadanEvening, {"--resolution", "0.5", "--geojson", "m.geojson", "--kml", "m.kml",
                                                        "--svg", "m.svg", "--html", "m.html"}));
    ASSERT_EQ(a.status, 0) << a.err;
    const Json zones = ReadJsonFile("m.geojson");
    ASSERT_EQ(zones["features"].size(), a.json["classes"].size());
    ASSERT_EQ(zones["features"].size(), 3u);  // no A on this evening: B, C and D

    // Extent and rings: valid (GEOS), outer rings counter-clockwise, holes clockwise.
    std::array<double, 4> extent{180, 90, -180, -90};
    GEOSContextHandle_t g = GEOS_init_r();
    for (const Json& f : zones["features"]) {
        EXPECT_EQ(f["properties"]["date"], "2024-03-10");
        EXPECT_EQ(f["properties"]["criterion"], "Yallop/-5");
        std::string wkt = "MULTIPOLYGON(";
        for (const Json& polygon : f["geometry"]["coordinates"]) {
            wkt += (wkt.back() == '(' ? "(" : ",(");
            for (std::size_t r = 0; r < polygon.size(); ++r) {
                const Json& ring = polygon[r];
                double area2 = 0;
                wkt += (r ? ",(" : "(");
                for (std::size_t i = 0; i < ring.size(); ++i) {
                    const double x = ring[i][0], y = ring[i][1];
                    extent = {std::min(extent[0], x), std::min(extent[1], y), std::max(extent[2], x), std::max(extent[3], y)};
                    if (i + 1 < ring.size()) area2 += x * ring[i + 1][1].get<double>() - ring[i + 1][0].get<double>() * y;
                    wkt += (i ? "," : "") + Fixed(x, 6) + " " + Fixed(y, 6);
                }
                wkt += ")";
                EXPECT_EQ(ring.front(), ring.back());
                EXPECT_EQ(area2 > 0, r == 0) << "winding of ring " << r;
            }
            wkt += ")";
        }
        wkt += ")";
        GEOSWKTReader* reader = GEOSWKTReader_create_r(g);
        GEOSGeometry* geometry = GEOSWKTReader_read_r(g, reader, wkt.c_str());
        ASSERT_NE(geometry, nullptr);
        EXPECT_EQ(GEOSisValid_r(g, geometry), 1) << f["properties"]["class"];
        GEOSGeom_destroy_r(g, geometry);
        GEOSWKTReader_destroy_r(g, reader);
    }
    GEOS_finish_r(g);
    EXPECT_EQ(extent[0], -180.0);  // the zone reaches the antimeridian and stops there
    EXPECT_LT(extent[2], -90.0);
    EXPECT_LE(extent[3], 60.25);
    ExpectOgrSummary("m.geojson", 3, extent);
    ExpectOgrSummary("m.kml", 3, extent);

    // The SVG renders; a point of the Pacific in zone B shows B's colour over the sea.
    std::string out;
    ASSERT_EQ(RunTool("rsvg-convert -w 720 -o m-svg.png m.svg", out), 0) << out;
    const auto picture = LoadRgbaPng("m-svg.png");
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, 720);
    const Json* b = FeatureOfVerdict(zones, 2);
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(Inside((*b)["geometry"]["coordinates"], -160.0, 10.0));
    const auto pacific = picture->At(2 * (-160 + 180), 2 * (90 - 10));
    const std::array<int, 3> blended{177, 220, 134};  // #a6d96a at 0.8 over the sea #dce8f4
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(pacific[i], blended[i], 3) << i;
    const auto atlantic = picture->At(2 * (-40 + 180), 2 * (90 - 35));
    EXPECT_EQ(atlantic, (std::array<int, 3>{0xdc, 0xe8, 0xf4}));

    // The page holds everything itself.
    const std::string html = ReadText("m.html");
    EXPECT_NE(html.find("name=\"viewport\""), std::string::npos);
    EXPECT_NE(html.find("<svg"), std::string::npos);
    EXPECT_NE(html.find("most_easterly"), std::string::npos);
    EXPECT_EQ(std::regex_search(html, std::regex("(src|href)\\s*=|url\\(|@import|<script|<link")), false);
}

TEST(MapCommand, PageRendersInHeadlessChromium) {
    const std::string browser = FindChromium();
    ASSERT_FALSE(browser.empty()) << "Chromium is needed (bash build.sh test installs it)";
    ScratchDirectory dir;
    const BatchAnswer a = RunCli(With(kRamadanEvening, {"--resolution", "1", "--html", "m.html"}));
    ASSERT_EQ(a.status, 0) << a.err;
    std::string out;
    // A phone's width: the map scales to it.
    // The sandbox cannot start as root; users' runs keep it.
    const std::string sandbox = ::geteuid() == 0 ? " --no-sandbox" : "";
    ASSERT_EQ(RunTool(browser + " --headless" + sandbox + " --disable-gpu --disable-background-networking --no-first-run"
                                " --hide-scrollbars --window-size=412,900 --screenshot=" + (dir.Path() / "page.png").string() + " file://" +
                          (dir.Path() / "m.html").string(),
                      out),
              0)
        << out;
    const auto shot = LoadRgbaPng("page.png");
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->width, 412);
    int zonePixels = 0, seaPixels = 0;
    for (int y = 0; y < shot->height; ++y)
        for (int x = 0; x < shot->width; ++x) {
            const auto c = shot->At(x, y);
            zonePixels += std::abs(c[0] - 177) + std::abs(c[1] - 220) + std::abs(c[2] - 134) < 12;
            seaPixels += c == std::array<int, 3>{0xdc, 0xe8, 0xf4};
        }
    EXPECT_GT(zonePixels, 200);
    EXPECT_GT(seaPixels, 5000);
}

TEST(MapCommand, SameMapForAnyThreadCount) {
    ScratchDirectory dir;
    const BatchAnswer one = RunCli(With(kRamadanEvening, {"--resolution", "2", "--threads", "1", "--geojson", "one.geojson"}));
    const BatchAnswer many = RunCli(With(kRamadanEvening, {"--resolution", "2", "--threads", "6", "--geojson", "many.geojson"}));
    ASSERT_EQ(one.status, 0) << one.err;
    ASSERT_EQ(many.status, 0) << many.err;
    EXPECT_EQ(one.json["classes"], many.json["classes"]);
    EXPECT_EQ(one.json["sightings"], many.json["sightings"]);
    EXPECT_EQ(ReadText("one.geojson"), ReadText("many.geojson"));
}

// The refined map and the map of every point: the same answer and the same
// files, byte for byte.
TEST(MapCommand, EveryPointGivesTheSameMapAsTheRefinedOne) {
    ScratchDirectory dir;
    for (const char* criterion : {"yallop", "babylonian", "odeh"}) {
        SCOPED_TRACE(criterion);
        std::vector<std::string> args = {"map", "--date", "2024-03-11", "--criterion", criterion, "--resolution", "0.5",
                                         "--geojson", "m.geojson", "--svg", "m.svg", "--png", "m.png"};
        const BatchAnswer refined = RunCli(args);
        ASSERT_EQ(refined.status, 0) << refined.err;
        const std::string files = ReadText("m.geojson") + ReadText("m.svg") + ReadText("m.png");
        args.push_back("--every-point");
        const BatchAnswer every = RunCli(args);
        ASSERT_EQ(every.status, 0) << every.err;
        EXPECT_EQ(refined.out, every.out);
        EXPECT_EQ(ReadText("m.geojson") + ReadText("m.svg") + ReadText("m.png"), files);
    }
}

TEST(MapCommand, TenthOfADegreeGrid) {
    ScratchDirectory dir;
    const BatchAnswer a = RunCli(With(kRamadanEvening, {"--resolution", "0.1", "--lat-range", "10:12", "--geojson", "f.geojson"}));
    ASSERT_EQ(a.status, 0) << a.err;
    EXPECT_EQ(a.json["grid"]["rows"], 21);
    EXPECT_EQ(a.json["grid"]["columns"], 3601);
    EXPECT_GT(a.json["visible_points"].get<long long>(), 1000);
    const Json zones = ReadJsonFile("f.geojson");
    ASSERT_FALSE(zones["features"].empty());
    EXPECT_EQ(zones["features"][0]["properties"]["resolution_deg"], 0.1);
}

TEST(MapCommand, PngAsTheScanScreenDrawsIt) {
    ScratchDirectory dir;
    const BatchAnswer flat = RunCli(With(kRamadanEvening, {"--png", "flat.png"}));
    ASSERT_EQ(flat.status, 0) << flat.err;
    const auto image = LoadIndexedPng("flat.png");
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 640);
    EXPECT_EQ(image->height, 480);
    // A point in the Pacific carries an age colour; the middle of Africa has none.
    const MapGeometry g = ComputeMapGeometry(639, 479, 0);
    const MapPixel pacific = FlatScanPixel(g, -150, 10), africa = FlatScanPixel(g, 20, 5);
    const auto at = [&](MapPixel px) { return image->pixels[static_cast<std::size_t>(px.y * image->width + px.x)]; };
    EXPECT_NE(at(pacific), 0);
    EXPECT_EQ(at(africa), 0);

    // The globe turned to the Pacific shows the zone; as the screen starts it (facing longitude 0) it does not.
    int coloured[2] = {0, 0};
    for (int turned = 0; turned < 2; ++turned) {
        const std::string name = "globe" + std::to_string(turned) + ".png";
        std::vector<std::string> args = With(kRamadanEvening, {"--png", name, "--map-type", "globe", "--size", "800x600"});
        if (turned) args.insert(args.end(), {"--globe-rotation", "120", "--globe-tilt", "15"});
        const BatchAnswer globe = RunCli(args);
        ASSERT_EQ(globe.status, 0) << globe.err;
        const auto big = LoadIndexedPng(name);
        ASSERT_TRUE(big);
        EXPECT_EQ(big->width, 800);
        EXPECT_EQ(big->height, 600);
        const MapGeometry split = ComputeMapGeometry(799, 599, 2);
        for (int y = 0; y < split.mapHeight; ++y)
            for (int x = 0; x < split.mapWidth; ++x) {
                const int c = big->pixels[static_cast<std::size_t>(y * big->width + x)];
                coloured[turned] += c == 13 || c == 14;  // the age colours of this evening (15 to 25 hours)
            }
    }
    EXPECT_LT(coloured[0], 50);
    EXPECT_GT(coloured[1], 2000);
}

// Sizes beyond the screens' up to 4096 x 2048; on every PNG the label block's
// texts stand on cleared ground (yellow on black, no coastline or age
// colour through them) and a key says pattern = class, colour = age.
TEST(MapCommand, PngSizesAndLegendsOnClearedGround) {
    struct Case { const char* size; int width, height; } cases[] = {
        {"640x480", 640, 480}, {"1000x500", 1000, 500}, {"4096x2048", 4096, 2048},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        ScratchDirectory dir;
        const BatchAnswer a = RunCli(With(kRamadanEvening, {"--png", "m.png", "--size", c.size, "--resolution", "2"}));
        ASSERT_EQ(a.status, 0) << a.err;
        const auto image = LoadIndexedPng("m.png");
        ASSERT_TRUE(image);
        EXPECT_EQ(image->width, c.width);
        EXPECT_EQ(image->height, c.height);
        const auto at = [&](int x, int y) { return image->pixels[static_cast<std::size_t>(y * image->width + x)]; };
        // The four class lines of the Yallop legend: rows 30 to 49, columns 1 to 450.
        int yellow = 0, other = 0;
        for (int y = 30; y < 50; ++y)
            for (int x = 1; x <= 450; ++x) {
                const int colour = at(x, y);
                yellow += colour == 14;
                other += colour != 14 && colour != 0;
            }
        EXPECT_GT(yellow, 500);
        EXPECT_EQ(other, 0);
        // The key's two white lines of 22 characters above the age legend, on black.
        int white = 0, under = 0;
        const int keyX = c.width - 1 - 176 - 2, keyY = c.height - 1 - 16 - 54 - 22;
        for (int y = keyY; y < keyY + 18; ++y)
            for (int x = keyX; x < keyX + 176; ++x) {
                white += at(x, y) == 15;
                under += at(x, y) != 15 && at(x, y) != 0;
            }
        EXPECT_GT(white, 150);
        EXPECT_EQ(under, 0);
    }
}

// The default Yallop (12) and Yallop as he published it (14) say which they
// are in the answer, the SVG legend and the HTML inputs; other criteria say nothing.
TEST(MapCommand, WhichYallopIsWhich) {
    struct Case { const char* criterion; const char* note; } cases[] = {
        {"12", "this program's own Yallop variant"}, {"14", "Yallop's method as he published it"}, {"15", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.criterion);
        ScratchDirectory dir;
        const BatchAnswer a = RunCli({"map", "--date", "2024-03-10", "--criterion", c.criterion, "--resolution", "5",
                                      "--svg", "m.svg", "--html", "m.html"});
        ASSERT_EQ(a.status, 0) << a.err;
        const std::string note = a.json["criterion_note"];
        EXPECT_EQ(note.rfind(c.note, 0), 0u) << note;
        if (note.empty()) continue;
        std::ifstream svg("m.svg"), html("m.html");
        const std::string svgText((std::istreambuf_iterator<char>(svg)), {}), htmlText((std::istreambuf_iterator<char>(html)), {});
        EXPECT_NE(svgText.find(XmlEscaped(note)), std::string::npos);
        EXPECT_NE(htmlText.find(XmlEscaped(note)), std::string::npos);
    }
    const BatchAnswer moon = RunCli({"moon", "--place", "Makkah", "--at", "2024-03-11T18:00", "--criterion", "12"});
    ASSERT_EQ(moon.status, 0) << moon.err;
    EXPECT_NE(moon.out.find("this program's own Yallop variant"), std::string::npos);
}

TEST(MapCommand, ProgressBarOnlyOnATerminal) {
    ScratchDirectory dir;
    const BatchAnswer quiet = RunCli(With(kRamadanEvening, {"--resolution", "4"}));
    EXPECT_EQ(quiet.err, "");
    const BatchAnswer shown = RunCli(With(kRamadanEvening, {"--resolution", "4"}), true);
    ASSERT_EQ(shown.status, 0) << shown.err;
    EXPECT_EQ(shown.err.rfind("\rmap [", 0), 0u) << shown.err;
    EXPECT_NE(shown.err.find("] 100%\n"), std::string::npos) << shown.err;
    EXPECT_EQ(shown.out, quiet.out);
}

}  // namespace
// A map whose last file cannot be written writes none: the older files
// stay as they were, no new file appears, no temporary file is left.
TEST(MapCommand, OneFileThatCannotBeWrittenLeavesEveryOtherAsItWas) {
    for (const char* last : {"/dev/full", "folder"}) {
        SCOPED_TRACE(last);
        ScratchDirectory dir;
        { std::ofstream("b.svg") << "old map"; }
        std::filesystem::create_directory("folder");
        const BatchAnswer a = RunCli(With(kRamadanEvening, {"--resolution", "5", "--png", "a.png", "--svg", "b.svg",
                                                            "--geojson", "c.geojson", "--html", last}));
        EXPECT_EQ(a.status, 2);
        EXPECT_NE(a.err.find(std::string("--html ") + last), std::string::npos) << a.err;
        EXPECT_EQ(ReadText("b.svg"), "old map");
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(".")) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, (std::vector<std::string>{"b.svg", "folder"}));
    }
}

}  // namespace hilalix::test
