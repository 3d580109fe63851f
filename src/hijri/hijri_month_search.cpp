// The search for the evening on which the month containing a date began.
#include <cmath>

#include "common/scoped_restore.hpp"
#include "crescent/criteria.hpp"
#include "ephemeris/coordinates.hpp"
#include "ephemeris/phases.hpp"
#include "hijri/hijri_month.hpp"
#include "hijri/month_rules.hpp"
#include "state/program.hpp"
#include "time/calendar.hpp"
#include "time/place_zone.hpp"

namespace hilalix {
namespace {

// Day number of 0 h of the civil date on which the instant dn falls.
long double MidnightOf(long double dn) {
    const CalendarDate c = CalendarDateFromDayNumber(dn);
    return DayNumberFromDate(static_cast<std::int16_t>(c.year), static_cast<std::int16_t>(c.month),
                             static_cast<long double>(c.day));
}

void SetDateFields(Program& p, long double dn) {
    const CalendarDate c = DateFromDayNumber(p, dn);
    p.time.CurrentDateTime.year = static_cast<std::int16_t>(c.year);
    p.time.CurrentDateTime.month = static_cast<std::int16_t>(c.month);
    p.time.CurrentDateTime.day = c.day;
}

// A month can only lie a few lunations back; this bounds the back-off loop
// even if the phase search misbehaved.
constexpr int kMaxSearchPasses = 40;

}  // namespace

void FindHijriMonthStart(Program& p, long double d) {
    // The phases, the sunset kind, summer time and the zone are the search's
    // while it runs and the caller's again after it.
    ScopedRestore saved(p.eph.LunationPhases, p.eph.NewMoonDayNumber, p.eph.FullMoonDayNumber, p.settings.sunsetKind,
                        p.time.SummerTimeInForce, p.CurrentPlace.zone);
    p.time.SummerTimeInForce = 0;
    // The place's own zone number, not the zone a time-zone name put in force.
    p.CurrentPlace.zone = PlaceOwnZone(p);
    long double backOff = 0.0L;

    const CalendarDate date = DateFromDayNumber(p, d);
    const auto y = static_cast<std::int16_t>(date.year);
    const auto m = static_cast<std::int16_t>(date.month);
    const long double dayOfYear =
        DayNumberFromDate(y, m, static_cast<long double>(date.day)) - DayNumberFromDate(y, 1, 0.0L);

    FindLunation(p, y + dayOfYear / 365.0L, 0);
    long double c0 = MidnightOf(p.eph.NewMoonDayNumber);
    long double k = std::nearbyint(d - c0) + 1.0L;

    p.settings.sunsetKind = SunsetKindForCriterion(p.settings.criterion);

    long double first = c0;
    Verdict verdict = Verdict::NotVisible;
    int count = 0;
    for (int pass = 0; pass < kMaxSearchPasses; ++pass) {
        if (k < 1.0L) {
            FindLunation(p, y + (dayOfYear - backOff) / 365.0L, 1);
            c0 = MidnightOf(p.eph.NewMoonDayNumber);
        }
        count = 0;
        long double evening = c0;
        first = c0;
        for (;;) {
            p.time.MidnightDayNumber = evening;
            Nutation(p, evening);
            SetDateFields(p, evening);
            // Criterion frame, RGO 67 on altitude alone, inputs at sunset,
            // verdict; the calendar rules where their users apply them.
            verdict = JudgeMonthEvening(p);
            const bool seen = VerdictSeen(verdict);
            if (seen) first = evening;
            ++count;
            if (count > 3) first = evening;
            evening += 1.0L;
            if (seen || count > 3) break;
        }
        k = std::nearbyint(d - first) + 1.0L;
        p.hijri.islamicLunation = IslamicLunationOf(c0);
        if (k < 1.0L) backOff += 20.0L;
        if (k > 0.0L) break;
    }

    p.hijri.firstEvening = first;
    p.hijri.dayOfMonth = static_cast<std::int16_t>(k);
    p.hijri.lastVerdict = static_cast<std::uint16_t>(VerdictNumber(verdict));
    p.hijri.eveningsExamined = static_cast<std::int16_t>(count);
    p.hijri.conjunctionDate = c0;

    p.time.MidnightDayNumber = d;
    saved.RestoreAndRelease();
    SetDateFields(p, d);
    // The current date's phases as the summary finds them, so the conjunction
    // is handed back unchanged: its decimal year counts from January 1, one day
    // less than the search's own, which on about one day a month rounds to the
    // next lunation number.
    const long double sinceJanuary1 =
        DayNumberFromDate(y, m, static_cast<long double>(date.day)) - DayNumberFromDate(y, 1, 1.0L);
    FindLunation(p, y + sinceJanuary1 / 365.0L, 0);
}

}  // namespace hilalix
