#include "crescent/sighting_records.hpp"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>

#include "common/files.hpp"
#include "time/calendar.hpp"

namespace hilalix {
namespace {

constexpr std::size_t kMaxLineLength = 4096;

std::string Trim(const std::string& s) {
    const auto begin = s.find_first_not_of(" \t\r");
    if (begin == std::string::npos) return "";
    const auto end = s.find_last_not_of(" \t\r");
    return s.substr(begin, end - begin + 1);
}

std::vector<std::string> SplitFields(const std::string& line) {
    std::vector<std::string> fields;
    std::string field;
    bool quoted = false;
    for (const char c : line) {
        if (c == '"') {
            quoted = !quoted;
        } else if (c == ',' && !quoted) {
            fields.push_back(Trim(field));
            field.clear();
        } else {
            field += c;
        }
    }
    fields.push_back(Trim(field));
    return fields;
}

bool ParseNumber(const std::string& text, long double min, long double max, long double& value) {
    if (text.empty()) return false;
    errno = 0;
    char* end = nullptr;
    value = std::strtold(text.c_str(), &end);
    return errno == 0 && end && *end == '\0' && std::isfinite(value) && value >= min && value <= max;
}

bool ParseDate(const std::string& text, SightingRecord& r) {
    int y = 0, m = 0, d = 0;
    char extra = 0;
    if (std::sscanf(text.c_str(), "%d-%d-%d%c", &y, &m, &d, &extra) != 3) return false;
    if (y < 500 || y > 2100 || m < 1 || m > 12) return false;
    if (d < 1 || d > MonthLengthInYear(static_cast<std::int16_t>(y), static_cast<std::uint8_t>(m))) return false;
    r.year = static_cast<std::int16_t>(y);
    r.month = static_cast<std::int16_t>(m);
    r.day = static_cast<std::int16_t>(d);
    return true;
}

bool ParseSighting(const std::string& text, Sighting& s) {
    for (const Sighting candidate : {Sighting::NakedEye, Sighting::OpticalAid, Sighting::NotSeen}) {
        if (text == SightingText(candidate)) {
            s = candidate;
            return true;
        }
    }
    return false;
}

SightingRecordsRead Failure(std::size_t line, const std::string& what) {
    SightingRecordsRead r;
    r.message = "line " + std::to_string(line) + ": " + what;
    return r;
}

}  // namespace

const char* SightingText(Sighting s) noexcept {
    switch (s) {
        case Sighting::NakedEye: return "naked eye";
        case Sighting::OpticalAid: return "optical aid";
        case Sighting::NotSeen: return "not seen";
    }
    return "";
}

SightingRecordsRead ReadSightingRecords(std::istream& in) {
    SightingRecordsRead result;
    std::map<std::string, std::size_t> column;
    std::string line;
    std::size_t number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (line.size() > kMaxLineLength) return Failure(number, "line longer than 4096 characters");
        const std::string trimmed = Trim(line);
        if (trimmed.empty() || trimmed[0] == '#') continue;
        const std::vector<std::string> fields = SplitFields(trimmed);
        if (column.empty()) {
            for (std::size_t i = 0; i < fields.size(); ++i) column[fields[i]] = i;
            for (const char* required : {"date", "latitude", "longitude", "seen"})
                if (!column.count(required)) return Failure(number, std::string("the header has no column ") + required);
            continue;
        }
        auto field = [&](const char* name) -> std::string {
            const auto at = column.find(name);
            return at != column.end() && at->second < fields.size() ? fields[at->second] : std::string();
        };
        SightingRecord r;
        long double value = 0;
        if (!ParseDate(field("date"), r)) return Failure(number, "date \"" + field("date") + "\" is not YYYY-MM-DD in 500..2100");
        if (!ParseNumber(field("latitude"), -90, 90, r.latitude)) return Failure(number, "latitude is not a number in -90..90");
        if (!ParseNumber(field("longitude"), -180, 180, r.longitude))
            return Failure(number, "longitude is not a number in -180..180");
        const std::string height = field("height");
        if (!height.empty()) {
            if (!ParseNumber(height, -500, 9000, value)) return Failure(number, "height is not a number in -500..9000");
            r.height = static_cast<std::int16_t>(std::lround(static_cast<double>(value)));
        }
        if (!ParseSighting(field("seen"), r.seen))
            return Failure(number, "seen is \"" + field("seen") + "\", not naked eye, optical aid or not seen");
        r.source = field("source");
        const std::string q = field("yallop_q");
        if (!q.empty()) {
            if (!ParseNumber(q, -10, 10, value)) return Failure(number, "yallop_q is not a number in -10..10");
            r.yallopQ = value;
        }
        if (result.records.size() >= kMaxSightingRecords) return Failure(number, "more than 100000 records");
        result.records.push_back(std::move(r));
    }
    if (column.empty()) return Failure(number, "no header line");
    result.ok = true;
    return result;
}

SightingRecordsRead ReadSightingRecordsFile(const std::string& path) {
    // A regular file only, opened without blocking and read up to a bound
    // far above 100000 records: a directory, a FIFO or /dev/zero is refused.
    const FileRead file = ReadDataFile(path, kLargestDataFile);
    if (!file.Ok()) {
        SightingRecordsRead r;
        r.message = file.status == FileReadStatus::Missing ? "cannot open " + path : FileReadMessage(path, file);
        return r;
    }
    std::istringstream in(std::string(file.bytes.begin(), file.bytes.end()));
    SightingRecordsRead r = ReadSightingRecords(in);
    if (!r.ok) r.message = path + ", " + r.message;
    return r;
}

}  // namespace hilalix
