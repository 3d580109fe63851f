#include "crescent/schaefer_evening.hpp"

#include <cmath>

#include "common/numerics.hpp"
#include "crescent/geometry.hpp"
#include "crescent/sky_at_instant.hpp"
#include "ephemeris/coordinates.hpp"
#include "state/program.hpp"

namespace hilalix {

OpticalAid OpticalAidOf(const Settings& s) noexcept {
    return {static_cast<double>(s.aidApertureMm), static_cast<double>(s.aidMagnification),
            s.aidTransmission / 100.0};
}

SiteAtmosphere SiteAtmosphereOf(const Program& p, double sunRightAscension) noexcept {
    SiteAtmosphere a;
    a.heightMetres = p.CurrentPlace.height;
    a.temperatureC = p.settings.temperatureC;
    a.relativeHumidity = p.settings.relativeHumidity;
    a.latitude = static_cast<double>(p.CurrentPlace.latitude);
    a.sunRightAscension = sunRightAscension;
    return a;
}

SchaeferEvening SchaeferThroughInterval(Program& p, long double t0, long double t1) {
    SchaeferEvening e;
    const OpticalAid aid = OpticalAidOf(p.settings);
    const double year = static_cast<double>(p.time.DateYear);
    const long double zoneHours = p.CurrentPlace.zone / 15.0L;
    // The season changes nothing over one evening: the air is that of its start.
    const SkyAtInstant first = SkyAt(p, t0);
    const ExtinctionCoefficients k = SchaeferExtinctionCoefficients(
        SiteAtmosphereOf(p, static_cast<double>(first.sunRa / kDegree)), PhotometricBand::V);
    const int steps = static_cast<int>(std::ceil((t1 - t0) / kSchaeferStepHours));
    for (int i = 0; i <= steps; ++i) {
        const long double t = i == steps ? t1 : t0 + i * kSchaeferStepHours;
        const SkyAtInstant s = i == 0 ? first : SkyAt(p, t);
        SchaeferGeometry g;
        g.sunAltitude = static_cast<double>(RefractedAltitude(p, s.sunRa, s.sunDec, t + zoneHours));
        g.moonAltitude = static_cast<double>(RefractedAltitude(p, s.topoRa, s.topoDec, t + zoneHours));
        g.elongation = static_cast<double>(Elongation(s.topoRa, s.topoDec, s.sunRa, s.sunDec) / kDegree);
        g.moonDistanceKm = static_cast<double>(s.moonDistanceKm);
        TakeMoment(e, static_cast<double>(t), SchaeferModelAt(g, k, year, aid));
    }
    FinishEvening(e);
    return e;
}

SchaeferFigures FiguresOf(const SchaeferEvening& e) noexcept {
    SchaeferFigures f;
    f.computed = e.computed;
    f.bestTimeUt = e.bestTimeUt;
    f.eyeMargin = e.eyeMargin;
    f.aidMargin = e.aidMargin;
    f.aidBestTimeUt = e.aidBestTimeUt;
    f.skyBrightness = e.atBest.skyBrightness;
    f.extinction = e.atBest.extinction;
    f.crescentMagnitude = e.atBest.crescentMagnitude;
    return f;
}

}  // namespace hilalix
