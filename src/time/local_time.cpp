#include "time/local_time.hpp"

#include <cmath>

#include "state/program.hpp"
#include "time/calendar.hpp"
#include "time/delta_t.hpp"
#include "time/place_zone.hpp"

namespace hilalix {
namespace {

// Moves MidnightDayNumber by whole days and takes year, month and day of
// CurrentDateTime from it.
void MoveMidnight(Program& p, long double days) {
    p.time.MidnightDayNumber += days;
    const CalendarDate d = DateFromDayNumber(p, p.time.MidnightDayNumber);
    p.time.CurrentDateTime.year = static_cast<std::int16_t>(d.year);
    p.time.CurrentDateTime.month = static_cast<std::int16_t>(d.month);
    p.time.CurrentDateTime.day = d.day;
}

// Hour, minute and second of CurrentDateTime from EnteredHours.
void SplitEnteredHours(Program& p) {
    long double h = p.time.EnteredHours;
    if (h >= 24.0L) h -= 24.0L;
    if (h < 0.0L) h += 24.0L;
    int hour = static_cast<int>(std::trunc(h));
    int minute = static_cast<int>(std::trunc((h - hour) * 60.0L));
    int second = static_cast<int>(std::nearbyint((h - hour - minute / 60.0L) * 3600.0L));
    if (second == 60) { ++minute; second = 0; }
    if (minute == 60) { ++hour; minute = 0; }
    p.time.CurrentDateTime.hour = static_cast<std::int16_t>(hour);
    p.time.CurrentDateTime.minute = static_cast<std::int16_t>(minute);
    p.time.CurrentDateTime.second = static_cast<std::int16_t>(second);
}

// The same instant in a zone `hours` further east: EnteredHours, the date and
// the clock fields move with it.
void ShiftEnteredHours(Program& p, long double hours) {
    TimeState& t = p.time;
    const DateTime& c = t.CurrentDateTime;
    t.MidnightDayNumber = DayNumberFromDate(c.year, c.month, c.day);
    long double h = t.EnteredHours + hours;
    const long double days = std::floor(h / 24.0L);
    h -= 24.0L * days;
    t.EnteredHours = h;
    if (days != 0.0L) MoveMidnight(p, days);
    SplitEnteredHours(p);
}

}  // namespace

int SummerRuleDay(std::int16_t year, std::uint8_t month, std::uint8_t which, const std::string& weekday) {
    if (weekday == "Day") return which;
    const int length = MonthLengthInYear(year, month);
    if (length == 0) return 0;
    const int wanted = WeekdayIndexOfName(weekday);
    if (wanted < 0) return 0;
    // Weekdays advance by one a day, except across the calendar reform.
    const bool reformMonth = year == 1582 && month == 10;
    const int firstWeekday = WeekdayIndex(1, month, year);
    const auto matches = [&](int day) {
        const int dayOfWeek = reformMonth ? WeekdayIndex(static_cast<std::int16_t>(day), month, year)
                                          : ((firstWeekday + day - 1) % 7 + 7) % 7;
        return dayOfWeek == wanted;
    };
    if (which == 0) {
        for (int day = length - 6; day <= length; ++day) if (matches(day)) return day;
        return 0;
    }
    if (which > 4) return 0;
    int count = 0;
    for (int day = 1; day <= 7 * which; ++day) {
        if (matches(day) && ++count == which) return day;
    }
    return 0;
}

void UpdateSummerTime(Program& p, std::int16_t month) {
    if (PlaceZoneInDatabase(p)) {
        if (const long double shift = DecideClockAtCurrentInstant(p); shift != 0.0L) ShiftEnteredHours(p, shift);
        return;
    }
    TimeState& t = p.time;
    const Settings& s = p.settings;
    t.SummerTimeInForce = 0;
    if (s.timeMode == 1 || p.CurrentPlace.summerTime != 1) return;
    const std::int16_t year = t.CurrentDateTime.year;
    t.SummerStartDay = static_cast<std::uint8_t>(SummerRuleDay(year, s.summerStartMonth, s.summerStartWhich, s.summerStartWeekday));
    t.SummerEndDay = static_cast<std::uint8_t>(SummerRuleDay(year, s.summerEndMonth, s.summerEndWhich, s.summerEndWeekday));
    bool inForce;
    if (s.summerStartMonth <= s.summerEndMonth) {
        inForce = s.summerStartMonth < month && month < s.summerEndMonth;
    } else {
        inForce = (month > s.summerStartMonth && month < 13) || (month < s.summerEndMonth && month > 0);
    }
    const int day = t.CurrentDateTime.day;
    if (month == s.summerStartMonth) inForce = t.SummerStartDay <= day;
    if (month == s.summerEndMonth) inForce = day < t.SummerEndDay;  // last: decides a same-month rule
    t.SummerTimeInForce = inForce ? 1 : 0;
}

void DeriveUniversalAndLocalHours(Program& p) noexcept {
    const long double zoneHours = p.CurrentPlace.zone / 15.0L;
    if (p.settings.timeMode == 0) {
        p.time.UniversalHours = p.time.EnteredHours - zoneHours;
        p.time.LocalHours = p.time.EnteredHours;
    } else {
        p.time.UniversalHours = p.time.EnteredHours;
        p.time.LocalHours = p.time.EnteredHours + zoneHours;
    }
}

void SetEnteredHoursAndMidnight(Program& p) {
    DateTime& c = p.time.CurrentDateTime;
    p.time.Clock.note = TypedClockNote::None;
    if (PlaceZoneInDatabase(p))
        DecideTypedClock(p);
    else
        UpdateSummerTime(p, c.month);
    if (p.time.SummerTimeInForce) c.hour = static_cast<std::int16_t>(c.hour - 1);
    p.time.EnteredHours = c.hour + c.minute / 60.0L + c.second / 3600.0L;
    p.time.MidnightDayNumber = DayNumberFromDate(c.year, c.month, c.day);
}

void UpdateUniversalAndLocalHours(Program& p) {
    UpdateSummerTime(p, p.time.CurrentDateTime.month);
    DeriveUniversalAndLocalHours(p);
}

void ConvertEnteredTime(Program& p) {
    SetEnteredHoursAndMidnight(p);
    UpdateUniversalAndLocalHours(p);
    UpdateDeltaT(p);
}

void UpdateDeltaT(Program& p) noexcept {
    const DateTime& c = p.time.CurrentDateTime;
    p.time.DeltaTHours = DeltaT(c.year, c.month, c.day);
}

namespace {

bool StepWithoutLimit(Program& p, char key) {
    TimeState& t = p.time;
    switch (key) {
        case '+': MoveMidnight(p, 29); t.EnteredHours = t.EnteredHours + kLunationExtraHours; break;
        case '-': MoveMidnight(p, -29); t.EnteredHours = t.EnteredHours - kLunationExtraHours; break;
        case 'S': MoveMidnight(p, 1); UpdateDeltaT(p); t.LastKey = 'C'; return true;
        case 'R': MoveMidnight(p, -1); UpdateDeltaT(p); t.LastKey = 'C'; return true;
        case 'O': t.EnteredHours = t.EnteredHours + 1.0L; break;
        case 'G': t.EnteredHours = t.EnteredHours - 1.0L; break;
        case 'Q': t.EnteredHours = t.EnteredHours + 1.0L / 60.0L; break;
        case 'I': t.EnteredHours = t.EnteredHours - 1.0L / 60.0L; break;
        default: return false;
    }
    if (t.EnteredHours >= 24.0L) {
        MoveMidnight(p, 1);
        t.EnteredHours = t.EnteredHours - 24.0L;
    } else if (t.EnteredHours < 0.0L) {
        MoveMidnight(p, -1);
        t.EnteredHours = t.EnteredHours + 24.0L;
    }
    SplitEnteredHours(p);
    // A time a hair below midnight (minute steps gather rounding) shows as
    // 24:00:00; it is 0h of the next day, where the entry forms expect it.
    if (t.CurrentDateTime.hour == 24) {
        MoveMidnight(p, 1);
        t.EnteredHours = t.EnteredHours - 24.0L;
        t.CurrentDateTime.hour = 0;
    }
    UpdateSummerTime(p, t.CurrentDateTime.month);
    DeriveUniversalAndLocalHours(p);
    UpdateDeltaT(p);
    t.LastKey = 'C';
    return true;
}

}  // namespace

bool StepCurrentTime(Program& p, char key) {
    // The summer-time lookup may change the place's zone, so both are kept.
    p.time.StepStopped = false;
    const TimeState before = p.time;
    const Place placeBefore = p.CurrentPlace;
    if (!StepWithoutLimit(p, key)) return false;
    const int year = p.time.CurrentDateTime.year;
    p.time.StepStopped = year < kFirstModelYear || year > kLastModelYear;
    if (!p.time.StepStopped) return true;
    p.time = before;
    p.CurrentPlace = placeBefore;
    p.time.StepStopped = true;
    return false;
}

std::string StepLimitText() {
    return "Dates from " + std::to_string(kFirstModelYear) + " to " + std::to_string(kLastModelYear) +
           " only: no step beyond";
}

void RememberEnteredTime(Program& p) {
    TimeState& t = p.time;
    t.TodayDateTime = t.CurrentDateTime;
    t.DisplayHours = t.EnteredHours;
    if (p.settings.timeMode == 1) return;
    t.TodayDateTime.hour = static_cast<std::int16_t>(t.CurrentDateTime.hour + t.SummerTimeInForce);
    t.DisplayHours = t.EnteredHours + t.SummerTimeInForce;
    if (t.TodayDateTime.hour >= 24) {
        const CalendarDate d = DateFromDayNumber(p, t.MidnightDayNumber + 1.0L);
        t.TodayDateTime.year = static_cast<std::int16_t>(d.year);
        t.TodayDateTime.month = static_cast<std::int16_t>(d.month);
        t.TodayDateTime.day = d.day;
        t.TodayDateTime.hour = static_cast<std::int16_t>(t.TodayDateTime.hour - 24);
        t.DisplayHours = t.DisplayHours - 24.0L;
    }
}

}  // namespace hilalix
