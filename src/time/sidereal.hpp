// Greenwich and local sidereal time from a local standard clock time, the way
// back from a local sidereal time to the clock, and hour angles. Hours
// throughout; zone and longitude enter as degrees / 15.
#pragma once
#include <cstdint>

namespace hilalix {

struct Program;

// One solar day of sidereal gain, in hours.
inline constexpr long double kSiderealGainPerDay = 0.0657098244L;

// Greenwich mean sidereal time at 0h UT of the day holding dn, 0 <= GST0 < 24.
// year only removes whole turns for precision (any year gives the same result).
long double GreenwichSiderealAtMidnight(long double dn, std::int16_t year) noexcept;

struct SiderealResult {
    long double universal = 0;  // UT, hours
    long double greenwich = 0;  // GST, hours
    long double third = 0;      // LST ('C') or local civil time ('S')
    bool ambiguous = false;     // 'S' only: the sidereal time occurs twice that day
};

// Clock to sidereal: localStandard hours from 0h of the day of dn.
SiderealResult ClockToSidereal(long double dn, long double localStandard, long double zoneHours,
                               long double longitudeHours, std::int16_t year) noexcept;

// Sidereal to clock: the local civil time (summer time included) of a local
// sidereal time on the day of dn; the earlier one when there are two.
SiderealResult SiderealToClock(long double dn, long double localSidereal, long double zoneHours,
                               long double longitudeHours, long double summerHours,
                               std::int16_t year) noexcept;

// Mode 'C': hours is local standard time; 'S': hours is local sidereal time.
// Results go to p.time (SiderealUniversal, SiderealGreenwich, SiderealThird,
// and SiderealAmbiguous for 'S'), using CurrentPlace and the year of
// CurrentDateTime. Other modes do nothing. The on-screen ambiguity message is
// in time/ui/sidereal_message.hpp.
SiderealResult SiderealConvert(Program& p, long double dn, long double hours, char mode) noexcept;

// Hour angle (0 <= H < 24) of a right ascension in degrees at local standard
// time t on the day of dn; runs SiderealConvert 'C', so p.time's sidereal
// results change too.
long double HourAngleHours(Program& p, long double dn, long double raDegrees, long double t) noexcept;

}  // namespace hilalix
