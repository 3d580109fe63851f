// The three star files of a run (STARDATA.DAT, BRIGHTST.DAT, consteln.dat),
// read together on first use into the program's data set and then shared,
// unchanged, by both sky charts, every redraw and every copy of Program.
#pragma once
#include <string>

namespace hilalix {

struct Program;
struct StarCatalogue;
struct BrightStarList;
struct ConstellationData;

struct StarFiles {
    const StarCatalogue& catalogue;          // empty when STARDATA.DAT is missing
    const BrightStarList& brightStars;       // empty when BRIGHTST.DAT is missing
    const ConstellationData& constellations; // empty when consteln.dat is missing
    bool catalogueMissing = false;
    const std::string& damage;               // one line a damaged file, "" when all are sound
};

// Reads the files (current directory, then the data directory) the first
// time, and gives the loaded ones afterwards.
StarFiles LoadedStarFiles(Program& p);

}  // namespace hilalix
