// From the entered civil date and clock time to the hours the astronomy runs
// on: summer time under the user's rule, standard and Universal time from 0h
// of the date, stepping the current instant, and remembering it for the next
// entry. Everything reads and writes p.time.
#pragma once
#include <cstdint>
#include <string>

namespace hilalix {

struct Program;

// One mean synodic month is 29 days plus this many hours.
inline constexpr long double kLunationExtraHours = 12.73413888L;

// Day of month of a rule "which weekday of the month": weekday "Day" makes
// which the day itself; otherwise which = 0 last, 1 first .. 4 fourth.
// 0 when no day matches (also for a month outside 1..12).
int SummerRuleDay(std::int16_t year, std::uint8_t month, std::uint8_t which, const std::string& weekday);

// Sets SummerTimeInForce for the given month and the day of CurrentDateTime,
// and SummerStartDay / SummerEndDay of the current year. Off in UT entry mode
// and at places that keep no summer time. The change-over is by date only.
// For a place whose time-zone name the database knows, the database decides
// instead, for the instant of EnteredHours (time/place_zone.hpp); where the
// zone of the instant changes, EnteredHours and the date follow the instant.
void UpdateSummerTime(Program& p, std::int16_t month);

// The sequence every calculation screen runs after the date entry: summer
// time (taking the hour of CurrentDateTime back by one while in force),
// EnteredHours, MidnightDayNumber, UniversalHours and LocalHours. A typed
// clock time at a named place that the clocks skip becomes the end of the
// jump; one they show twice is taken the first time (p.time.Clock.note).
// Also sets DeltaTHours for the entered date (UpdateDeltaT), as the steps do.
void ConvertEnteredTime(Program& p);

// DeltaTHours for the date of CurrentDateTime: the Sun, Moon and planet
// positions are taken at the Universal instant plus this.
void UpdateDeltaT(Program& p) noexcept;

// The two halves of ConvertEnteredTime, for screens that do other work in
// between: summer time, the hour taken back, EnteredHours and
// MidnightDayNumber; then summer time again, UniversalHours and LocalHours.
void SetEnteredHoursAndMidnight(Program& p);
void UpdateUniversalAndLocalHours(Program& p);

// UniversalHours and LocalHours from EnteredHours by the time mode.
void DeriveUniversalAndLocalHours(Program& p) noexcept;

// Moves the current instant: '+'/'-' one mean lunation, the extended-key codes
// 'S'/'R' (Del/Ins) one day, 'O'/'G' (End/Home) one hour, 'Q'/'I' (PgDn/PgUp)
// one minute. After a step LastKey is 'C' (the screens' "recompute" key) and
// the result true; other keys do nothing and give false. A step that would
// leave the years kFirstModelYear to kLastModelYear is refused: the instant,
// the place and LastKey stay as they were, StepStopped is set and the result
// is false (StepLimitText says why).
bool StepCurrentTime(Program& p, char key);
std::string StepLimitText();

// Stores the entered date and time (with summer time put back in LT mode) as
// the default for the next entry and sets DisplayHours.
void RememberEnteredTime(Program& p);

}  // namespace hilalix
