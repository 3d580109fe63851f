// The coordinate chain of the scan's quick verdicts (scan/quick_verdict.hpp)
// in double precision: the Sun and the Moon from the evening's tables, their
// equatorial and topocentric places, altitudes, sidereal and clock times,
// risings and settings. Each decision on the way (a day's edge, a sidereal
// time's second occurrence, a body reaching the horizon at all) is checked
// against a margin, so that the caller knows when the quick values decide as
// the full computation would.
#pragma once
#include <cstdint>
#include <vector>

#include "ephemeris/position_tables.hpp"

namespace hilalix {

// What the quick verdicts need of one scan date: the Sun and the Moon from
// the day before to the day after, and per UT day the nutation and the
// obliquity. Read-only once made, shared by every worker.
struct QuickEvening {
    long double day = 0;           // 0 h of the scan date (day number)
    double greenwichSidereal0 = 0; // hours, at 0 h UT of the scan date
    double nutationLongitude[3]{}; // degrees, UT days day - 1, day, day + 1
    double sinObliquity[3]{}, cosObliquity[3]{};
    PositionTables tables;
    long double deltaTHours = 0;   // the scan's Delta T, as the full computation takes it
    QuickEvening(long double day, std::int16_t year, long double deltaTHours);
};

// The grid point and the settings the verdicts read.
struct QuickPlace {
    double latitude = 0;        // degrees
    double longitudeHours = 0;  // longitude / 15
    double zoneHours = 0;       // zone meridian / 15
    double summerHours = 0;     // 0 or 1
    double heightMetres = 0;
    double horizonDip = 0;      // radians, added to the depression of a rising or setting
    bool universalClock = false;  // time mode UT: events and sunset on the UT clock
};

namespace quick_sky {

// The margins, each a hundred times (or more) what the quick values can be
// off by: times by some 1e-9 hours, angles by some 1e-8 degrees (the Sun's
// place, from the tables, by up to 1e-10 radians).
inline constexpr double kTimeMargin = 1e-6;        // hours
inline constexpr double kDayMargin = 1e-6 / 24.0;  // days
inline constexpr double kAngleMargin = 1e-5;       // degrees
inline constexpr double kLagMargin = 1e-4;         // minutes

inline constexpr double kDeg = 3.14159265358979323846 / 180.0;

// One decision on the way: the quantity it turned on (signed distance from
// its boundary) and the margin it had to keep.
struct QuickDecision {
    double distance = 0, margin = 0;
};

// Whether every decision kept clear of its boundary; with a record, every
// decision in the order taken (the map's refinement compares them between
// neighbouring points; the caller reserves room, so that no decision is lost).
struct Margins {
    bool clear = true;
    std::vector<QuickDecision>* record = nullptr;
    void Keep(double distance, double margin) noexcept {
        if (!(distance >= margin || distance <= -margin)) clear = false;
        if (record) Record(distance, margin);
    }
    void Record(double distance, double margin) noexcept;
};

struct Equatorial {
    double ra = 0, dec = 0;  // radians (ra in any turn)
};

// The observer's offset from the Earth's centre: rho cos phi', rho sin phi'.
struct Observer {
    double rhoCos = 0, rhoSin = 0, sinLat = 0, cosLat = 0;
};
Observer ObserverAt(const QuickPlace& place) noexcept;

struct Topocentric {
    double ra = 0, dec = 0, distance = 1;  // distance in units of the geocentric one
};
// The place seen from the observer: the geocentric direction at hour angle
// H (hours) less the observer's offset scaled by the parallax sine s.
Topocentric FromObserver(const Observer& o, Equatorial g, double hourAngleHours, double s) noexcept;

// Hour angle (hours) of a right ascension (radians) at a local sidereal time.
double HourAngle(double lst, double ra) noexcept;
// Airless altitude, degrees.
double Altitude(const Observer& o, double dec, double hourAngleHours) noexcept;

// Local sidereal time of a local standard time on the scan date.
double SiderealOfClock(const QuickEvening& e, const QuickPlace& place, double localStandard, Margins& m) noexcept;

struct ClockTime {
    double universal = 0, civil = 0;
    long double instant = 0;  // day number + UT / 24
};
// The UT day of an event at UT hours t whose civil time is on the scan date.
long double EventDay(const QuickEvening& e, const QuickPlace& place, double t, Margins& m) noexcept;
// A local sidereal time as a clock time on the scan date; where it occurs
// twice, the occurrence nearer `near`.
ClockTime ClockOfSidereal(const QuickEvening& e, const QuickPlace& place, double lst, long double near,
                          Margins& m) noexcept;

struct HorizonCrossing {
    bool found = false;        // the body rises and sets
    double rise = 0, set = 0;  // local sidereal times
};
// Where a body at q reaches the depression x (radians, the dip of the
// horizon added).
HorizonCrossing CrossingsOf(const QuickPlace& place, const Observer& o, Equatorial q, double depression,
                            Margins& m) noexcept;

// The Sun's geocentric apparent place at dn + hours / 24 (and its
// distance); false outside the tables.
bool SunAt(const QuickEvening& e, long double dn, double hours, Equatorial& q, double* distance = nullptr) noexcept;

struct MoonPlace {
    Equatorial q;
    double parallax = 0;    // horizontal parallax, radians
    double depression = 0;  // of the centre at moonrise and moonset
    bool tabulated = false;
};
// The Moon's geocentric apparent place at dn + hours / 24.
MoonPlace MoonAt(const QuickEvening& e, long double dn, double hours) noexcept;

}  // namespace quick_sky
}  // namespace hilalix
