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

// When the session takes TOWNS.DAT: at the start, with the current place then
// looked up in it (the tests and the core without a screen), or at its first
// use (the interactive program, whose place entry then shows the atlas's
// notes through OpenAtlasFile).
enum class AtlasAtStart { Load, OnFirstUse };

struct SessionStart {
    SettingsFileLoad settings;
    bool settingsCreated = false;  // DEFAULTS.HX was missing and has been written
    AtlasFileLoad atlas;           // as loaded; untouched when the atlas waits for its first use
    bool atlasCreated = false;     // TOWNS.DAT was missing and has been written
};

// The start-up of every session that may write its files: InitialiseProgram,
// then DEFAULTS.HX of the current directory (created when missing), then the
// magnetic coefficients, then unless it waits for its first use TOWNS.DAT (created when missing) and the
// current place looked up in it.
SessionStart StartSession(Program& p, const DateTime& now, AtlasAtStart atlas = AtlasAtStart::Load);

}  // namespace hilalix
