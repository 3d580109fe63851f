// Everything a batch command line can say, as the text given: the parsers
// of argument_parsers.hpp turn each value into a number, date or place when
// the command uses it.
#pragma once
#include <string>

namespace hilalix {

struct Arg {
    std::string value;
    bool given = false;
};

struct BatchOptions {
    std::string command;
    // The place: from the atlas, or typed in.
    Arg place, lat, lon, zone, height, summer;
    // The instant or the dates.
    Arg at, date, from, to, months, year;
    bool ut = false;
    // What to judge and how far.
    Arg criterion, start, resolution, latRange;
    bool zones = false;
    bool morning = false;  // visibility: the old crescent before sunrise
    // Files to read.
    Arg records;
    // Files to write.
    Arg scanFile, png, svg, geojson, kml, html, size, mapType, globeRotation, globeTilt;
    // The run.
    Arg format, settings, atlas, threads, errors;
};

}  // namespace hilalix
