// Rising and setting: sunrise and sunset (apparent or geometric), the Sun's
// centre at 5 degrees below the horizon, moonrise and moonset, for the
// entered date at the current place. Each event is found by converting the
// hour angle at the wanted altitude into sidereal and then clock time,
// recomputing the body there and repeating a fixed number of times.
#pragma once
#include <cstdint>

#include "state/rise_set_status.hpp"

namespace hilalix {

struct Program;

// Depressions of the Sun's centre below the horizon, radians.
inline constexpr long double kApparentSunDepression = 0.01454441L;  // 34' refraction + 16' semi-diameter
inline constexpr long double kSunAtMinusFive = 0.08726646259969L;   // 5 degrees

// ---- Kernel --------------------------------------------------------------

struct RiseSetResult {
    RiseSet RiseSetStatus = RiseSet::kRisesAndSets;
    long double RiseLST = 0;      // hours, 0..24 (only when it rises and sets)
    long double SetLST = 0;
    long double RiseAzimuth = 0;  // radians, 0..2 pi
    long double SetAzimuth = 0;
};
// A body at ra, dec (radians; ra may lie between -pi/2 and 3 pi/2) whose
// centre must reach the depression x (radians below the horizon), seen from
// latitudeDegrees. The dip of the horizon is the caller's.
RiseSetResult RiseSetLSTAt(long double ra, long double dec, long double x,
                           long double latitudeDegrees) noexcept;

// ---- Operations on the program state --------------------------------------

// Sets p.eph.RiseSetStatus and, when it rises and sets and statusOnly is not 1,
// RiseLST, SetLST, RiseAzimuth and SetAzimuth. Adds the dip of the horizon to
// x when the topocentric setting is 1.
void RiseSetLST(Program& p, long double ra, long double dec, long double x, std::uint8_t statusOnly);

// Sunrise and sunset of the entered date (kind by the sunsetKind setting) in
// p.eph.SunriseLocal, SunriseUT, SunsetLocal, SunsetUT, SunsetInTimeMode and
// SunRiseSetStatus; EventRise, EventSet and the azimuths are left as they
// were (they may hold the Moon's events).
void SunRiseSet(Program& p, int n);

// Local standard time (hours) at which the Sun's centre is 5 degrees below
// the horizon in the evening; p.eph.DepressionStatus is non-zero when it does
// not get there that day (the result is then meaningless).
long double SunAtDepression(Program& p, int n);

// Moonrise and moonset of the entered date: p.eph.EventRise / EventSet as
// times of day in the user's time mode, MoonRiseSetStatus, MoonriseNextDay,
// MoonsetNextDay, RiseAzimuth, SetAzimuth.
void MoonRiseSet(Program& p, std::uint8_t statusOnly);

// The Moon at the clock time `after` of the entered date (hours in the
// user's time mode, as EventSet): whether it is up then, and when up its
// first moonset after that, by the passes of MoonRiseSet started from the
// Moon's place at `after`, each taking the first instant after `after` at
// which the setting sidereal time comes round. Near the poles the Moon can
// set twice on one date, early in the morning and again late in the
// evening, and MoonRiseSet finds only one of them; this finds the one that
// follows `after`, on the entered date or the next. `set` is a clock time of
// the entered date, above 24 on the next date. The Moon's position in p.eph
// changes.
struct MoonsetAfterResult {
    bool upThen = false;  // the upper limb above the horizon at `after`
    bool found = false;   // a moonset follows (false for a Moon that stays up)
    long double set = 0;
};
MoonsetAfterResult MoonsetAfter(Program& p, long double after);

// ---- Settings alone, for the global scan --------------------------------
// The scan needs the evening's sunset and moonset at every grid point, the
// sunset of one pass and then (for Yallop) of two, but never the sunrise and
// rarely the moonrise. These refine the setting alone, each pass the same
// as in the full search, so the results are the same to the last bit.

// Where a setting-alone sunset search stands, carried from one call to the
// next on the same date, place and sunset kind.
struct SunsetSearch {
    int passes = 0;                      // passes done; 0: not started
    RiseSet status = RiseSet::kRisesAndSets;  // RiseSetStatus of the search
    long double setLST = 0;              // EventSet after the passes
    long double instant = 0;             // day number + UT / 24 where the Sun was taken for it
};

// The sunset of SunRiseSet(p, n): SunsetLocal, SunsetUT, SunsetInTimeMode and
// SunRiseSetStatus as it leaves them; SunriseLocal and SunriseUT are left as
// they were. After a search of m passes, one of n > m passes does the n - m
// passes left. False (search reset, p.eph as before) when a pass met no
// setting: the full search then takes the setting on from the rising's
// sidereal time, so SunRiseSet gives the answer.
bool SunsetAlone(Program& p, int n, SunsetSearch& search);

// The moonset of MoonRiseSet(p, 0): EventSet, MoonsetNextDay, SetAzimuth and
// MoonRiseSetStatus as it leaves them; EventRise, MoonriseNextDay and
// RiseAzimuth are left as they were. False when a pass met no setting (where
// the full search goes on from the rising): MoonRiseSet gives the answer.
bool MoonsetAlone(Program& p);

}  // namespace hilalix
