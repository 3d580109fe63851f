#include "crescent/evening_moonset.hpp"

#include "crescent/geometry.hpp"
#include "ephemeris/rise_set.hpp"
#include "state/program.hpp"

namespace hilalix {

namespace {

constexpr long double kHoursPerDay = 24.0L;
constexpr long double kLongestEveningLag = 12.0L;  // hours

long double SunsetOnDisplayClock(const Program& p) {
    return p.settings.timeMode == 1 ? static_cast<long double>(p.eph.SunsetUT)
                                    : p.eph.SunsetLocal + p.time.SummerTimeInForce;
}

// A lag of 12 hours or more runs into another evening: the date's sunset then
// came after midnight and the moonset a day before it is the nearer one.
long double WithinTheEvening(long double lag) { return lag < kLongestEveningLag ? lag : lag - kHoursPerDay; }

}  // namespace

long double EveningMoonsetLag(Program& p) {
    const long double lag = MoonsetLag(p);
    if (lag >= 0.0L && !p.eph.MoonsetNextDay) return WithinTheEvening(lag);

    const long double sunset = SunsetOnDisplayClock(p);
    // The date's events tell at once of a Moon that set before the Sun and
    // has not risen again by sunset (the common case, kept cheap).
    const EphemerisState& e = p.eph;
    const bool risenBeforeSunset = !e.MoonriseNextDay && e.EventRise > e.EventSet && e.EventRise < sunset;
    if (!e.MoonsetNextDay && !risenBeforeSunset) return lag;

    const TimeState savedTime = p.time;
    const EphemerisState savedEphemeris = p.eph;
    const MoonsetAfterResult next = MoonsetAfter(p, sunset);
    p.time = savedTime;
    p.eph = savedEphemeris;
    // Not up at sunset: the Moon set before the Sun.
    if (!next.upThen) return lag < 0.0L ? lag : WithinTheEvening(lag);
    if (next.found && next.set - sunset < kLongestEveningLag) return next.set - sunset;
    // Up all the evening: no moonset belongs to it.
    return lag < 0.0L ? lag : lag - kHoursPerDay;
}

bool EveningMoonsetLagNeedsRising(const Program& p) {
    return !p.eph.MoonsetNextDay && !(MoonsetLag(p) >= 0.0L);
}

}  // namespace hilalix
