#include "lunar/libration_track.hpp"

#include <cmath>

#include "common/numerics.hpp"
#include "common/real6.hpp"
#include "crescent/geometry.hpp"
#include "ephemeris/coordinates.hpp"
#include "ephemeris/fast_math.hpp"
#include "ephemeris/moon.hpp"
#include "ephemeris/sun.hpp"
#include "lunar/physical_ephemeris.hpp"
#include "state/program.hpp"
#include "time/calendar.hpp"
#include "time/local_time.hpp"
#include "time/delta_t.hpp"
#include "time/sidereal.hpp"

namespace hilalix {
namespace {

constexpr long double kRadiansToDegrees = 57.29577951308232L;
// Sine of the Sun's horizontal parallax at 1 au (8.794").
const long double kSunParallaxSine = Sin(0.00004263451511677259L);

// The place and instant one day's samples share.
struct DayContext {
    long double dn = 0;
    long double deltaTHours = 0;  // of the day: the theories run on Dynamical Time
    long double nutationLongitude = 0, obliquity = 0;
    long double zoneHours = 0, longitudeHours = 0;
    const LibrationTrackRequest* request = nullptr;
};

// Hour angle (hours) of a right ascension (radians) at a local standard time.
long double HourAngleAt(const DayContext& c, long double ra, long double localHours) noexcept {
    const SiderealResult s = ClockToSidereal(c.dn, localHours, c.zoneHours, c.longitudeHours, c.request->year);
    long double h = s.third - ra / kDegree / 15.0L;
    if (h < 0.0L) h += 24.0L;
    return h;
}

// Apparent right ascension and declination of ecliptic lambda, beta at ut,
// seen from the place when the request asks for it: parallax is the Moon's
// horizontal parallax, or for the Sun (sun set) the sine of the Sun's.
EquatorialResult ApparentPlace(const DayContext& c, long double lambda, long double beta, long double ut,
                               bool sun, long double parallax) noexcept {
    EquatorialResult e = EclipticToEquatorial(lambda, beta, c.obliquity);
    if (c.request->topocentric == 1) {
        const long double H = HourAngleAt(c, e.RightAscension, ut + c.zoneHours);
        const TopocentricResult t = TopocentricCorrection(sun ? 's' : 'm', parallax, 15.0L * H * kDegree,
                                                          e.Declination, c.request->height,
                                                          c.request->latitude * kDegree);
        e.Declination = t.TopocentricDeclination;
        e.RightAscension += t.ParallaxInRightAscension;
    }
    e.RightAscension = ReduceAngle(e.RightAscension, 0.0L, kTwoPi);
    return e;
}

// chi, q and the longitude difference of the day's phase figure at ut, from
// the Moon's apparent place and the Sun's.
PhaseFigureAngles PhaseAnglesAt(const DayContext& c, const MoonPositionResult& moon, long double ut,
                                long double localHours) noexcept {
    const EquatorialResult m = ApparentPlace(c, moon.MoonLongitude + c.nutationLongitude * kDegree,
                                             moon.MoonLatitude, ut, false, moon.MoonParallax);
    const SunPositionResult sun = SunPosition(c.dn, ut + c.deltaTHours);
    const EquatorialResult s = ApparentPlace(c, SunApparentLongitude(sun.SunLongitude, c.nutationLongitude), 0.0L,
                                             ut, true, kSunParallaxSine / sun.SunDistance);
    PhaseFigureAngles a;
    a.brightLimbAngle = BrightLimbAngle(s.Declination, s.RightAscension, m.Declination, m.RightAscension);
    a.parallacticAngle =
        ParallacticAngleAt(m.Declination, HourAngleAt(c, m.RightAscension, localHours), c.request->latitude);
    a.longitudeDifference = kDegree * c.nutationLongitude + moon.MoonLongitude - sun.SunLongitude;
    return a;
}

}  // namespace

LibrationTrack ComputeLibrationTrack(const LibrationTrackRequest& request) noexcept {
    LibrationTrack track;
    track.year = request.year;
    track.month = request.month;
    if (request.month < 1 || request.month > 12) return track;
    track.dayCount = MonthLengthInYear(request.year, static_cast<std::uint8_t>(request.month));

    DayContext c;
    c.request = &request;
    c.zoneHours = request.zoneDegrees / 15.0L;
    c.longitudeHours = request.longitude / 15.0L;
    for (int d = 1; d <= track.dayCount; ++d) {
        LibrationDay& day = track.days[d - 1];
        day.day = d;
        c.dn = DayNumberFromDate(request.year, request.month, d);
        day.midnightDayNumber = c.dn;
        c.deltaTHours = DeltaT(request.year, request.month, static_cast<std::int16_t>(d));
        // Nutation and obliquity once a day, as the graph has always done.
        const NutationResult n = Nutation(c.dn);
        c.nutationLongitude = n.NutationLongitude;
        c.obliquity = MeanObliquity(c.dn) + n.NutationObliquity;
        for (int h = 0; h < kLibrationHoursPerDay; ++h) {
            // The clock hours are held as 6-byte reals, like the program's own.
            const Real6 ut = request.timeMode == 1 ? Real6(h) : Real6(h - c.zoneHours);
            const Real6 local = request.timeMode == 1 ? Real6(h + c.zoneHours) : Real6(h);
            const MoonPositionResult moon = MoonPosition(c.dn, ut + c.deltaTHours);
            const LunarEphemerisInputs in = LunarEphemerisInputsFrom(
                moon, c.dn, ut, local, c.nutationLongitude, c.obliquity, request.latitude, request.longitude,
                request.zoneDegrees, request.year);
            const LunarPhysicalEphemeris e =
                ComputeLunarPhysicalEphemeris(in, request.topocentric == 1, false).ephemeris;
            LibrationSample& s = day.samples[h];
            s.universalHours = ut;
            s.l = TotalLibrationLongitude(e) * kRadiansToDegrees;
            s.b = TotalLibrationLatitude(e) * kRadiansToDegrees;
            if (h == 0) day.phase = PhaseAnglesAt(c, moon, ut, local);
        }
    }
    return track;
}

LibrationTrackRequest LibrationTrackRequestFor(const Program& p) noexcept {
    LibrationTrackRequest r;
    r.year = p.time.CurrentDateTime.year;
    r.month = p.time.CurrentDateTime.month;
    r.latitude = p.CurrentPlace.latitude;
    r.longitude = p.CurrentPlace.longitude;
    r.zoneDegrees = p.CurrentPlace.zone;
    r.height = p.CurrentPlace.height;
    r.timeMode = p.settings.timeMode;
    r.topocentric = p.settings.topocentric;
    return r;
}

int LibrationDayColour(int day) noexcept {
    switch (day) {
        case 1: return 12;   // light red
        case 5: return 14;   // yellow
        case 10: return 6;   // brown
        case 15: return 11;  // light cyan
        case 20: return 9;   // light blue
        case 25: return 10;  // light green
        case 30: return 13;  // light magenta
        default: return 15;  // white
    }
}

bool LibrationDayIsLabelled(int day) noexcept { return LibrationDayColour(day) != 15; }

LibrationPlotFrame LibrationPlotFrameFor(int maxX, int maxY) noexcept {
    LibrationPlotFrame f;
    f.xc = maxX / 2;
    f.yc = (maxY - 20) / 2 + 20;
    f.maxX = maxX;
    f.maxY = maxY;
    return f;
}

PixelPoint LibrationPlotPoint(const LibrationPlotFrame& f, long double lDegrees, long double bDegrees) noexcept {
    const Real6 x = f.xc + f.maxX * lDegrees / 20.0L;
    const Real6 y = f.yc - (f.maxY - 20) * bDegrees / 20.0L;
    return {static_cast<int>(std::nearbyint(x.Value())), static_cast<int>(std::nearbyint(y.Value()))};
}

PixelPoint PhaseFigureCentre(int day, int maxY) noexcept { return {20 * day - 10, maxY - 25}; }

bool StepLibrationMonth(Program& p, char key) {
    const DateTime& c = p.time.CurrentDateTime;
    const long double midnight = p.time.MidnightDayNumber;
    const Real6 entered = p.time.EnteredHours;
    const int last = MonthLengthInYear(c.year, static_cast<std::uint8_t>(c.month));
    p.time.MidnightDayNumber = DayNumberFromDate(c.year, c.month, last) - 15.0L;
    p.time.EnteredHours = 24.0L;
    if (StepCurrentTime(p, key)) return true;
    p.time.MidnightDayNumber = midnight;  // a refused step leaves the month as it was
    p.time.EnteredHours = entered;
    return false;
}

}  // namespace hilalix
