// Everything the program keeps program-wide, as one value. Every operation
// receives Program&; a copy is an independent calculator that shares the
// loaded data (the global scan gives each worker thread its own copy).
#pragma once

#include "common/date_time.hpp"
#include "common/place.hpp"
#include "common/settings.hpp"
#include "state/crescent_state.hpp"
#include "state/data_set.hpp"
#include "state/devices.hpp"
#include "state/eclipses_state.hpp"
#include "state/ephemeris_state.hpp"
#include "state/hijri_state.hpp"
#include "state/lunar_state.hpp"
#include "state/magnetic_state.hpp"
#include "state/run_options.hpp"
#include "state/scan_state.hpp"
#include "state/shell_state.hpp"
#include "state/sky_state.hpp"
#include "state/summary_state.hpp"
#include "state/time_state.hpp"

namespace hilalix {

struct Program {
    // Devices and screen state: where the screens draw, and what they remember
    // between key presses. Core computation never uses the devices.
    Devices dev;
    ShellState shell;

    // This run's options and the persistent settings (DEFAULTS.HX).
    RunOptions run;
    Settings settings;

    // Per-calculation state: the program-wide values the operations leave for
    // each other, copied with every worker's Program.
    Place CurrentPlace;
    TimeState time;           // CurrentDateTime, TodayDateTime and the derived hours
    EphemerisState eph;
    CrescentState crescent;
    SummaryState summary;
    HijriState hijri;
    ScanState scan;
    MagneticState magnetic;
    SkyState sky;
    LunarState lunar;
    EclipsesState eclipses;

    // Loaded data, shared by every copy.
    DataSet data;
};

}  // namespace hilalix
