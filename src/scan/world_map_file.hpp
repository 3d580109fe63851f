// worldmap.dat: coastline polylines as text. A line starting with "*" ends
// the current polyline; a line starting with "x" holds points written as
// x<longitude>y<latitude> with nothing between them; other lines are ignored.
// The file is read once per run into a WorldMap, which every redraw walks.
#pragma once
#include <functional>
#include <memory>
#include <vector>
#include <string>
#include <string_view>

namespace hilalix {

struct Program;

struct WorldMapPoint {
    long double longitude = 0.0L;  // degrees east
    long double latitude = 0.0L;   // degrees north
    int count = 0;                 // 1 for the first point of a polyline, then 2, 3, ...
};
using WorldMapVisitor = std::function<void(const WorldMapPoint&)>;

// Points beyond these are not on the Earth (longitudes up to 360 let a coast
// run on past the date line); a line holding one gives no points. Lines are
// at most 255 characters; one of more than kMapMaxLineLength is ignored.
inline constexpr long double kMapMaxLongitude = 360.0L;
inline constexpr long double kMapMaxLatitude = 90.0L;
inline constexpr std::size_t kMapMaxLineLength = 4096;
inline constexpr std::size_t kMapMaxPoints = 1u << 21;

// A decimal number as the map file writes it: optional sign, digits,
// optional point and fraction, optional exponent, and nothing else; false
// also for a number too large for a long double.
bool ParseMapNumber(std::string_view text, long double& value) noexcept;

// Feeds the points of one line to the visitor, counting on from count (which
// a "*" line sets back to 0). A malformed "x" line (a point without its y
// part, text that is not a number, or a point off the Earth) gives no points
// at all and leaves the polyline going on: one bad line costs a gap in the
// coast, never a stray segment to a wrong place.
void ParseWorldMapLine(std::string_view line, int& count, const WorldMapVisitor& visit);

// The path of worldmap.dat (current directory, then the data directory);
// empty when there is none.
std::string FindWorldMap(const Program& p);

// Every point of the file in order, with the counts the visitor would get.
struct WorldMap {
    std::vector<WorldMapPoint> points;
};

struct WorldMapLoad {
    std::shared_ptr<const WorldMap> map;  // never null; empty when missing
    bool missing = false;                 // the file could not be opened
};
WorldMapLoad LoadWorldMapFile(const std::string& path);

// The world map of this run, read on first use.
const WorldMap& LoadedWorldMap(Program& p);
// False when worldmap.dat could not be read.
bool WorldMapFound(Program& p);

// Feeds every point of a whole file's text to the visitor.
void ParseWorldMapText(std::string_view text, const WorldMapVisitor& visit);

// Streams every point of the file; false when it cannot be opened.
bool ReadWorldMap(const std::string& path, const WorldMapVisitor& visit);

}  // namespace hilalix
