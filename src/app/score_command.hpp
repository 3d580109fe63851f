// hilalix score --records FILE.csv [--json]: every criterion scored against
// the sighting records of a file (see crescent/sighting_records.hpp), as a
// table, or as JSON with --json.
#pragma once
#include <ostream>
#include <string>
#include <vector>

namespace hilalix {

inline constexpr const char* kScoreUsageText =
    "usage: hilalix score --records FILE.csv [--json]\n"
    "  scores every criterion against the evenings of FILE.csv (columns date, latitude,\n"
    "  longitude, height, seen = naked eye / optical aid / not seen) with the built-in settings\n";

// args are those after "score". Returns the exit code: 0 done, 1 the file is
// unreadable or malformed, 2 the command line is not understood.
int RunScoreCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace hilalix
