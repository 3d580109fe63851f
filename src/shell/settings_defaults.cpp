#include "shell/settings_defaults.hpp"

#include "shell/default_place.hpp"
#include "state/program.hpp"

namespace hilalix {

// The values come from a default-constructed Settings, so that each default
// is written once, beside its field.

void ResetBasicDefaults(Program& p) {
    const Settings d;
    Settings& s = p.settings;
    s.timeMode = d.timeMode;
    p.time.CurrentDateTime.year = 2001;
    p.time.SummerTimeInForce = 0;
    s.summerStartMonth = d.summerStartMonth;
    s.summerEndMonth = d.summerEndMonth;
    s.summerStartWhich = d.summerStartWhich;
    s.summerEndWhich = d.summerEndWhich;
    s.summerStartWeekday = d.summerStartWeekday;
    s.summerEndWeekday = d.summerEndWeekday;
    // The built-in place brings its own summer-time flag along with its
    // coordinates.
    const Place home = BuiltInDefaultPlace();
    p.CurrentPlace = home;
    s.defaultPlaceName = home.name;
    s.skyViewDirection = d.skyViewDirection;
    s.maxStarMagnitude = d.maxStarMagnitude;
    s.skyZoomX = d.skyZoomX;
    s.skyZoomY = d.skyZoomY;
    s.monitorType = d.monitorType;
    s.mapType = d.mapType;
}

void ResetAdvancedDefaults(Program& p) {
    const Settings d;
    Settings& s = p.settings;
    s.criterion = d.criterion;
    s.scanLongitudeStep = d.scanLongitudeStep;
    s.scanLatitudeStep = d.scanLatitudeStep;
    s.scanLatitudeMin = d.scanLatitudeMin;
    s.scanLatitudeMax = d.scanLatitudeMax;
    s.topocentric = d.topocentric;
    s.refraction = d.refraction;
    s.criterionParameter = d.criterionParameter;
    s.rgoMinMoonAltitude = d.rgoMinMoonAltitude;
    s.reservedInteger = d.reservedInteger;
    s.rgoMaxRelativeAzimuth = d.rgoMaxRelativeAzimuth;
    s.sunsetKind = d.sunsetKind;
    s.temperatureC = d.temperatureC;
    s.pressureMb = d.pressureMb;
    s.yallopTime = d.yallopTime;
}

}  // namespace hilalix
