// BRIGHTST.DAT: the named bright stars labelled on the sky charts, text,
// J2000.0. A line starting with '*' is a comment; every other line holds
// four fields, each ended by a comma: name, visual magnitude, right
// ascension (decimal hours), declination (signed decimal degrees). Anything
// after the fourth comma is ignored.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "sky/sky_file.hpp"

namespace hilalix {

inline constexpr std::string_view kBrightStarFileName = "BRIGHTST.DAT";
inline constexpr std::size_t kBrightStarMaxBytes = 1u << 20;

struct BrightStar {
    std::string name;                 // at least one character, no comma
    long double magnitude = 0;        // -30 .. 30
    long double rightAscension = 0;   // hours, -24 .. 24 (a negative one is kept
                                      // negative through precession)
    long double declination = 0;      // degrees, -90 .. 90
};

// The loaded list, in file order; immutable once loaded.
struct BrightStarList {
    std::vector<BrightStar> stars;
};

struct BrightStarLoad {
    BrightStarList list;
    SkyFileStatus status = SkyFileStatus::Missing;
    std::string message;  // "" when loaded or missing, the damage when damaged
};

// One data line; false (star untouched) when a field is missing, empty, not
// a number or out of range.
bool ParseBrightStarLine(std::string_view line, BrightStar& star);

// Every valid line of the text in file order. Blank lines are skipped;
// damaged lines are left out and make the result Damaged, and so does
// truncated (the text is only the start of a longer file).
BrightStarLoad ParseBrightStars(std::string_view text, bool truncated = false);

// Reads BRIGHTST.DAT from path (empty = missing), at most kBrightStarMaxBytes.
BrightStarLoad LoadBrightStars(const std::string& path);

}  // namespace hilalix
