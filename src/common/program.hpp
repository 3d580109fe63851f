// Everything the program keeps program-wide, as one value. Every operation
// receives Program&; a copy is an independent calculator (the global scan gives
// each worker thread its own copy).
#pragma once

#include "atlas/atlas_state.hpp"
#include "common/date_time.hpp"
#include "common/devices.hpp"
#include "common/place.hpp"
#include "common/run_options.hpp"
#include "common/settings.hpp"
#include "crescent/crescent_state.hpp"
#include "eclipses/eclipses_state.hpp"
#include "ephemeris/ephemeris_state.hpp"
#include "hijri/hijri_state.hpp"
#include "lunar/lunar_state.hpp"
#include "magnetic/magnetic_state.hpp"
#include "scan/scan_state.hpp"
#include "shell/shell_state.hpp"
#include "sky/sky_state.hpp"
#include "summary/summary_state.hpp"
#include "time/time_state.hpp"

namespace hilalix {

struct Program {
    Devices dev;
    RunOptions run;
    Settings settings;
    Place CurrentPlace;
    ShellState shell;
    TimeState time;           // CurrentDateTime, TodayDateTime and the derived hours
    EphemerisState eph;
    CrescentState crescent;
    SummaryState summary;
    HijriState hijri;
    ScanState scan;
    AtlasState atlas;
    MagneticState magnetic;
    SkyState sky;
    LunarState lunar;
    EclipsesState eclipses;
};

}  // namespace hilalix
