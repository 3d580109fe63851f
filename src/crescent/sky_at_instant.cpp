#include "crescent/sky_at_instant.hpp"

#include <cstdint>

#include "common/numerics.hpp"
#include "ephemeris/coordinates.hpp"
#include "ephemeris/moon.hpp"
#include "ephemeris/sun.hpp"
#include "state/program.hpp"

namespace hilalix {
namespace {

// Makes the Moon-mode conversion geocentric or topocentric whatever the
// settings and the criterion frame mode say, until it ends.
class FrameOverride {
public:
    FrameOverride(Program& p, bool topocentric)
        : p_(p), mode_(p.eph.CriterionPositionMode), topocentric_(p.settings.topocentric) {
        p.eph.CriterionPositionMode = 0;
        p.settings.topocentric = topocentric ? 1 : 0;
    }
    ~FrameOverride() {
        p_.eph.CriterionPositionMode = mode_;
        p_.settings.topocentric = topocentric_;
    }
    FrameOverride(const FrameOverride&) = delete;
    FrameOverride& operator=(const FrameOverride&) = delete;

private:
    Program& p_;
    std::uint8_t mode_, topocentric_;
};

Horizontal AirlessHorizontal(Program& p, long double ra, long double dec, long double localHours) {
    EquatorialToHorizontal(p, ra / kDegree, dec / kDegree, localHours, -1);
    return {p.eph.Altitude, p.eph.Azimuth};
}

}  // namespace

SkyAtInstant SkyAt(Program& p, long double t) {
    SkyAtInstant s;
    const long double d0 = p.time.MidnightDayNumber;
    const long double local = t + p.CurrentPlace.zone / 15.0L;
    Nutation(p, d0);
    {
        FrameOverride geocentric(p, false);
        SunPosition(p, d0, t, 0);
        s.sunRa = p.eph.RightAscension;
        s.sunDec = p.eph.Declination;
        s.sun = AirlessHorizontal(p, s.sunRa, s.sunDec, local);
        MoonPosition(p, d0, t);
        s.parallax = p.eph.MoonParallax;
        s.moonDistanceKm = p.eph.MoonDistanceKm;
        EclipticToEquatorial(p, p.eph.MoonLongitude + p.eph.NutationLongitude * kDegree, p.eph.MoonLatitude, d0, t,
                             'm');
        s.geoRa = p.eph.RightAscension;
        s.geoDec = p.eph.Declination;
        s.geoMoon = AirlessHorizontal(p, s.geoRa, s.geoDec, local);
    }
    {
        FrameOverride topocentric(p, true);
        EclipticToEquatorial(p, p.eph.MoonLongitude + p.eph.NutationLongitude * kDegree, p.eph.MoonLatitude, d0, t,
                             'm');
        s.topoRa = p.eph.RightAscension;
        s.topoDec = p.eph.Declination;
        s.topoSemiDiameter = p.eph.MoonTopocentricSemiDiameter;
        s.topoMoon = AirlessHorizontal(p, s.topoRa, s.topoDec, local);
    }
    return s;
}

long double RefractedAltitude(Program& p, long double ra, long double dec, long double localHours) {
    EquatorialToHorizontal(p, ra / kDegree, dec / kDegree, localHours, 1);
    return p.eph.Altitude;
}

}  // namespace hilalix
