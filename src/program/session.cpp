#include "program/session.hpp"

#include "atlas/atlas.hpp"
#include "magnetic/magnetic_model.hpp"
#include "shell/settings_defaults.hpp"
#include "state/program.hpp"

namespace hilalix {

void InitialiseProgram(Program& p, const DateTime& now) {
    p.time = TimeState{};
    p.eph = EphemerisState{};
    p.crescent = CrescentState{};
    p.summary = SummaryState{};
    p.hijri = HijriState{};
    p.scan = ScanState{};
    p.magnetic = MagneticState{};
    p.sky = SkyState{};
    p.lunar = LunarState{};
    p.eclipses = EclipsesState{};
    ResetBasicDefaults(p);
    ResetAdvancedDefaults(p);
    p.time.CurrentDateTime = now;
    p.time.TodayDateTime = now;
    p.settings.yearWritten = now.year;
}

SessionStart StartSession(Program& p, const DateTime& now, AtlasAtStart atlas) {
    SessionStart start;
    InitialiseProgram(p, now);
    start.settings = LoadSettingsFile(p);
    if (start.settings.status == SettingsLoadStatus::Missing) start.settingsCreated = SaveSettingsFile(p);
    InitMagneticModel(p);  // the data set's coefficients, loaded once for the run
    if (atlas == AtlasAtStart::OnFirstUse) return start;
    const AtlasFileOpen opened = OpenAtlasFile(p);
    start.atlas = opened.load;
    start.atlasCreated = opened.created;
    FindPlaceByName(p, p.CurrentPlace.name);
    return start;
}

}  // namespace hilalix
