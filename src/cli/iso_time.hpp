// Instants as ISO 8601 date-times, as publishers read them: Universal Time
// with "Z", local civil time with the offset of the place's clocks at that
// very instant ("2025-06-26T21:23:15+01:00"), and Dynamical Time without an
// offset under a key that says TT. Whole seconds, rounded half to even.
#pragma once
#include <string>

#include "common/date_time.hpp"

namespace hilalix {

struct Program;

// "2025-03-01T04:35:53Z" of a day number of Universal Time (JD - 2415020).
std::string IsoUt(long double universalDayNumber);
// "2025-03-01T04:37:08" of a day number of Dynamical Time.
std::string IsoTt(long double dynamicalDayNumber);
// The instant of a day number of Dynamical Time in UT, less Delta T of its date.
std::string IsoUtOfDynamical(long double dynamicalDayNumber);
// The local date-time of the instant on clocks `offsetHours` east of
// Greenwich, with that offset: "2025-06-26T21:23:15+01:00".
std::string IsoLocal(long double universalDayNumber, long double offsetHours);
// "2024-03-31T02:30:00" of a clock time as typed, without an offset.
std::string IsoTyped(const DateTime& t);

// The clocks of a place: its time-zone name where the database knows it,
// else its own zone number with the summer hour in force on the date by the
// settings' rule (0 for a place that keeps no summer time).
struct PlaceClock {
    std::string zoneName;
    long double zoneHours = 0;    // the place's own zone number
    long double summerHours = 0;  // for a place without a usable zone name
    // Offset of the clocks from Universal Time at the instant, in hours.
    long double OffsetAt(long double universalDayNumber) const;
    std::string Local(long double universalDayNumber) const { return IsoLocal(universalDayNumber, OffsetAt(universalDayNumber)); }
};
// The clocks of p's current place for its current date.
PlaceClock PlaceClockOf(const Program& p);

}  // namespace hilalix
