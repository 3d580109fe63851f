/*
 * Turns the bright-star text into a list, one line at a time. A line is split at its commas, its
 * numbers are parsed and range-checked, and the star is handed over only if everything passed.
 * Rejected lines go to a damage tally that decides the final status and message, so one bad line
 * does not cost the others.
 */
#include "sky/bright_stars.hpp"

namespace hilalix {
namespace {

// The text up to the next comma (consumed with it); false without a comma.
bool NextField(std::string_view& rest, std::string_view& field) noexcept {
    // Without a comma both views stay as they were. In "Vega,0.03,18.62,38.78" the declination is
    // therefore not found, as its closing comma is missing.
    const std::size_t comma = rest.find(',');
    if (comma == std::string_view::npos) return false;
    field = rest.substr(0, comma);
    rest.remove_prefix(comma + 1);
    return true;
}

bool IsBlank(std::string_view line) noexcept {
    return line.find_first_not_of(" \t") == std::string_view::npos;
}

}  // namespace

bool ParseBrightStarLine(std::string_view line, BrightStar& star) {
    if (line.size() > kSkyTextMaxLineLength) return false;
    std::string_view rest = line, name, mag, ra, dec;
    if (!NextField(rest, name) || !NextField(rest, mag) || !NextField(rest, ra) || !NextField(rest, dec)) {
        return false;
    }
    // Filled locally, so a failure halfway through the numbers leaves the caller's star untouched.
    BrightStar s;
    if (name.empty() || !ParseSkyNumber(mag, s.magnitude) || !ParseSkyNumber(ra, s.rightAscension) ||
        !ParseSkyNumber(dec, s.declination)) {
        return false;
    }
    if (s.magnitude < -30.0L || s.magnitude > 30.0L || s.rightAscension < -24.0L || s.rightAscension > 24.0L ||
        s.declination < -90.0L || s.declination > 90.0L) {
        return false;
    }
    // Copies the name out of the text buffer, which the loaded list may outlive.
    s.name = std::string(name);
    star = std::move(s);
    return true;
}

BrightStarLoad ParseBrightStars(std::string_view text, bool truncated) {
    BrightStarLoad load;
    DamageTally damage;
    damage.truncated = truncated;
    ForEachLine(text, [&](std::string_view line, std::size_t number) {
        if ((!line.empty() && line.front() == '*') || IsBlank(line)) return;
        BrightStar star;
        if (ParseBrightStarLine(line, star)) {
            load.list.stars.push_back(std::move(star));
        } else {
            damage.Note(number);
        }
    });
    load.status = damage.Status();
    load.message = damage.Message(kBrightStarFileName, "line");
    return load;
}

BrightStarLoad LoadBrightStars(const std::string& path) {
    const BoundedFile f = ReadFileBounded(path, kBrightStarMaxBytes);
    // A default BrightStarLoad already says Missing, with no stars and no message.
    if (!f.opened) return BrightStarLoad{};
    return ParseBrightStars(WholeLinesOf(f), f.truncated);
}

}  // namespace hilalix
