#include "web/web_query.hpp"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "time/calendar.hpp"

namespace hilalix {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Percent-decodes text; false for a broken escape or a decoded control byte.
bool Decode(std::string_view text, bool plusIsSpace, std::string& out) {
    out.clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '%') {
            if (i + 2 >= text.size()) return false;
            const int hi = HexDigit(text[i + 1]), lo = HexDigit(text[i + 2]);
            if (hi < 0 || lo < 0) return false;
            c = static_cast<char>(hi * 16 + lo);
            i += 2;
        } else if (c == '+' && plusIsSpace) {
            c = ' ';
        }
        const unsigned char u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7f) return false;
        out += c;
    }
    return true;
}

WebTargetParse Refuse(std::string parameter, std::string error) {
    WebTargetParse r;
    r.errorParameter = std::move(parameter);
    r.error = std::move(error);
    return r;
}

bool AllDigits(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

}  // namespace

WebTargetParse ParseWebTarget(std::string_view target) {
    if (target.size() > kMaxTargetLength) return Refuse("path", "the request target is too long");
    const std::size_t question = target.find('?');
    const std::string_view rawPath = target.substr(0, question);
    const std::string_view rawQuery = question == std::string_view::npos ? std::string_view{} : target.substr(question + 1);

    WebTarget t;
    if (rawPath.empty() || rawPath.front() != '/') return Refuse("path", "the path must start with /");
    if (!Decode(rawPath, false, t.path)) return Refuse("path", "the path holds a broken escape or a control character");
    if (t.path.find("..") != std::string::npos || t.path.find('\\') != std::string::npos ||
        t.path.find("//") != std::string::npos)
        return Refuse("path", "the path may not hold \"..\", \"//\" or a backslash");

    std::size_t start = 0;
    while (start < rawQuery.size()) {
        std::size_t end = rawQuery.find('&', start);
        if (end == std::string_view::npos) end = rawQuery.size();
        const std::string_view pair = rawQuery.substr(start, end - start);
        start = end + 1;
        if (pair.empty()) continue;
        const std::size_t equals = pair.find('=');
        std::string name, value;
        if (!Decode(pair.substr(0, equals), true, name) || name.empty())
            return Refuse("query", "a parameter name is empty or holds a broken escape");
        if (equals != std::string_view::npos && !Decode(pair.substr(equals + 1), true, value))
            return Refuse(name, "the value holds a broken escape or a control character");
        if (value.size() > kMaxValueLength) return Refuse(name, "the value is too long");
        if (t.params.size() >= kMaxQueryParameters) return Refuse("query", "too many parameters");
        if (t.params.count(name)) return Refuse(name, "given more than once");
        t.params.emplace(std::move(name), std::move(value));
    }
    WebTargetParse r;
    r.target = std::move(t);
    return r;
}

std::optional<std::string> CheckedDate(std::string_view v) {
    if (v.size() != 10 || v[4] != '-' || v[7] != '-') return std::nullopt;
    if (!AllDigits(v.substr(0, 4)) || !AllDigits(v.substr(5, 2)) || !AllDigits(v.substr(8, 2))) return std::nullopt;
    const int year = std::stoi(std::string(v.substr(0, 4))), month = std::stoi(std::string(v.substr(5, 2))),
              day = std::stoi(std::string(v.substr(8, 2)));
    if (year < 1 || month < 1 || month > 12 || day < 1 ||
        day > MonthLengthInYear(static_cast<std::int16_t>(year), static_cast<std::uint8_t>(month)))
        return std::nullopt;
    return std::string(v);
}

std::optional<std::string> CheckedInstant(std::string_view v) {
    if (v.size() != 16 && v.size() != 19) return std::nullopt;
    if (!CheckedDate(v.substr(0, 10)) || v[10] != 'T' || v[13] != ':') return std::nullopt;
    if (!AllDigits(v.substr(11, 2)) || !AllDigits(v.substr(14, 2))) return std::nullopt;
    if (std::stoi(std::string(v.substr(11, 2))) > 23 || std::stoi(std::string(v.substr(14, 2))) > 59) return std::nullopt;
    if (v.size() == 19 && (v[16] != ':' || !AllDigits(v.substr(17, 2)) || std::stoi(std::string(v.substr(17, 2))) > 59))
        return std::nullopt;
    return std::string(v);
}

std::optional<std::string> CheckedWhole(std::string_view v, long low, long high) {
    const bool negative = !v.empty() && v.front() == '-';
    const std::string_view digits = negative ? v.substr(1) : v;
    if (!AllDigits(digits) || digits.size() > 9) return std::nullopt;
    long n = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), n);
    if (negative) n = -n;
    if (n < low || n > high) return std::nullopt;
    return std::to_string(n);
}

std::optional<std::string> CheckedCriterion(std::string_view v, bool allowAll) {
    if (allowAll && v == "all") return std::string("all");
    return CheckedWhole(v, 0, 99);
}

std::optional<std::string> CheckedResolution(std::string_view v) {
    for (const char* allowed : {"0.25", "0.5", "1", "2", "5"})
        if (v == allowed) return std::string(v);
    return std::nullopt;
}

std::optional<std::string> CheckedDegrees(std::string_view v, double low, double high) {
    // Optional sign, digits, optional point and digits: nothing else.
    std::size_t i = 0;
    if (i < v.size() && (v[i] == '-' || v[i] == '+')) ++i;
    const std::size_t intStart = i;
    while (i < v.size() && std::isdigit(static_cast<unsigned char>(v[i]))) ++i;
    const std::size_t intDigits = i - intStart;
    std::size_t fracDigits = 0;
    if (i < v.size() && v[i] == '.') {
        ++i;
        const std::size_t fracStart = i;
        while (i < v.size() && std::isdigit(static_cast<unsigned char>(v[i]))) ++i;
        fracDigits = i - fracStart;
        if (fracDigits == 0) return std::nullopt;
    }
    if (i != v.size() || intDigits + fracDigits == 0 || intDigits > 4 || fracDigits > 8) return std::nullopt;
    const std::string text(v.front() == '+' ? v.substr(1) : v);
    const double value = std::stod(text);
    if (!std::isfinite(value) || value < low || value > high) return std::nullopt;
    return text;
}

std::optional<std::string> CheckedPlaceName(std::string_view v) {
    if (v.empty() || v.size() > 40 || v.front() == '-') return std::nullopt;
    for (char c : v) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (!(std::isalnum(u) || c == ' ' || c == '.' || c == ',' || c == '\'' || c == '(' || c == ')' || c == '-' ||
              c == '/'))
            return std::nullopt;
    }
    return std::string(v);
}

}  // namespace hilalix
