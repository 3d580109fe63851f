// Starting the program's core without a screen: the same start-up the
// interactive program runs, for the screens, the batch commands and tests.
// Loaders return their status and message; nothing here draws or waits.
#pragma once
#include "atlas/atlas_file.hpp"
#include "common/date_time.hpp"
#include "shell/settings_storage.hpp"

namespace hilalix {

struct Program;

// Every program-wide value to its start value, then the basic and advanced
// defaults, with `now` (the system's local date and time) as the current
// and today's date. The devices, run options, fixed texts and loaded data stay.
void InitialiseProgram(Program& p, const DateTime& now);

struct SessionStart {
    SettingsFileLoad settings;
    bool settingsCreated = false;  // DEFAULTS.HX was missing and has been written
    AtlasFileLoad atlas;
    bool atlasCreated = false;     // TOWNS.DAT was missing and has been written
};

// InitialiseProgram, then DEFAULTS.HX and TOWNS.DAT of the current directory
// (each created when missing), then the current place looked up in the atlas.
SessionStart StartSession(Program& p, const DateTime& now);

}  // namespace hilalix
