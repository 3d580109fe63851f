// The place, date and criterion options shared by the commands.
#include <cctype>

#include "atlas/atlas.hpp"
#include "atlas/places_list.hpp"
#include "cli/argument_parsers.hpp"
#include "cli/batch_run.hpp"
#include "cli/iso_time.hpp"
#include "common/code_page_437.hpp"
#include "common/files.hpp"
#include "common/numerics.hpp"
#include "crescent/criterion_names.hpp"
#include "scan/map_geometry.hpp"
#include "state/scan_state.hpp"
#include "time/calendar.hpp"
#include "time/formatting.hpp"
#include "time/place_zone.hpp"

namespace hilalix {
namespace {

constexpr long double kDegreesPerRadian = 57.295779513082320876798154814105170332L;

std::string Upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// The last place of that name in file order, as the look-up of the place entry finds it.
const AtlasRecord* FindRecord(const Atlas& atlas, const std::string& upperName) {
    const AtlasRecord* found = nullptr;
    for (int i = 1; i <= atlas.placeCount; ++i)
        if (atlas.AtlasTable[i].name == upperName) found = &atlas.AtlasTable[i];
    return found;
}

}  // namespace

namespace {

Place AtlasPlace(const BatchRun& run, const std::string& option, const std::string& name) {
    const Atlas& atlas = LoadedAtlas(run.p);
    const AtlasRecord* r = FindRecord(atlas, Upper(name));
    if (!r) throw ArgumentError(option + " " + name + ": no such place in the atlas" +
                                (atlas.filePath.empty() ? std::string() : " " + atlas.filePath));
    Place place;
    place.name = r->name;
    place.country = r->country;
    LoadPlaceFields(*r, place);
    return place;
}

void AddPlacesFile(const BatchRun& run, std::vector<Place>& places) {
    const std::string& path = run.o.placesFile.value;
    const std::string option = "--places " + path;
    if (path.empty()) throw ArgumentError("--places: needs a file name");
    // A regular file only, without blocking and never past the limit.
    const FileRead file = ReadDataFile(path, kMaxPlacesListBytes);
    if (!file.Ok()) throw ArgumentError(option + ": " + file.problem);
    const PlacesListParse list = ParsePlacesList(std::string(file.bytes.begin(), file.bytes.end()));
    if (!list.ok) throw ArgumentError(option + ": " + list.error);
    for (const PlacesListEntry& e : list.places) {
        if (e.byName) {
            places.push_back(AtlasPlace(run, option + ": line " + std::to_string(e.line) + ":", e.name));
            continue;
        }
        Place place;
        place.latitude = e.latitude;
        place.longitude = e.longitude;
        place.zone = e.zoneHours * 15.0L;
        place.height = static_cast<std::int16_t>(e.height);
        places.push_back(place);
    }
}

}  // namespace

std::vector<Place> PlaceListOptions(BatchRun& run) {
    const BatchOptions& o = run.o;
    if (o.places.empty() && !o.placesFile.given) {
        ApplyPlaceOptions(run);
        return {run.p.CurrentPlace};
    }
    if (o.lat.given || o.lon.given)
        throw ArgumentError((o.places.empty() ? "--places " + o.placesFile.value : "--place " + o.places.front()) +
                            ": give either --place and --places or --lat and --lon");
    for (const Arg* a : {&o.zone, &o.height, &o.summer})
        if (a->given) throw ArgumentError((a == &o.zone ? "--zone " : a == &o.height ? "--height " : "--summer ") +
                                          a->value + ": needs --lat and --lon");
    std::vector<Place> places;
    for (const std::string& name : o.places) places.push_back(AtlasPlace(run, "--place", name));
    if (o.placesFile.given) AddPlacesFile(run, places);
    if (places.size() > kMaxPlacesListPlaces)
        throw ArgumentError("--place: more than " + std::to_string(kMaxPlacesListPlaces) + " places");
    return places;
}

void ApplyPlaceOptions(BatchRun& run) {
    const BatchOptions& o = run.o;
    Place& place = run.p.CurrentPlace;
    if (o.places.size() > 1 || o.placesFile.given)
        throw ArgumentError((o.placesFile.given ? "--places " + o.placesFile.value : "--place " + o.places[1]) + ": " +
                            o.command + " takes one place");
    const bool typed = o.lat.given || o.lon.given;
    if (o.place.given && typed) throw ArgumentError("--place " + o.place.value + ": give either --place or --lat and --lon");
    if (!typed) {
        for (const Arg* a : {&o.zone, &o.height, &o.summer})
            if (a->given) throw ArgumentError((a == &o.zone ? "--zone " : a == &o.height ? "--height " : "--summer ") +
                                              a->value + ": needs --lat and --lon");
    }
    if (o.place.given) {
        place = AtlasPlace(run, "--place", o.place.value);
        return;
    }
    if (!typed) return;  // the default place of the settings, looked up at the start
    if (!o.lat.given) throw ArgumentError("--lon " + o.lon.value + ": needs --lat as well");
    if (!o.lon.given) throw ArgumentError("--lat " + o.lat.value + ": needs --lon as well");
    place = Place{};
    place.latitude = ParseNumber("--lat", o.lat.value, -90, 90, "the latitude");
    place.longitude = ParseNumber("--lon", o.lon.value, -180, 180, "the longitude");
    // The zone the coordinate entry suggests: the nearest whole hour of the longitude.
    const long double zoneHours = o.zone.given ? ParseNumber("--zone", o.zone.value, -14, 14, "the zone in hours")
                                               : NearestInt(place.longitude / 15.0L);
    place.zone = zoneHours * 15.0L;
    place.height = static_cast<std::int16_t>(o.height.given ? ParseWhole("--height", o.height.value, 0, 9999, "the height")
                                                            : 0);
    place.summerTime = static_cast<std::uint8_t>(o.summer.given ? ParseWhole("--summer", o.summer.value, 0, 1, "--summer")
                                                                : 0);
}

std::vector<DateTime> DateRangeOptions(const BatchRun& run, const Arg& single, const char* option) {
    const BatchOptions& o = run.o;
    if (!o.from.given && !o.to.given) return {DateOption(run, single, option)};
    if (single.given) throw ArgumentError(std::string(option) + " " + single.value + ": give either it or --from and --to");
    if (!o.from.given) throw ArgumentError("--to " + o.to.value + ": needs --from as well");
    const DateTime from = ParseDate("--from", o.from.value);
    const DateTime to = o.to.given ? ParseDate("--to", o.to.value) : from;
    const long double first = DayNumberFromDate(from.year, from.month, from.day);
    const long double last = DayNumberFromDate(to.year, to.month, to.day);
    if (last < first) throw ArgumentError("--to " + o.to.value + ": must not be before --from");
    std::vector<DateTime> dates;
    for (long double d = first; d <= last + 0.5L; d += 1.0L) {
        const CalendarDate c = CalendarDateFromDayNumber(d);
        dates.push_back(DateTime{static_cast<std::int16_t>(c.year), static_cast<std::int16_t>(c.month), c.day, 0, 0, 0});
    }
    return dates;
}

Json PlaceJson(const Program& p) {
    const Place& place = p.CurrentPlace;
    Json j;
    // The atlas keeps its names in CP437, the code page they were typed in.
    j["name"] = place.name.empty() ? Json(nullptr) : Json(Utf8FromCp437Text(place.name));
    j["country"] = place.country.empty() ? Json(nullptr) : Json(Utf8FromCp437Text(place.country));
    j["lat_deg"] = Rounded(place.latitude, 5);  // the atlas keeps single precision
    j["lon_deg"] = Rounded(place.longitude, 5);
    j["zone_hours"] = Rounded(PlaceOwnZone(p) / 15.0L);
    j["height_m"] = place.height;
    j["keeps_summer_time"] = place.summerTime == 1;
    j["zone_name"] = place.zoneName.empty() ? Json(nullptr) : Json(place.zoneName);  // TOWNZONE.TXT's clock rules
    return j;
}

DateTime DateOption(const BatchRun& run, const Arg& arg, const char* option) {
    if (arg.given) return ParseDate(option, arg.value);
    DateTime today = run.env.now;
    today.hour = today.minute = today.second = 0;
    return today;
}

void ApplyCriterionOption(BatchRun& run) {
    if (!run.o.criterion.given) return;
    const int c = ParseCriterion("--criterion", run.o.criterion.value, false);
    run.p.settings.criterion = static_cast<std::uint8_t>(c);
}

std::string CriterionName(const Program& p, int criterion) {
    return std::string(CriterionShortNameText(static_cast<std::uint8_t>(criterion), p.settings.yallopTime));
}

Json SightingJson(const char* which, long double latitude, long double longitude, const SightingDetails& d,
                 const DateTime& date) {
    // The scan's clocks at a grid point: the zone of its meridian, no summer time.
    const long double offset = ZoneMeridian(longitude) / 15.0L;
    const long double sunset = DayNumberFromDate(date.year, date.month, date.day) + (d.sunsetLocal - offset) / 24.0L;
    Json j;
    j["sighting"] = which;
    j["lat_deg"] = Rounded(latitude);
    j["lon_deg"] = Rounded(longitude);
    j["moon_az_deg"] = Rounded(d.moonAzimuth);
    j["moon_alt_deg"] = Rounded(d.moonAltitude);
    j["rel_az_deg"] = Rounded(d.relativeAzimuth);
    j["elongation_deg"] = Rounded(d.elongation * kDegreesPerRadian);
    j["age_h"] = Rounded(d.ageDays * 24.0L);
    j["lag_min"] = Rounded(d.lagMinutes);
    j["sunset_ut"] = IsoUt(sunset);
    j["sunset_local"] = IsoLocal(sunset, offset);
    return j;
}

const char* SunsetKindName(char kind) { return kind == 'T' ? "geometric" : "apparent"; }

}  // namespace hilalix
