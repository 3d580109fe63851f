// consteln.dat: constellation figures and name positions, text, J2000.0.
// Each line is read by its first character:
//   '*'        ends the current figure; the next point starts a new one.
//   'x' / 'X'  points of the current figure, each x<RA hours>y<Dec degrees>,
//              one after the other with nothing between them; only a
//              lower-case 'x' separates points inside a line. The segments
//              ending at the points of a line starting with 'x' are solid,
//              with 'X' dotted. A figure goes on over several point lines.
//   '#'        a name position, when the line is longer than 5 characters:
//              characters 2-4 the abbreviation, character 5 a separator, the
//              RA (decimal hours) from character 6 to the next comma, the
//              declination (decimal degrees) after it to the end of the line.
// Any other line is ignored.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "sky/sky_file.hpp"

namespace hilalix {

inline constexpr std::string_view kConstellationFileName = "consteln.dat";
inline constexpr std::size_t kConstellationMaxBytes = 1u << 20;
// A figure may run past 0h or 24h so that it never jumps across the chart:
// right ascensions of figure points and name positions lie within these.
inline constexpr long double kFigureRightAscensionMin = -24.0L;
inline constexpr long double kFigureRightAscensionMax = 48.0L;

struct ConstellationPoint {
    long double rightAscension = 0;  // hours, kFigureRightAscensionMin..Max
    long double declination = 0;     // degrees, -90..90
    bool solid = true;               // style of the segment that ends here
};

// The first point only moves the pen; each later point draws a segment from
// the one before it. A figure of one point is drawn as a dot.
struct ConstellationFigure {
    std::vector<ConstellationPoint> points;
};

struct ConstellationName {
    std::string abbreviation;        // three characters, e.g. "Ori"
    long double rightAscension = 0;  // hours
    long double declination = 0;     // degrees
};

// The loaded figures and names, each in file order; immutable once loaded.
struct ConstellationData {
    std::vector<ConstellationFigure> figures;
    std::vector<ConstellationName> names;
};

struct ConstellationLoad {
    ConstellationData data;
    SkyFileStatus status = SkyFileStatus::Missing;
    std::string message;  // "" when loaded or missing, the damage when damaged
};

// The points of one 'x'/'X' line; false (points untouched) when a point has
// no y part, a number does not parse or a value is out of range.
bool ParseConstellationPoints(std::string_view line, std::vector<ConstellationPoint>& points);

// One '#' line longer than 5 characters; false when damaged.
bool ParseConstellationName(std::string_view line, ConstellationName& name);

// Figures and names of the text. A damaged point line is left out and ends
// the figure there (the next point moves the pen), so it never draws a
// segment that is not in the file; a damaged name line is left out. Either
// makes the result Damaged, and so does truncated (the text is only the
// start of a longer file).
ConstellationLoad ParseConstellations(std::string_view text, bool truncated = false);

// Reads consteln.dat from path (empty = missing), at most kConstellationMaxBytes.
ConstellationLoad LoadConstellations(const std::string& path);

}  // namespace hilalix
