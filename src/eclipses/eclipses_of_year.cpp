#include "eclipses/eclipses_of_year.hpp"

#include <cmath>
#include <cstdint>

#include "ephemeris/phases.hpp"
#include "time/calendar.hpp"

namespace hilalix {
namespace {

// Fourteen lunations from the first of the year reach past its end.
constexpr int kLunationsExamined = 14;
// A guard only: a step of 5 days moves the search on by a lunation in a few passes.
constexpr int kMaxFullMoonSteps = 20;

struct CivilDay {
    std::int16_t year, month, day;
};

CivilDay CivilDayOf(long double dn) noexcept {
    const CalendarDate c = CalendarDateFromDayNumber(dn);
    return {static_cast<std::int16_t>(c.year), static_cast<std::int16_t>(std::nearbyint(c.month)), c.day};
}

long double DayNumberOf(const CivilDay& d, int monthsLater = 0, int daysLater = 0) noexcept {
    return DayNumberFromDate(d.year, static_cast<std::int16_t>(d.month + monthsLater), d.day + daysLater);
}

bool InYear(long double dn, int year) noexcept { return CalendarDateFromDayNumber(dn).year == year; }

Lunation LunationNumbered(long double k) noexcept {
    Lunation l;
    l.k = k;
    l.newMoon = ComputePhaseTerms(k, false);
    l.fullMoon = ComputePhaseTerms(k, true);
    return l;
}

// The new moons: from the one nearest the start of the year (the next one
// when it falls in the year before), each next one looked up a calendar month
// after the last. In 1582, which lost ten days in October, a calendar month
// after the new moon of September 16 is only twenty days on and still finds
// that new moon: the next lunation is then taken, or the walk would stay on
// it to the end of the year.
void CollectSolarEclipses(int year, std::vector<SolarEclipse>& out) {
    const auto y = static_cast<std::int16_t>(year);
    const long double jan0 = DayNumberFromDate(y, 1, 0);
    Lunation l = LunationOfYear(year + (DayNumberFromDate(y, 1, 1) - jan0) / 365.0L);
    CivilDay newMoon = CivilDayOf(l.newMoon.phaseDayNumber);
    if (newMoon.year < year) {
        l = LunationOfYear(year + (DayNumberOf(newMoon) - jan0 + 29.5L) / 365.0L);
        newMoon = CivilDayOf(l.newMoon.phaseDayNumber);
    }
    for (int i = 0; i < kLunationsExamined; ++i) {
        if (i >= 1) {
            const long double last = l.newMoon.phaseDayNumber;
            // Month 13 is January of the next year through the day-number arithmetic.
            l = LunationOfYear(year + (DayNumberOf(newMoon, 1) - jan0) / 365.0L);
            if (l.newMoon.phaseDayNumber <= last) l = LunationNumbered(l.k + 1.0L);
            newMoon = CivilDayOf(l.newMoon.phaseDayNumber);
        }
        const std::optional<SolarEclipse> e = SolarEclipseAtNewMoon(l.newMoon);
        if (e && InYear(e->terms.t, year)) out.push_back(*e);
    }
}

// The full moons: from the one of the lunation nearest the start of the
// year (the next one when it falls in the year before), each next one looked
// up from the date of the last, 5 days later at a time until it is a later one.
// That lunation's full moon can fall as late as early February, with one of
// early January before it (the total eclipse of 2048 January 1): the walk
// then starts a lunation earlier.
void CollectLunarEclipses(int year, std::vector<LunarEclipse>& out) {
    const auto y = static_cast<std::int16_t>(year);
    const long double jan1 = DayNumberFromDate(y, 1, 1);
    Lunation l = LunationOfYear(year);
    CivilDay fullMoon = CivilDayOf(l.fullMoon.phaseDayNumber);
    if (fullMoon.year < year) {
        l = LunationOfYear(year + (DayNumberOf(fullMoon) - jan1 + 29.5L) / 365.0L);
        fullMoon = CivilDayOf(l.fullMoon.phaseDayNumber);
    }
    if (InYear(ComputePhaseTerms(l.k - 1.0L, true).phaseDayNumber, year)) {
        l = LunationNumbered(l.k - 1.0L);
        fullMoon = CivilDayOf(l.fullMoon.phaseDayNumber);
    }
    long double previous = l.fullMoon.phaseDayNumber;
    for (int i = 0; i < kLunationsExamined; ++i) {
        if (i >= 1) {
            int later = 0;
            for (int step = 0; step < kMaxFullMoonSteps; ++step) {
                l = LunationOfYear(year + (DayNumberOf(fullMoon, 0, later) - jan1) / 365.0L);
                if (l.fullMoon.phaseDayNumber > previous) break;
                later += 5;
            }
            previous = l.fullMoon.phaseDayNumber;
            fullMoon = CivilDayOf(previous);
        }
        const std::optional<LunarEclipse> e = LunarEclipseAtFullMoon(l.fullMoon);
        if (e && InYear(e->terms.t, year)) out.push_back(*e);
    }
}

}  // namespace

EclipsesOfYear ComputeEclipsesOfYear(int year) {
    EclipsesOfYear result;
    result.year = year;
    CollectSolarEclipses(year, result.solar);
    CollectLunarEclipses(year, result.lunar);
    return result;
}

}  // namespace hilalix
