#include "time/place_zone.hpp"

#include <cmath>
#include <cstdint>
#include <cstdio>

#include "state/program.hpp"
#include "time/calendar.hpp"
#include "time/zone_database.hpp"

namespace hilalix {
namespace {

constexpr long double kZoneTolerance = 1.0e-6L;  // degrees

long double ClockDays(const DateTime& c) {
    return (c.hour * 3600.0L + c.minute * 60.0L + c.second) / 86400.0L;
}

// CurrentPlace.zone := zoneDegrees, and what it stands for.
void PutZone(Program& p, bool inForce, long double zoneDegrees, long double ownZone) {
    p.CurrentPlace.zone = zoneDegrees;
    DatabaseClock& c = p.time.Clock;
    c.inForce = inForce;
    c.zoneName = p.CurrentPlace.zoneName;
    c.latitude = p.CurrentPlace.latitude;
    c.longitude = p.CurrentPlace.longitude;
    c.zoneInForce = p.CurrentPlace.zone;
    c.ownZone = ownZone;
}

// The database decides: zone of the instant = offset less the summer hour.
// In UT entry the summer hour is never applied, as with the settings' rule.
void PutDatabaseZone(Program& p, const ZoneOffsetAt& at, long double ownZone) {
    const int summer = at.summer ? 1 : 0;
    p.time.SummerTimeInForce = static_cast<std::uint8_t>(p.settings.timeMode == 1 ? 0 : summer);
    PutZone(p, true, (at.offsetHours - summer) * 15.0L, ownZone);
}

// No rule for the instant: the place's standard zone without summer time.
void PutOwnZone(Program& p, long double ownZone) {
    p.time.SummerTimeInForce = 0;
    PutZone(p, false, ownZone, ownZone);
}

// CurrentDateTime := the local date and whole-second clock time of a local day number.
void SetLocalDateTime(Program& p, long double localDayNumber) {
    long double midnight = std::floor(localDayNumber - 0.5L) + 0.5L;
    long long seconds = std::llround((localDayNumber - midnight) * 86400.0L);
    if (seconds >= 86400) {
        midnight += 1.0L;
        seconds -= 86400;
    }
    const CalendarDate d = CalendarDateFromDayNumber(midnight);
    DateTime& c = p.time.CurrentDateTime;
    c.year = static_cast<std::int16_t>(d.year);
    c.month = static_cast<std::int16_t>(d.month);
    c.day = d.day;
    c.hour = static_cast<std::int16_t>(seconds / 3600);
    c.minute = static_cast<std::int16_t>(seconds / 60 % 60);
    c.second = static_cast<std::int16_t>(seconds % 60);
}

std::string ClockText(const DateTime& c, bool withDate) {
    char text[64];
    if (withDate)
        std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", c.year, c.month, c.day, c.hour, c.minute,
                      c.second);
    else
        std::snprintf(text, sizeof text, "%02d:%02d:%02d", c.hour, c.minute, c.second);
    return text;
}

}  // namespace

bool PlaceZoneInDatabase(const Program& p) {
    return !p.CurrentPlace.zoneName.empty() && CheckZoneName(p.CurrentPlace.zoneName) == ZoneNameCheck::Known;
}

bool DatabaseZoneApplies(const Program& p) noexcept {
    const DatabaseClock& c = p.time.Clock;
    const Place& place = p.CurrentPlace;
    return c.inForce && c.zoneName == place.zoneName && c.latitude == place.latitude &&
           c.longitude == place.longitude && std::fabs(c.zoneInForce - place.zone) < kZoneTolerance;
}

long double PlaceOwnZone(const Program& p) noexcept {
    return DatabaseZoneApplies(p) ? p.time.Clock.ownZone : static_cast<long double>(p.CurrentPlace.zone);
}

void DecideTypedClock(Program& p) {
    const long double ownZone = PlaceOwnZone(p);
    const std::string& name = p.CurrentPlace.zoneName;
    DateTime& c = p.time.CurrentDateTime;
    DatabaseClock& clock = p.time.Clock;
    clock.note = TypedClockNote::None;
    const long double typed = DayNumberFromDate(c.year, c.month, c.day) + ClockDays(c);
    if (p.settings.timeMode == 1) {
        const ZoneOffsetAt at = ZoneOffsetAtInstant(name, typed);
        if (at.covered) PutDatabaseZone(p, at, ownZone); else PutOwnZone(p, ownZone);
        return;
    }
    const ZoneClockTime found = ZoneClockTimeAt(name, typed);
    if (!found.covered) {
        PutOwnZone(p, ownZone);
        return;
    }
    if (found.kind != ClockTimeKind::Unique) {
        clock.note = found.kind == ClockTimeKind::Skipped ? TypedClockNote::Skipped : TypedClockNote::Repeated;
        clock.typed = c;
    }
    if (found.kind == ClockTimeKind::Skipped)
        SetLocalDateTime(p, found.universalDayNumber + found.at.offsetHours / 24.0L);
    clock.used = c;
    PutDatabaseZone(p, found.at, ownZone);
}

long double DecideClockAtCurrentInstant(Program& p) {
    const long double ownZone = PlaceOwnZone(p);
    const DateTime& c = p.time.CurrentDateTime;
    const bool universal = p.settings.timeMode == 1;
    const long double before = p.CurrentPlace.zone;
    const long double zoneHours = universal ? 0.0L : before / 15.0L;
    const long double instant =
        DayNumberFromDate(c.year, c.month, c.day) + (p.time.EnteredHours - zoneHours) / 24.0L;
    const ZoneOffsetAt at = ZoneOffsetAtInstant(p.CurrentPlace.zoneName, instant);
    if (at.covered) PutDatabaseZone(p, at, ownZone); else PutOwnZone(p, ownZone);
    const long double change = (p.CurrentPlace.zone - before) / 15.0L;
    return universal || std::fabs(change) < kZoneTolerance ? 0.0L : change;
}

std::string TypedClockNoteText(const Program& p) {
    const DatabaseClock& clock = p.time.Clock;
    const DateTime& typed = clock.typed;
    const DateTime& used = clock.used;
    switch (clock.note) {
        case TypedClockNote::Skipped: {
            const bool otherDay = used.year != typed.year || used.month != typed.month || used.day != typed.day;
            return "The clocks skip " + ClockText(typed, otherDay) + (otherDay ? ": " : " on that day: ") +
                   ClockText(used, otherDay) + " is used.";
        }
        case TypedClockNote::Repeated:
            return "The clocks show " + ClockText(typed, false) + " twice on that day: the earlier one is used.";
        case TypedClockNote::None: break;
    }
    return {};
}

}  // namespace hilalix
