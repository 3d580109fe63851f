#include "cli/argument_parsers.hpp"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "crescent/criteria.hpp"
#include "crescent/criterion_names.hpp"
#include "time/calendar.hpp"

namespace hilalix {
namespace {

[[noreturn]] void Fail(const std::string& option, const std::string& text, const std::string& why) {
    throw ArgumentError(option + " " + text + ": " + why);
}

// Exactly `digits` decimal digits at text[at..].
bool Digits(std::string_view text, std::size_t at, std::size_t digits, int& value) {
    if (at + digits > text.size()) return false;
    value = 0;
    for (std::size_t i = at; i < at + digits; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
        value = value * 10 + (text[i] - '0');
    }
    return true;
}

// Lower-case letters and digits only: "Indian/Schoch" and "indian schoch" meet.
std::string Folded(std::string_view text) {
    std::string out;
    for (char c : text)
        if (std::isalnum(static_cast<unsigned char>(c))) out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// The date at the start of text (YYYY-MM-DD); messages quote the whole text.
DateTime ParseDatePart(const std::string& option, const std::string& text, const char* expected) {
    int y = 0, m = 0, d = 0;
    if (text.size() < 10 || text[4] != '-' || text[7] != '-' || !Digits(text, 0, 4, y) || !Digits(text, 5, 2, m) ||
        !Digits(text, 8, 2, d))
        Fail(option, text, expected);
    if (y < kFirstYear || y > kLastYear) Fail(option, text, "the year must be from 500 to 2100");
    if (m < 1 || m > 12) Fail(option, text, "no such month");
    if (d < 1 || d > MonthLengthInYear(static_cast<std::int16_t>(y), static_cast<std::uint8_t>(m)))
        Fail(option, text, "no such day in that month");
    return DateTime{static_cast<std::int16_t>(y), static_cast<std::int16_t>(m), static_cast<std::int16_t>(d), 0, 0, 0};
}

}  // namespace

DateTime ParseDate(const std::string& option, const std::string& text) {
    if (text.size() != 10) Fail(option, text, "expected a date YYYY-MM-DD");
    return ParseDatePart(option, text, "expected a date YYYY-MM-DD");
}

DateTime ParseInstant(const std::string& option, const std::string& text) {
    const std::size_t t = text.find('T');
    if (t != 10 || (text.size() != 16 && text.size() != 19))
        Fail(option, text, "expected YYYY-MM-DDTHH:MM or YYYY-MM-DDTHH:MM:SS");
    DateTime dt = ParseDatePart(option, text, "expected YYYY-MM-DDTHH:MM or YYYY-MM-DDTHH:MM:SS");
    int h = 0, mi = 0, s = 0;
    const bool seconds = text.size() == 19;
    if (text[13] != ':' || !Digits(text, 11, 2, h) || !Digits(text, 14, 2, mi) ||
        (seconds && (text[16] != ':' || !Digits(text, 17, 2, s))))
        Fail(option, text, "expected YYYY-MM-DDTHH:MM or YYYY-MM-DDTHH:MM:SS");
    if (h > 24 || mi > 59 || s > 59 || (h == 24 && (mi != 0 || s != 0)))
        Fail(option, text, "no such time of day (00:00 to 24:00)");
    dt.hour = static_cast<std::int16_t>(h);
    dt.minute = static_cast<std::int16_t>(mi);
    dt.second = static_cast<std::int16_t>(s);
    return dt;
}

DateTime ParseTimeOfDay(const std::string& option, const std::string& text) {
    if (text.size() != 5 && text.size() != 8) Fail(option, text, "expected HH:MM or HH:MM:SS");
    try {
        return ParseInstant(option, "2000-01-01T" + text);
    } catch (const ArgumentError&) {
        Fail(option, text, "expected HH:MM or HH:MM:SS, 00:00 to 24:00");
    }
}

double ParseNumber(const std::string& option, const std::string& text, double low, double high, const char* what) {
    double v = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, v);
    if (text.empty() || ec != std::errc() || ptr != end || !std::isfinite(v)) Fail(option, text, "not a number");
    if (v < low || v > high) {
        char range[96];
        std::snprintf(range, sizeof range, "%s must be from %g to %g", what, low, high);
        Fail(option, text, range);
    }
    return v;
}

long ParseWhole(const std::string& option, const std::string& text, long low, long high, const char* what) {
    long v = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, v);
    if (text.empty() || ec != std::errc() || ptr != end) Fail(option, text, "not a whole number");
    if (v < low || v > high)
        Fail(option, text, std::string(what) + " must be from " + std::to_string(low) + " to " + std::to_string(high));
    return v;
}

LatitudeRange ParseLatitudeRange(const std::string& option, const std::string& text) {
    const std::size_t colon = text.find(':');
    if (colon == std::string::npos) Fail(option, text, "expected LOW:HIGH in degrees");
    LatitudeRange r;
    r.low = ParseNumber(option, text.substr(0, colon), -90, 90, "a latitude");
    r.high = ParseNumber(option, text.substr(colon + 1), -90, 90, "a latitude");
    if (!(r.low < r.high)) Fail(option, text, "LOW must be below HIGH");
    return r;
}

PictureSize ParsePictureSize(const std::string& option, const std::string& text) {
    const std::size_t x = text.find('x');
    if (x == std::string::npos) Fail(option, text, "expected WIDTHxHEIGHT");
    PictureSize s;
    s.width = static_cast<int>(ParseWhole(option, text.substr(0, x), 1, 100000, "the width"));
    s.height = static_cast<int>(ParseWhole(option, text.substr(x + 1), 1, 100000, "the height"));
    return s;
}

int ParseCriterion(const std::string& option, const std::string& text, bool allowAll) {
    const std::string key = Folded(text);
    if (allowAll && key == "all") return kAllCriteria;
    const CriterionInfo* named = nullptr;
    const std::string lastNumber = std::to_string(Criteria().size() - 1);
    // A number is digits alone: folding must not make "-1" into 1, "1.5"
    // into 15 or "1 8" into 18.
    if (!key.empty() && key.find_first_not_of("0123456789") == std::string::npos) {
        int id = -1;
        const char* end = text.data() + text.size();
        const auto [ptr, ec] = std::from_chars(text.data(), end, id);
        if (text.find_first_not_of("0123456789") != std::string::npos || ec != std::errc() || ptr != end)
            Fail(option, text, "not a criterion number (a whole number 0-" + lastNumber + ")");
        named = FindCriterion(id);
        if (named && CriterionNumber(named->id) != id) named = nullptr;  // a number of the protocol, not a row
    } else {
        for (const CriterionInfo& c : Criteria())
            if (Folded(c.shortName) == key) named = &c;
    }
    if (named && named->HasTest()) return CriterionNumber(named->id);
    if (named) {
        const std::string number = std::to_string(CriterionNumber(named->id));
        Fail(option, text, std::string(named->shortName) + " (" + number + ") has no test");
    }
    const std::string numbers = "a number 0-" + lastNumber;
    Fail(option, text, allowAll ? "unknown criterion (" + numbers + ", a name such as Yallop, or all)"
                                : "unknown criterion (" + numbers + " or a name such as Yallop)");
}

}  // namespace hilalix
