// Clock times of the current place from the time-zone database, for a place
// with a zone name the database knows: the offset and summer time of each
// instant (history included) instead of the place's zone number and the
// settings' summer-time rule. Where the database has no rule (before its
// records begin) the place's own zone applies without summer time.
//
// The program's time arithmetic stays as it is: CurrentPlace.zone holds the
// zone of the instant (the database's offset less the summer hour) and
// SummerTimeInForce the summer hour, so that zone + summer time is the
// offset of the clocks. p.time.Clock remembers the place's own zone number.
#pragma once
#include <string>

namespace hilalix {

struct Program;

// CurrentPlace has a zone name that the time-zone database knows.
bool PlaceZoneInDatabase(const Program& p);

// CurrentPlace.zone holds the database's zone of the current instant, decided
// for this very place (and not changed since by the caller).
bool DatabaseZoneApplies(const Program& p) noexcept;

// The place's own zone number in degrees (from the atlas or as typed),
// whatever the database put in force for the instant.
long double PlaceOwnZone(const Program& p) noexcept;

// For the entered CurrentDateTime (a local clock time, or UT in UT mode):
// SummerTimeInForce and CurrentPlace.zone. A clock time the clocks skip is
// moved to the end of the jump (CurrentDateTime changes); one they pass twice
// is taken the first time; the note of p.time.Clock says which.
void DecideTypedClock(Program& p);

// The same for the instant of EnteredHours on the date of CurrentDateTime.
// Returns by how many hours the zone of the instant differs from the one
// before (non-zero where a standard offset changed), so that the caller can
// express EnteredHours, the same instant, in the new zone.
long double DecideClockAtCurrentInstant(Program& p);

// One line on the last typed time when it met a change of the clocks, else empty.
std::string TypedClockNoteText(const Program& p);

}  // namespace hilalix
