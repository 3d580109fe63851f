// The Hijri calendar tables: twelve consecutive months by predicted crescent
// visibility, for the current place (local) or for three fixed places that
// stand for the west, the middle and the east of the world (trizonal). Each
// month comes from FindHijriMonthStart; the tables are computed on a copy of
// the program, so the screens and batch output print the same rows.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/date_time.hpp"

namespace hilalix {

struct Program;

// Months shown on one page of either table.
inline constexpr int kCalendarMonthsPerPage = 12;

// One month at one place.
struct CalendarMonthStart {
    long double firstEvening = 0;  // day number, 0 h of the date on whose evening the month began
    std::uint16_t lastVerdict = 0;  // of the last evening examined; 0: begun on the fourth unseen
    // The civil date at whose sunset the month's first day ends: the date the tables show.
    long double FirstDayEnds() const { return firstEvening + 1.0L; }
};

struct LocalCalendarRow {
    std::string monthName;  // of the month's first day
    std::int32_t year = 0;  // AH
    CalendarMonthStart start;
    long double hijriDayNumber = 0;   // of the day that begins at sunset on the first evening
    long double islamicLunation = 0;
};

struct LocalCalendarPage {
    std::vector<LocalCalendarRow> rows;  // kCalendarMonthsPerPage months in order
    // Day number the next page starts from (the last month's first evening
    // + 31, a date in the month that follows it).
    long double nextStart = 0;
};

// The twelve months from the one containing the date of day number `start`
// (0 h), at p's current place and with p's settings. p is not changed.
LocalCalendarPage ComputeLocalCalendarPage(const Program& p, long double start);

// The three reference places, each taken at height 0.
struct HijriZone {
    const char* mapLabel;    // beside the dates on the map
    const char* heading;     // first line of the text column heading
    const char* subHeading;  // second line
    long double longitude;   // degrees, east positive
    long double latitude;    // degrees, north positive
    long double zone;        // time zone in degrees (hours x 15), east positive
};
inline constexpr std::array<HijriZone, 3> kHijriZones{{
    {"Zone A [West]", "Zone A", "(West)", -150.0L, 20.0L, -150.0L},
    {"Zone B [Central]", "Zone B", "(Central)", -15.0L, 20.0L, -15.0L},
    {"Zone C [East]", "Zone C", "(East)", 100.0L, 0.0L, 100.0L},
}};

struct TrizonalCalendarRow {
    std::string monthName;  // zone A's month, which the row stands for
    std::int32_t year = 0;
    std::array<CalendarMonthStart, 3> starts;  // zones A, B, C
};

struct TrizonalCalendarPage {
    std::vector<TrizonalCalendarRow> rows;  // kCalendarMonthsPerPage months in order
    // Date the next page starts from: zone C's last month's first evening +
    // 31 days. Only year, month and day are set.
    DateTime nextStartDate;
};

// The twelve months from the one containing the civil date `start` (year,
// month and day are used) at each zone. A zone whose month containing the
// date began more than three days before zone A's starts from its next
// month, so that every row holds the same month. p is not changed.
TrizonalCalendarPage ComputeTrizonalCalendarPage(const Program& p, const DateTime& start);

}  // namespace hilalix
