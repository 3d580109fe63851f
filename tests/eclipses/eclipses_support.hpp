// Finding an eclipse of a computed year by its date, for the eclipse tests.
#pragma once
#include <vector>

#include "eclipses/eclipses_of_year.hpp"
#include "time/calendar.hpp"

namespace hilalix::test {

struct CivilDate {
    int year, month, day;
};

inline bool OnDate(long double t, const CivilDate& d) {
    const CalendarDate c = CalendarDateFromDayNumber(t);
    return c.year == d.year && c.month == d.month && c.day == d.day;
}

// The eclipse of the list whose greatest eclipse falls on the date, or null.
template <typename E>
const E* FindOnDate(const std::vector<E>& list, const CivilDate& d) {
    for (const E& e : list)
        if (OnDate(e.terms.t, d)) return &e;
    return nullptr;
}

// Hours of the day of a day number (Dynamical Time).
inline long double HoursOfDay(long double t) { return CalendarDateFromDayNumber(t).fraction * 24.0L; }

inline constexpr long double Hms(int h, int m, int s) { return h + m / 60.0L + s / 3600.0L; }

}  // namespace hilalix::test
