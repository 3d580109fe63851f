// Program-wide time state: the entered date and time and what is derived from it.
#pragma once
#include <cstdint>
#include <string>

#include "common/date_time.hpp"
#include "common/real6.hpp"

namespace hilalix {

// The years the Sun and Moon theories, Delta T and the date entry serve.
inline constexpr int kFirstModelYear = 500, kLastModelYear = 2100;

// What a typed local clock time met at a change of the clocks.
enum class TypedClockNote : std::uint8_t { None, Skipped, Repeated };

// The clock of the current instant as the time-zone database gave it for a
// place with a zone name (time/place_zone.hpp). While it is in force,
// CurrentPlace.zone holds the zone of the instant (its offset less the
// summer hour) in place of the place's own zone number.
struct DatabaseClock {
    bool inForce = false;
    std::string zoneName;          // the place it was decided for
    long double latitude = 0, longitude = 0;
    long double zoneInForce = 0;   // degrees, as put into CurrentPlace.zone
    long double ownZone = 0;       // degrees: the place's own zone number

    // The last typed local time: a time the clocks skipped was moved to the
    // end of the jump, a time they passed twice taken the first time.
    TypedClockNote note = TypedClockNote::None;
    DateTime typed;                // as typed, when note is not None
    DateTime used;                 // the clock time taken for it
};

struct TimeState {
    DateTime CurrentDateTime;  // as entered (the hour loses 1 while summer time is in force)
    DateTime TodayDateTime;    // the default for the next entry

    Real6 DisplayHours;        // entered clock time with summer time, for display
    Real6 EnteredHours;        // entered clock time without summer time (standard time or UT)
    Real6 UniversalHours;      // UT from 0h of the entered date (may leave 0..24)
    Real6 LocalHours;          // local standard time, counted the same way
    long double MidnightDayNumber = 0.0L;  // DayNumber of 0h of the entered date
    std::uint8_t SummerTimeInForce = 0;
    std::uint8_t SummerStartDay = 0;  // day of the start month; 0 if no day matched
    std::uint8_t SummerEndDay = 0;
    Real6 DeltaTHours;         // TD - UT for the current date

    // SiderealConvert results. SiderealThird is the local sidereal time after
    // a clock-to-sidereal conversion ('C'), the local civil time after a
    // sidereal-to-clock one ('S').
    long double SiderealUniversal = 0.0L;
    long double SiderealGreenwich = 0.0L;
    long double SiderealThird = 0.0L;
    bool SiderealAmbiguous = false;  // the last 'S' conversion had two answers

    // DateFromDayNumber results.
    std::int16_t DateDay = 0;
    long double DateFraction = 0.0L;
    long double DateMonth = 0.0L;   // holds an integer 1..12
    long double DateYear = 0.0L;    // holds an integer, never 0

    DatabaseClock Clock;

    // The interactive screens' last-key variable: StepCurrentTime sets it to
    // 'C' (recompute) after every step.
    char LastKey = 0;
    // The last step was refused: it would have left the years the theories
    // serve (kFirstModelYear to kLastModelYear).
    bool StepStopped = false;
};

}  // namespace hilalix
