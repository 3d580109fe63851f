#include "atlas/places_list.hpp"

#include <charconv>
#include <cmath>

#include "common/text.hpp"

namespace hilalix {
namespace {

bool Number(std::string_view text, double low, double high, double& out) {
    text = TrimLine(text);
    if (text.empty()) return false;
    if (text.front() == '+') text.remove_prefix(1);
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && std::isfinite(out) && out >= low && out <= high;
}

// Printable ASCII only: a name is looked up in the atlas, whose names are such.
bool PlainText(std::string_view s) {
    for (const char c : s)
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) > 0x7E) return false;
    return true;
}

std::string Entry(std::string_view line, PlacesListEntry& e) {
    if (line.find(',') == std::string_view::npos) {
        if (!PlainText(line)) return "a place name of letters, digits and blanks, or LATITUDE,LONGITUDE,ZONE[,HEIGHT]";
        e.byName = true;
        e.name = std::string(line);
        return {};
    }
    std::vector<std::string_view> fields;
    for (std::size_t start = 0;;) {
        const std::size_t comma = line.find(',', start);
        fields.push_back(line.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    if (fields.size() < 3 || fields.size() > 4) return "expected LATITUDE,LONGITUDE,ZONE[,HEIGHT]";
    if (!Number(fields[0], -90, 90, e.latitude)) return "the latitude must be a number from -90 to 90";
    if (!Number(fields[1], -180, 180, e.longitude)) return "the longitude must be a number from -180 to 180";
    if (!Number(fields[2], -14, 14, e.zoneHours)) return "the zone must be a number of hours from -14 to 14";
    double height = 0;
    if (fields.size() == 4 && (!Number(fields[3], 0, 9999, height) || height != std::floor(height)))
        return "the height must be a whole number of metres from 0 to 9999";
    e.height = static_cast<int>(height);
    return {};
}

}  // namespace

PlacesListParse ParsePlacesList(std::string_view text) {
    PlacesListParse r;
    if (text.size() > kMaxPlacesListBytes) {
        r.error = "more than " + std::to_string(kMaxPlacesListBytes) + " bytes";
        return r;
    }
    int number = 0;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find('\n', start);
        const std::string_view raw = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        start = end == std::string_view::npos ? text.size() : end + 1;
        ++number;
        const std::string at = "line " + std::to_string(number) + ": ";
        if (raw.size() > kMaxPlacesListLine) {
            r.error = at + "longer than " + std::to_string(kMaxPlacesListLine) + " characters";
            return r;
        }
        const std::string_view line = TrimLine(raw);
        if (line.empty() || line.front() == '#') continue;
        if (r.places.size() == kMaxPlacesListPlaces) {
            r.error = at + "more than " + std::to_string(kMaxPlacesListPlaces) + " places";
            return r;
        }
        PlacesListEntry e;
        e.line = number;
        const std::string why = Entry(line, e);
        if (!why.empty()) {
            r.error = at + why;
            return r;
        }
        r.places.push_back(std::move(e));
    }
    if (r.places.empty()) {
        r.error = "no place in it";
        return r;
    }
    r.ok = true;
    return r;
}

}  // namespace hilalix
