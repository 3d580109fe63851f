#include "hijri/month_overrides.hpp"

#include <iterator>

#include "common/files.hpp"
#include "common/text.hpp"
#include "time/calendar.hpp"

namespace hilalix {
namespace {

constexpr const char* kExpected = "expected YYYY-MM=YYYY-MM-DD (Hijri year and month = civil date of day 1)";
// The civil dates the program computes for.
constexpr int kFirstCivilYear = 622, kLastCivilYear = 2100;

bool Number(std::string_view text, std::size_t at, std::size_t digits, int& value) {
    if (at + digits > text.size()) return false;
    value = 0;
    for (std::size_t i = at; i < at + digits; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        value = value * 10 + (text[i] - '0');
    }
    return true;
}

}  // namespace

std::optional<MonthOverride> ParseMonthOverride(std::string_view text, std::string& why) {
    // YYYY-MM=YYYY-MM-DD: 18 characters exactly.
    int hy = 0, hm = 0, y = 0, m = 0, d = 0;
    if (text.size() != 18 || text[4] != '-' || text[7] != '=' || text[12] != '-' || text[15] != '-' ||
        !Number(text, 0, 4, hy) || !Number(text, 5, 2, hm) || !Number(text, 8, 4, y) || !Number(text, 13, 2, m) ||
        !Number(text, 16, 2, d)) {
        why = kExpected;
        return std::nullopt;
    }
    if (hy < kFirstOverrideYearAh || hy > kLastOverrideYearAh) {
        why = "the Hijri year must be from 1 to 1523";
        return std::nullopt;
    }
    if (hm < 1 || hm > 12) {
        why = "no such Hijri month (01 to 12)";
        return std::nullopt;
    }
    if (y < kFirstCivilYear || y > kLastCivilYear) {
        why = "the civil year must be from 622 to 2100";
        return std::nullopt;
    }
    if (m < 1 || m > 12 || d < 1 ||
        d > MonthLengthInYear(static_cast<std::int16_t>(y), static_cast<std::uint8_t>(m))) {
        why = "no such civil date";
        return std::nullopt;
    }
    MonthOverride o;
    o.yearAh = hy;
    o.month = hm;
    o.firstDay = DayNumberFromDate(static_cast<std::int16_t>(y), static_cast<std::int16_t>(m), d);
    o.source = std::string(text);
    return o;
}

MonthOverridesRead ReadMonthOverrides(std::string_view text, const std::string& name) {
    MonthOverridesRead out;
    std::size_t lineNumber = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view raw = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        ++lineNumber;
        const std::string where = name + " line " + std::to_string(lineNumber);
        if (lineNumber > kMaxOverrideLines) {
            out.overrides.clear();
            out.error = where + ": more than " + std::to_string(kMaxOverrideLines) + " lines";
            return out;
        }
        const std::string_view line = TrimLine(raw);
        if (line.empty() || line.front() == '#') continue;
        std::string why;
        std::optional<MonthOverride> o = ParseMonthOverride(line, why);
        if (!o) {
            out.overrides.clear();
            out.error = where + ": " + why;
            return out;
        }
        o->source = where;
        out.overrides.push_back(std::move(*o));
    }
    return out;
}

MonthOverridesRead ReadMonthOverridesFile(const std::string& path) {
    MonthOverridesRead out;
    // A regular file only, opened without blocking (a FIFO never hangs the
    // command), and never read past the limit (/dev/zero behind a link ends).
    const FileRead file = ReadDataFile(path, kMaxOverridesFileBytes);
    if (file.status == FileReadStatus::TooLarge) {
        out.error = path + ": longer than " + std::to_string(kMaxOverridesFileBytes >> 20) + " MB";
        return out;
    }
    if (!file.Ok()) {
        out.error = path + ": cannot be read" + (file.status == FileReadStatus::NotAFile ? ": " + file.problem : "");
        return out;
    }
    const std::string text(file.bytes.begin(), file.bytes.end());
    if (text.find('\0') != std::string::npos) {
        out.error = path + ": not a text file";
        return out;
    }
    return ReadMonthOverrides(text, path);
}

}  // namespace hilalix
