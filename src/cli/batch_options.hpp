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
    Arg place, lat, lon, zone, height, summer;  // place: the first --place
    std::vector<std::string> places;            // every --place, in order
    Arg placesFile;                             // --places FILE
    // The instant or the dates.
    Arg at, date, from, to, months, year, time;
    bool ut = false;
    // What to judge and how far.
    Arg criterion, start, resolution, latRange;
    bool zones = false;
    bool everyPoint = false;  // map: judge every grid point instead of refining
    bool morning = false;  // visibility: the old crescent before sunrise
    bool turkeyAtPlace = false;  // the Istanbul 2016 rule at the place alone, not for the whole Earth
    // The calendar: its span in Hijri years, its basis and the announced first days.
    Arg yearAh, basis, adjust, overridesFile;
    std::vector<std::string> monthOverrides;
    // Files to read.
    Arg records;
    // Files to write.
    Arg scanFile, ics, png, svg, geojson, kml, html, size, mapType, globeRotation, globeTilt;
    // Many maps: the criteria, the folder, the formats and the share of the work.
    Arg criteria, out, formats, shard;
    // The run.
    Arg format, settings, atlas, threads, errors;
};

}  // namespace hilalix
