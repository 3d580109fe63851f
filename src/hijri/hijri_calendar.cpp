#include "hijri/hijri_calendar.hpp"

#include "hijri/hijri_month.hpp"
#include "state/program.hpp"
#include "time/calendar.hpp"

namespace hilalix {
namespace {

// From a first evening, this many days on is normally a date in the next
// month: a month lasts 29 or 30 days.
constexpr long double kDaysIntoNextMonth = 31.0L;
// A month that begins on the fourth evening after its conjunction can begin
// up to 33 days after the one before; beyond that something is wrong.
constexpr int kMaxExtraDays = 4;

// More than this many days between zone A's month start and another zone's
// means the other zone's month is the one before zone A's.
constexpr long double kZoneAlignmentDays = 3.0L;

CalendarMonthStart StartOf(const HijriState& h) { return {h.firstEvening, h.lastVerdict}; }

// Searches the month after the one begun on the evening `first`, from the
// date 31 days on; while that date still lies in the same month (the next
// one begins later), a day later. Leaves the month in q.hijri and returns
// the date searched.
long double FindNextMonth(Program& q, long double first) {
    long double d = first + kDaysIntoNextMonth;
    FindHijriMonthStart(q, d);
    for (int extra = 0; extra < kMaxExtraDays && q.hijri.firstEvening <= first; ++extra) {
        d += 1.0L;
        FindHijriMonthStart(q, d);
    }
    return d;
}

}  // namespace

LocalCalendarPage ComputeLocalCalendarPage(const Program& p, long double start) {
    Program q = p;
    LocalCalendarPage page;
    page.rows.reserve(kCalendarMonthsPerPage);
    FindHijriMonthStart(q, start);
    long double d = start;
    for (int k = 0; k < kCalendarMonthsPerPage; ++k) {
        const HijriState& h = q.hijri;
        const HijriMonth month = HijriMonthOf(h.islamicLunation);
        page.rows.push_back({month.name, month.year, StartOf(h), HijriDayNumber(h.firstEvening), h.islamicLunation});
        d = FindNextMonth(q, h.firstEvening);
    }
    page.nextStart = d;
    return page;
}

TrizonalCalendarPage ComputeTrizonalCalendarPage(const Program& p, const DateTime& start) {
    Program q = p;
    TrizonalCalendarPage page;
    page.rows.resize(kCalendarMonthsPerPage);
    const long double startDay = DayNumberFromDate(start.year, start.month, static_cast<long double>(start.day));
    long double reference = 0.0L;
    long double d = startDay;
    for (std::size_t z = 0; z < kHijriZones.size(); ++z) {
        const HijriZone& zone = kHijriZones[z];
        q.CurrentPlace.longitude = zone.longitude;
        q.CurrentPlace.latitude = zone.latitude;
        q.CurrentPlace.zone = zone.zone;
        q.CurrentPlace.height = 0;
        q.time.MidnightDayNumber = startDay;

        FindHijriMonthStart(q, startDay);
        if (z == 0) reference = q.hijri.firstEvening;
        if (reference - q.hijri.firstEvening > kZoneAlignmentDays) FindNextMonth(q, q.hijri.firstEvening);

        for (TrizonalCalendarRow& row : page.rows) {
            const HijriState& h = q.hijri;
            row.starts[z] = StartOf(h);
            if (z == 0) {
                const HijriMonth month = HijriMonthOf(h.islamicLunation);
                row.monthName = month.name;
                row.year = month.year;
            }
            d = FindNextMonth(q, h.firstEvening);
        }
    }
    const CalendarDate next = CalendarDateFromDayNumber(d);
    page.nextStartDate.year = static_cast<std::int16_t>(next.year);
    page.nextStartDate.month = static_cast<std::int16_t>(next.month);
    page.nextStartDate.day = next.day;
    return page;
}

}  // namespace hilalix
