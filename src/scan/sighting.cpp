#include "scan/sighting.hpp"

#include <cmath>

#include "crescent/geometry.hpp"
#include "ephemeris/rise_set.hpp"
#include "scan/map_geometry.hpp"
#include "state/program.hpp"
#include "time/delta_t.hpp"

namespace hilalix {

bool RecomputeSighting(Program& p, long double latitude, long double longitude, char userSunsetKind,
                       SightingDetails& details) {
    p.CurrentPlace.latitude = latitude;
    p.CurrentPlace.longitude = longitude;
    p.CurrentPlace.zone = ZoneMeridian(longitude);
    p.settings.sunsetKind = userSunsetKind;

    const DateTime& date = p.time.CurrentDateTime;
    p.time.DeltaTHours = DeltaT(date.year, date.month, date.day);
    SunRiseSet(p, 2);
    p.eph.CriterionPositionMode = 0;
    if (p.eph.SunRiseSetStatus != RiseSet::kRisesAndSets) return false;

    const long double sunsetUt = p.eph.SunsetUT;
    const long double sunsetLocal = p.eph.SunsetLocal;
    MoonSunSituation s = ComputeSituation(p, sunsetUt);
    FillHorizonCoordinates(p, s, sunsetLocal, 0);  // refraction as the setting says
    details.moonAzimuth = s.moonAzimuth;
    details.moonAltitude = s.moonAltitude;
    details.relativeAzimuth = std::fabs(s.sunAzimuth - s.moonAzimuth);
    details.elongation = s.elongation;
    details.ageDays = MoonAgeAt(p, sunsetUt);
    details.sunsetLocal = sunsetLocal;

    // The lag is always taken against the apparent horizon.
    p.settings.sunsetKind = 'A';
    MoonRiseSet(p, 0);
    SunRiseSet(p, 2);
    if (p.eph.MoonRiseSetStatus == RiseSet::kRisesAndSets)
        details.lagMinutes = (p.eph.EventSet - sunsetLocal) * 60.0L;
    return true;
}

}  // namespace hilalix
