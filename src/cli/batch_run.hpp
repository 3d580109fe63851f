// What every batch command works with: the started program, the options as
// given, the environment, and the files it asks to be written once it has
// succeeded (so that a failure leaves nothing written).
#pragma once
#include <iosfwd>
#include <string>
#include <vector>

#include "cli/batch.hpp"
#include "cli/batch_options.hpp"
#include "cli/output_file.hpp"
#include "cli/output_format.hpp"
#include "common/date_time.hpp"
#include "state/program.hpp"

namespace hilalix {

struct SightingDetails;

struct BatchRun {
    Program& p;
    const BatchOptions& o;
    const BatchEnvironment& env;
    std::ostream* progress = nullptr;  // a terminal for progress bars, or null
    std::vector<OutputFile> files;
    std::vector<std::string> warnings;  // written on standard error after the answer
};

// Every command: the document written on standard output.
BatchDocument RunMoonCommand(BatchRun& run);
BatchDocument RunVisibilityCommand(BatchRun& run);
BatchDocument RunHijriCommand(BatchRun& run);
BatchDocument RunScanCommand(BatchRun& run);
BatchDocument RunMapCommand(BatchRun& run);
BatchDocument RunAtlasCommand(BatchRun& run);
BatchDocument RunEclipsesCommand(BatchRun& run);
BatchDocument RunPhasesCommand(BatchRun& run);
BatchDocument RunSkyCommand(BatchRun& run);
BatchDocument RunScoreCommand(BatchRun& run);
BatchDocument RunCalendarCommand(BatchRun& run);

// The instant of --at (local time, or UT with --ut) made current, as the
// date entry and conversion of the screens leave it.
void EnterInstant(BatchRun& run, const DateTime& instant);

// Every place of the options: --place (repeated) and --places FILE, or the
// one place of --lat/--lon or the settings. Each is checked before any is used.
std::vector<Place> PlaceListOptions(BatchRun& run);
// The dates of --from and --to (each evening in turn), or the one date of
// `single` (named `option`: --date, or today).
std::vector<DateTime> DateRangeOptions(const BatchRun& run, const Arg& single, const char* option);

// Makes the place of the options (--place, or --lat/--lon with --zone,
// --height and --summer; else the default place of the settings) current.
void ApplyPlaceOptions(BatchRun& run);
// The current place, with its own zone number (not the zone a time-zone name
// put in force for the instant).
Json PlaceJson(const Program& p);

// The date of an option, or today's when it is not given.
DateTime DateOption(const BatchRun& run, const Arg& arg, const char* option);
// The criterion of --criterion in the settings (kept when not given).
void ApplyCriterionOption(BatchRun& run);
// The criterion as the screens name it ("Yallop/-5").
std::string CriterionName(const Program& p, int criterion);

// One sighting as the scan's panel shows it, at a grid point.
// `date`: the evening of the sighting (the scan's date).
Json SightingJson(const char* which, long double latitude, long double longitude, const SightingDetails& d,
                 const DateTime& date);

// "apparent" or "geometric".
const char* SunsetKindName(char kind);

}  // namespace hilalix
