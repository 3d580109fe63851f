// Reading and writing DEFAULTS.HX of the current directory, with the policy
// for missing and damaged files. No screen: the start-up screen shows the
// messages.
#pragma once
#include <string>

namespace hilalix {

struct Program;

enum class SettingsLoadStatus {
    Loaded,   // the stored settings are in force
    Missing,  // no DEFAULTS.HX here: the defaults stay (see SaveSettingsFile)
    Damaged,  // kept aside when possible; the defaults stay
    Unreadable,  // there but not readable (no permission, a directory): left alone; the defaults stay for this run
};

struct SettingsFileLoad {
    SettingsLoadStatus status = SettingsLoadStatus::Loaded;
    std::string keptAs;   // where a damaged file was moved ("" when it could not be)
    std::string message;  // one line for the user when damaged or unreadable
    std::string detail;   // what was wrong, e.g. "criterion is 200, allowed 0 to 13"
};

// Reads DEFAULTS.HX over the settings in force (the defaults, after
// InitialiseProgram). yearWritten stays the system year; the current place
// takes the stored default place name.
SettingsFileLoad LoadSettingsFile(Program& p);

// Writes p.settings to DEFAULTS.HX through a temporary file, under a lock
// on the directory; when another program saved the file since it was read
// here, only the fields changed here replace its values. False (and the
// old file untouched) on any failure.
bool SaveSettingsFile(Program& p);

}  // namespace hilalix
