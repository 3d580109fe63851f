// Starting the core for a batch run: the same start values, settings and
// atlas as the interactive start-up, but nothing is ever written. A missing
// DEFAULTS.HX leaves the defaults; a missing TOWNS.DAT is read from the
// atlas shipped with the program, the one the interactive program would
// copy into place.
#pragma once
#include <string>

#include "common/date_time.hpp"

namespace hilalix {

struct Program;

struct ReadOnlySessionFiles {
    std::string settingsPath;  // empty: DEFAULTS.HX of the current directory, if any
    std::string atlasPath;     // empty: TOWNS.DAT of the current directory, else the shipped one
};

struct ReadOnlySessionStart {
    bool ok = true;          // false: a file named explicitly could not be read (error says which)
    std::string error;
    std::string warning;     // a damaged file that was passed over (the defaults are used)
    std::string settingsRead;  // the settings file read, "" for the defaults
    std::string atlasRead;     // the atlas file read, "" for the single built-in place
};

// InitialiseProgram with `now`, then the settings and the atlas, then the
// current place looked up by the default place name.
ReadOnlySessionStart StartReadOnlySession(Program& p, const DateTime& now, const ReadOnlySessionFiles& files);

}  // namespace hilalix
