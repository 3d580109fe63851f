// Loading and saving DEFAULTS.HX with the program's messages and boxes.
#pragma once

#include "shell/settings_defaults.hpp"  // ResetBasicDefaults, ResetAdvancedDefaults

namespace hilalix {

struct Program;

// Start-up: every program-wide value to its start value, the defaults, the
// system date and time, then DEFAULTS.HX read (or created when missing). A
// short or damaged file is kept aside as DEFAULTS.HX.bad and the defaults
// stay in force.
void LoadSettings(Program& p);

// Asks "SAVE THESE DEFAULTS TO DISK (Y/N) ? " and on Y writes DEFAULTS.HX
// (to a temporary file renamed over the old one).
void SaveSettings(Program& p);

}  // namespace hilalix
