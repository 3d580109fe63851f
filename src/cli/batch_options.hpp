// Everything a batch command line can say, as the text given: the parsers
// of argument_parsers.hpp turn each value into a number, date or place when
// the command uses it.
#pragma once
#include <string>
#include <vector>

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
    bool turkeyAtPlace = false;  // the Istanbul 2016 rule at the place alone, not for the whole Earth
    // The calendar: its span in Hijri years, its basis and the announced first days.
    Arg yearAh, basis, adjust, overridesFile;
    std::vector<std::string> monthOverrides;
    // Files to read.
    Arg records;
    // Files to write.
    Arg scanFile, ics, png, svg, geojson, kml, html, size, mapType, globeRotation, globeTilt;
    // The run.
    Arg format, settings, atlas, threads, errors;
};

}  // namespace hilalix
