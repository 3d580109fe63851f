#include "crescent/evening_moonset.hpp"

#include "crescent/geometry.hpp"
#include "ephemeris/rise_set.hpp"
#include "program/program.hpp"

namespace hilalix {

namespace {

constexpr long double kHoursPerDay = 24.0L;

long double SunsetOnDisplayClock(const Program& p) {
    return p.settings.timeMode == 1 ? static_cast<long double>(p.eph.SunsetUT)
                                    : p.eph.SunsetLocal + p.time.SummerTimeInForce;
}

}  // namespace

long double EveningMoonsetLag(Program& p) {
    const long double lag = MoonsetLag(p);
    const EphemerisState& e = p.eph;
    if (e.MoonsetNextDay) return lag < 0.0L ? lag + kHoursPerDay : lag;
    if (lag >= 0.0L) return lag;

    // Up at sunset: risen after the date's moonset and before sunset.
    const bool upAtSunset = !e.MoonriseNextDay && e.EventRise > e.EventSet && e.EventRise < SunsetOnDisplayClock(p);
    if (!upAtSunset) return lag;  // the Moon set before the Sun

    const TimeState savedTime = p.time;
    const EphemerisState savedEphemeris = p.eph;
    p.time.MidnightDayNumber = p.time.MidnightDayNumber + 1.0L;
    MoonRiseSet(p, 0);
    const bool found = p.eph.MoonRiseSetStatus == 0 && !p.eph.MoonsetNextDay;
    const long double nextSet = p.eph.EventSet;
    p.time = savedTime;
    p.eph = savedEphemeris;
    if (!found) return lag;
    return nextSet + kHoursPerDay - SunsetOnDisplayClock(p);
}

bool EveningMoonsetLagNeedsRising(const Program& p) {
    return !p.eph.MoonsetNextDay && !(MoonsetLag(p) >= 0.0L);
}

}  // namespace hilalix
