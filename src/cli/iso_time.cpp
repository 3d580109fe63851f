#include "cli/iso_time.hpp"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "state/program.hpp"
#include "time/calendar.hpp"
#include "time/delta_t.hpp"
#include "time/place_zone.hpp"
#include "time/zone_database.hpp"

namespace hilalix {
namespace {

// Splits at whole seconds, counted from 0 h of a date, so that no rounding
// can carry a time to 24:00:00.
std::string DateTimeText(long double dayNumber) {
    const long double seconds = std::nearbyint((dayNumber - 0.5L) * 86400.0L);
    const long double midnight = std::floor(seconds / 86400.0L);
    const long second = static_cast<long>(seconds - midnight * 86400.0L);
    const CalendarDate c = CalendarDateFromDayNumber(midnight + 0.5L);
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02ld:%02ld:%02ld", static_cast<int>(c.year),
                  static_cast<int>(c.month), c.day, second / 3600, second / 60 % 60, second % 60);
    return text;
}

}  // namespace

std::string IsoUt(long double universalDayNumber) { return DateTimeText(universalDayNumber) + "Z"; }

std::string IsoTt(long double dynamicalDayNumber) { return DateTimeText(dynamicalDayNumber); }

std::string IsoUtOfDynamical(long double td) {
    const CalendarDate c = CalendarDateFromDayNumber(td);
    const long double deltaT = DeltaT(static_cast<std::int16_t>(c.year), static_cast<std::int16_t>(c.month), c.day);
    return IsoUt(td - deltaT / 24.0L);
}

std::string IsoLocal(long double universalDayNumber, long double offsetHours) {
    // Offsets stay within a day: the database's are at most 14 h, the zone numbers 14 h.
    const int minutes = static_cast<int>(std::nearbyint(std::fmax(-1440.0L, std::fmin(1440.0L, offsetHours * 60.0L))));
    char offset[16];
    std::snprintf(offset, sizeof offset, "%c%02d:%02d", minutes < 0 ? '-' : '+', std::abs(minutes) / 60,
                  std::abs(minutes) % 60);
    return DateTimeText(universalDayNumber + minutes / 1440.0L) + offset;
}

std::string IsoTyped(const DateTime& t) {
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute, t.second);
    return text;
}

long double PlaceClock::OffsetAt(long double universalDayNumber) const {
    if (!zoneName.empty()) {
        const ZoneOffsetAt at = ZoneOffsetAtInstant(zoneName, universalDayNumber);
        if (at.covered) return at.offsetHours;
        return zoneHours;  // before the zone's records begin: its number, no summer time
    }
    return zoneHours + summerHours;
}

PlaceClock PlaceClockOf(const Program& p) {
    PlaceClock c;
    c.zoneHours = PlaceOwnZone(p) / 15.0L;
    if (PlaceZoneInDatabase(p))
        c.zoneName = p.CurrentPlace.zoneName;
    else
        c.summerHours = p.settings.timeMode == 1 ? 0 : p.time.SummerTimeInForce;
    return c;
}

}  // namespace hilalix
