// Puts a Program on the evening of a civil date at a place, as the summary
// does before it judges the crescent: entered noon local standard time,
// Delta T, the day's sunrise and sunset, and the lunation of the evening.
#pragma once
#include <cstdint>

#include "ephemeris/phases.hpp"
#include "ephemeris/rise_set.hpp"
#include "state/program.hpp"
#include "time/calendar.hpp"
#include "time/delta_t.hpp"
#include "time/local_time.hpp"

namespace hilalix::test {

struct EveningPlace {
    long double latitude, longitude;  // degrees, north and east positive
    long double zoneHours;            // standard time minus UT
    std::int16_t height;              // metres
};

inline void SetUpEvening(Program& p, const EveningPlace& e, std::int16_t year, std::int16_t month,
                         std::int16_t day) {
    p.CurrentPlace.latitude = e.latitude;
    p.CurrentPlace.longitude = e.longitude;
    p.CurrentPlace.zone = e.zoneHours * 15.0L;
    p.CurrentPlace.height = e.height;
    p.CurrentPlace.summerTime = 0;
    p.settings.timeMode = 0;
    p.time.CurrentDateTime = {year, month, day, 12, 0, 0};
    ConvertEnteredTime(p);
    p.time.DeltaTHours = DeltaT(year, month, day);
    SunRiseSet(p, 2);
    const long double decimalYear =
        year + (DayNumberFromDate(year, month, day) - DayNumberFromDate(year, 1, 1)) / 365.0L;
    FindLunation(p, decimalYear, 0);
}

}  // namespace hilalix::test
