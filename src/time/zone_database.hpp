// The system's time-zone database (tzdata, read through CCTZ) for one named
// zone: its offset from Universal Time and whether it keeps summer time at an
// instant, and the instant a local clock time stands for. Instants are
// DayNumbers (days since 1900 January 0.5); the program's own calendar turns
// dates into them, so Julian dates need no care here. Never touches TZ.
#pragma once
#include <string_view>

namespace hilalix {

enum class ZoneNameCheck {
    Known,       // the database has the zone
    Unknown,     // it has not (or the name is not a zone name at all)
    NoDatabase,  // no time-zone database on this system
};
ZoneNameCheck CheckZoneName(std::string_view name);

struct ZoneOffsetAt {
    // The zone is known and its records reach back to the instant. Before
    // the first change of its clocks (local mean time) it has no rule.
    bool covered = false;
    long double offsetHours = 0;  // of the clocks, east of Greenwich
    // The clocks are ahead of the zone's standard time: of two neighbouring
    // periods of different kinds, the one with the larger offset. (A zone
    // whose database marks its winter as the special period, as Ireland's
    // does, still has its summer here.)
    bool summer = false;
};
ZoneOffsetAt ZoneOffsetAtInstant(std::string_view name, long double universalDayNumber);

enum class ClockTimeKind {
    Unique,
    Skipped,   // the clocks jump over it: the instant is the end of the jump
    Repeated,  // the clocks pass it twice: the instant is the first time
};
struct ZoneClockTime {
    bool covered = false;  // as for ZoneOffsetAt, at the instant chosen
    ClockTimeKind kind = ClockTimeKind::Unique;
    long double universalDayNumber = 0;
    ZoneOffsetAt at;       // the zone at that instant
};
// The instant at which the zone's clocks show a local time, given as the
// DayNumber of the local date plus the clock time (rounded to whole seconds).
ZoneClockTime ZoneClockTimeAt(std::string_view name, long double localDayNumber);

}  // namespace hilalix
