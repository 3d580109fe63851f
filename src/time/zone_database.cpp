#include "time/zone_database.hpp"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <string>

#include <cctz/civil_time.h>
#include <cctz/time_zone.h>

#include "common/zone_name.hpp"

namespace hilalix {
namespace {

using Instant = cctz::time_point<cctz::seconds>;

constexpr long double kDayNumberOf1970 = 25567.5L;  // 1970 January 1, 0h
constexpr long double kSecondsPerDay = 86400.0L;
// Far beyond the program's years; keeps the seconds of a damaged value in range.
constexpr long double kDayNumberLimit = 1.0e7L;

std::int64_t SecondsSince1970(long double dayNumber) {
    const long double dn = std::fmax(-kDayNumberLimit, std::fmin(kDayNumberLimit, dayNumber));
    return static_cast<std::int64_t>(std::llround((std::isnan(dn) ? 0.0L : dn - kDayNumberOf1970) * kSecondsPerDay));
}

long double DayNumberOf(const Instant& t) {
    return kDayNumberOf1970 + static_cast<long double>(t.time_since_epoch().count()) / kSecondsPerDay;
}

bool LoadZone(std::string_view name, cctz::time_zone& zone) {
    return WellFormedZoneName(name) && cctz::load_time_zone(std::string(name), &zone);
}

// The instant of the change of clocks a transition describes.
Instant InstantOf(const cctz::time_zone& zone, const cctz::time_zone::civil_transition& t) {
    return zone.lookup(t.to).trans;
}

// Before the first recorded change of the clocks there is only local mean
// time, which no rule of the database describes. A zone that never changed
// (Etc/GMT-3) is covered at every instant.
bool Covered(const cctz::time_zone& zone, const Instant& t) {
    cctz::time_zone::civil_transition first;
    if (!zone.next_transition(Instant::min(), &first)) return true;
    return t >= InstantOf(zone, first);
}

// The nearest period before or after t whose database kind (standard or
// not) differs from that of t's period; changes of offset alone are passed over.
struct Neighbour {
    bool found = false;
    long long distance = 0;  // seconds from t to the change that leads to it
    int offset = 0;
};
constexpr int kLooks = 6;

Neighbour NeighbourBefore(const cctz::time_zone& zone, const Instant& t, bool isDst) {
    cctz::time_zone::civil_transition tr;
    Instant cursor = t + cctz::seconds(1);  // a change at t itself begins t's period
    for (int i = 0; i < kLooks && zone.prev_transition(cursor, &tr); ++i) {
        cursor = InstantOf(zone, tr);
        const auto before = zone.lookup(cursor - cctz::seconds(1));
        if (before.is_dst != isDst) return {true, (t - cursor).count(), before.offset};
    }
    return {};
}

Neighbour NeighbourAfter(const cctz::time_zone& zone, const Instant& t, bool isDst) {
    cctz::time_zone::civil_transition tr;
    Instant cursor = t;
    for (int i = 0; i < kLooks && zone.next_transition(cursor, &tr); ++i) {
        cursor = InstantOf(zone, tr);
        const auto after = zone.lookup(cursor);
        if (after.is_dst != isDst) return {true, (cursor - t).count(), after.offset};
    }
    return {};
}

// Summer time: a season of the year in which the clocks are ahead of the
// nearest neighbouring period of the other kind. Only neighbours within a
// year count: a change of decades ago (Malaysia's +7:20 summer of the 1930s)
// says nothing about the clocks now. And a period that fills most of the
// year is the zone's standard time even where the database marks the short
// one beside it as the special one (Morocco's +1 outside Ramadan), while a
// summer of seven months (Ireland's, which the database also marks the other
// way round) stays summer. Without a neighbour, or with the same offset, the
// database's kind says.
bool SummerAt(const cctz::time_zone& zone, const Instant& t, const cctz::time_zone::absolute_lookup& here) {
    constexpr long long kYear = 366LL * 86400;
    constexpr long long kLongestSummer = 270LL * 86400;
    Neighbour before = NeighbourBefore(zone, t, here.is_dst);
    Neighbour after = NeighbourAfter(zone, t, here.is_dst);
    if (before.distance > kYear) before = {};
    if (after.distance > kYear) after = {};
    const Neighbour& nearest = !after.found || (before.found && before.distance <= after.distance) ? before : after;
    if (!nearest.found || nearest.offset == here.offset) return here.is_dst;
    if (here.offset < nearest.offset) return false;
    if (!before.found || !after.found) return here.is_dst;
    return before.distance + after.distance < kLongestSummer;
}

ZoneOffsetAt OffsetAt(const cctz::time_zone& zone, const Instant& t) {
    ZoneOffsetAt r;
    if (!Covered(zone, t)) return r;
    const auto here = zone.lookup(t);
    r.covered = true;
    r.offsetHours = here.offset / 3600.0L;
    r.summer = SummerAt(zone, t, here);
    return r;
}

}  // namespace

ZoneNameCheck CheckZoneName(std::string_view name) {
    cctz::time_zone zone;
    if (LoadZone(name, zone)) return ZoneNameCheck::Known;
    // Etc/UTC is in every copy of the database.
    return cctz::load_time_zone("Etc/UTC", &zone) ? ZoneNameCheck::Unknown : ZoneNameCheck::NoDatabase;
}

ZoneOffsetAt ZoneOffsetAtInstant(std::string_view name, long double universalDayNumber) {
    cctz::time_zone zone;
    if (!LoadZone(name, zone)) return {};
    return OffsetAt(zone, Instant(cctz::seconds(SecondsSince1970(universalDayNumber))));
}

ZoneClockTime ZoneClockTimeAt(std::string_view name, long double localDayNumber) {
    ZoneClockTime r;
    cctz::time_zone zone;
    if (!LoadZone(name, zone)) return r;
    const cctz::civil_second local = cctz::civil_second(1970, 1, 1, 0, 0, 0) + SecondsSince1970(localDayNumber);
    const auto found = zone.lookup(local);
    Instant t = found.pre;
    if (found.kind == cctz::time_zone::civil_lookup::SKIPPED) {
        r.kind = ClockTimeKind::Skipped;
        t = found.trans;
    } else if (found.kind == cctz::time_zone::civil_lookup::REPEATED) {
        r.kind = ClockTimeKind::Repeated;
    }
    r.at = OffsetAt(zone, t);
    r.covered = r.at.covered;
    r.universalDayNumber = DayNumberOf(t);
    return r;
}

}  // namespace hilalix
