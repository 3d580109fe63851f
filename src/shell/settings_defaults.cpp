#include "shell/settings_defaults.hpp"

#include "program/program.hpp"
#include "shell/default_place.hpp"

namespace hilalix {

void ResetBasicDefaults(Program& p) {
    Settings& s = p.settings;
    s.timeMode = 0;
    p.time.CurrentDateTime.year = 2001;
    p.time.SummerTimeInForce = 0;
    s.summerStartMonth = 3;
    s.summerEndMonth = 10;
    s.summerStartWhich = 4;
    s.summerEndWhich = 4;
    s.summerStartWeekday = "Sunday";
    s.summerEndWeekday = "Sunday";
    // The built-in place brings its own summer-time flag along with its
    // coordinates.
    const Place home = BuiltInDefaultPlace();
    p.CurrentPlace = home;
    s.defaultPlaceName = home.name;
    s.skyViewDirection = 'N';
    s.maxStarMagnitude = 5;
    s.skyZoomX = 1.0L;
    s.skyZoomY = 1.0L;
    s.monitorType = 'C';
    s.mapType = 0;
}

void ResetAdvancedDefaults(Program& p) {
    Settings& s = p.settings;
    s.criterion = 12;
    s.scanLongitudeStep = 2;
    s.scanLatitudeStep = 2;
    s.scanLatitudeMin = -60;
    s.scanLatitudeMax = 60;
    s.topocentric = 1;
    s.refraction = 1;
    s.criterionParameter = 10.0L;
    s.rgoMinMoonAltitude = 10.0L;
    s.reservedInteger = 10;
    s.rgoMaxRelativeAzimuth = 0.2L;
    s.sunsetKind = 'A';
    s.temperatureC = 25;
    s.pressureMb = 1010;
    s.yallopTime = 5;
}

}  // namespace hilalix
