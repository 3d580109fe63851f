#include "sky/chart_bodies.hpp"

#include <cmath>

#include "common/numerics.hpp"
#include "common/real6.hpp"
#include "crescent/geometry.hpp"
#include "ephemeris/coordinates.hpp"
#include "ephemeris/fast_math.hpp"
#include "ephemeris/moon.hpp"
#include "ephemeris/sun.hpp"
#include "sky/chart_projection.hpp"
#include "sky/planets.hpp"
#include "state/program.hpp"
#include "time/delta_t.hpp"
#include "time/sidereal.hpp"

namespace hilalix {
namespace {

// The Sun's horizontal parallax, radians.
constexpr long double kSunParallax = 0.00004263451511677259L;

class InstantSky {
public:
    explicit InstantSky(const ChartInstant& in) noexcept : in_(in) {}

    // Hour angle (hours, 0..24 for RA in 0..360) at local standard time t.
    long double HourAngle(long double raDegrees, long double t) const noexcept {
        const SiderealResult r = ClockToSidereal(in_.midnightDayNumber, t, in_.zoneDegrees / 15.0L,
                                                 in_.longitude / 15.0L, in_.year);
        long double h = r.third - raDegrees / 15.0L;
        if (h < 0.0L) h += 24.0L;
        return h;
    }

    // Geocentric to apparent equatorial, with the topocentric correction
    // ('s' Sun, 'm' Moon) when asked; RA reduced into 0..2 pi.
    EquatorialResult Equatorial(long double lambda, long double beta, long double obliquity, char mode,
                                long double parallax) const noexcept {
        EquatorialResult e = EclipticToEquatorial(lambda, beta, obliquity);
        if (in_.topocentric) {
            const long double H = HourAngle(e.RightAscension / kDegree, in_.universalHours + in_.zoneDegrees / 15.0L);
            const TopocentricResult t = TopocentricCorrection(mode, parallax, 15.0L * H * kDegree, e.Declination,
                                                              in_.heightMetres, in_.latitude * kDegree);
            e.Declination = t.TopocentricDeclination;
            e.RightAscension += t.ParallaxInRightAscension;
        }
        e.RightAscension = ReduceAngle(e.RightAscension, 0.0L, kTwoPi);
        return e;
    }

    // Altitude and azimuth at local standard time t (the chart's own by
    // default), the poles moved off by 1e-7 degrees.
    void Horizon(SkyBodyPosition& b, long double raDegrees, bool refract) const noexcept {
        Horizon(b, raDegrees, refract, in_.localHours);
    }
    void Horizon(SkyBodyPosition& b, long double raDegrees, bool refract, long double t) const noexcept {
        const HorizontalResult h = EquatorialToHorizontal(b.declination, HourAngle(raDegrees, t),
                                                          PoleSafeLatitude(in_.latitude));
        b.azimuth = h.Azimuth;
        b.altitude = refract ? RefractAltitude(h.Altitude, in_.temperatureC, in_.pressureMb) : h.Altitude;
    }

private:
    const ChartInstant& in_;
};

SkyBodyPosition FromRadians(const EquatorialResult& e) noexcept {
    SkyBodyPosition b;
    b.rightAscension = e.RightAscension / kDegree / 15.0L;
    b.declination = e.Declination / kDegree;
    return b;
}

// The Sun's geocentric apparent place at hours TT of the date dn, with the
// nutation of that date.
SkyBodyPosition GeocentricSun(long double dn, long double ttHours, const NutationResult& nut) noexcept {
    const SunPositionResult sun = SunPosition(dn, ttHours);
    EquatorialResult e = EclipticToEquatorial(SunApparentLongitude(sun.SunLongitude, nut.NutationLongitude), 0.0L,
                                              MeanObliquity(dn) + nut.NutationObliquity);
    e.RightAscension = ReduceAngle(e.RightAscension, 0.0L, kTwoPi);
    return FromRadians(e);
}

}  // namespace

ChartInstant ChartInstantOf(const Program& p) {
    ChartInstant in;
    in.year = p.time.CurrentDateTime.year;
    in.month = p.time.CurrentDateTime.month;
    in.day = p.time.CurrentDateTime.day;
    in.midnightDayNumber = p.time.MidnightDayNumber;
    in.universalHours = p.time.UniversalHours;
    in.localHours = p.time.LocalHours;
    in.latitude = p.CurrentPlace.latitude;
    in.longitude = p.CurrentPlace.longitude;
    in.zoneDegrees = p.CurrentPlace.zone;
    in.heightMetres = p.CurrentPlace.height;
    in.topocentric = p.settings.topocentric == 1;
    in.refraction = p.settings.refraction == 1;
    in.temperatureC = p.settings.temperatureC;
    in.pressureMb = p.settings.pressureMb;
    return in;
}

ChartBodies ComputeChartBodies(const ChartInstant& in) noexcept {
    const InstantSky sky(in);
    const long double d0 = in.midnightDayNumber, t = in.universalHours;
    const NutationResult nut = Nutation(d0);
    const long double obliquity = MeanObliquity(d0) + nut.NutationObliquity;
    ChartBodies out;

    // The theories run on Dynamical Time, the sky turns with Universal Time.
    const long double tt = t + DeltaT(in.year, in.month, in.day);
    const SunPositionResult sun = SunPosition(d0, tt);
    const EquatorialResult se = sky.Equatorial(SunApparentLongitude(sun.SunLongitude, nut.NutationLongitude),
                                               0.0L, obliquity, 's', Sin(kSunParallax) / sun.SunDistance);
    const MoonPositionResult moon = MoonPosition(d0, tt);
    const EquatorialResult me = sky.Equatorial(moon.MoonLongitude + nut.NutationLongitude * kDegree,
                                               moon.MoonLatitude, obliquity, 'm', moon.MoonParallax);
    out.sun = FromRadians(se);
    out.moon = FromRadians(me);
    sky.Horizon(out.sun, se.RightAscension / kDegree, in.refraction);
    sky.Horizon(out.moon, me.RightAscension / kDegree, in.refraction);

    // The phase angle is kept as a 6-byte real before the fraction is taken, as the summary keeps it.
    const long double phase = RoundToReal6(PhaseAngle(moon.MoonLongitude, moon.MoonLatitude, sun.SunLongitude,
                                                      moon.MoonMeanAnomaly, moon.SunMeanAnomaly));
    out.moonIlluminatedFraction = IlluminatedFraction(phase);
    out.brightLimbAngle = BrightLimbAngle(se.Declination, se.RightAscension, me.Declination, me.RightAscension);
    out.moonParallacticAngle = ParallacticAngleAt(
        me.Declination, sky.HourAngle(me.RightAscension / kDegree, t + in.zoneDegrees / 15.0L), in.latitude);
    out.longitudeDifference = kDegree * nut.NutationLongitude + moon.MoonLongitude - sun.SunLongitude;

    for (int planet = 0; planet <= 9; ++planet) {
        const PlanetPositionResult r = ComputePlanetPosition(in.year, in.month, in.day, t, planet);
        SkyBodyPosition& b = out.planets[planet];
        b.rightAscension = r.PlanetRightAscension;
        b.declination = r.PlanetDeclination;
        if (planet != 3) sky.Horizon(b, 15.0L * b.rightAscension, true);
    }
    return out;
}

SunTrack ComputeSunTrack(const ChartInstant& in) noexcept {
    const InstantSky sky(in);
    const NutationResult nut = Nutation(in.midnightDayNumber);
    const long double deltaT = DeltaT(in.year, in.month, in.day);
    SunTrack track{};
    for (int i = 0; i < kSunTrackPoints; ++i) {
        const long double ut = i / 10.0L;
        SkyBodyPosition& b = track[i];
        b = GeocentricSun(in.midnightDayNumber, ut + deltaT, nut);
        sky.Horizon(b, 15.0L * b.rightAscension, in.refraction, ut + in.zoneDegrees / 15.0L);
    }
    return track;
}

EclipticTrace ComputeEclipticTrace(long double dayNumber) noexcept {
    const long double first = std::nearbyint(dayNumber);
    EclipticTrace trace{};
    for (int k = 0; k < kEclipticTracePoints; ++k) {
        const long double d = first + 2.0L * k;
        trace[k] = GeocentricSun(d, 12.0L + DeltaTOfDayNumber(d), Nutation(d));
    }
    return trace;
}

}  // namespace hilalix
