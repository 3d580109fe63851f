// Announced first days of Hijri months, as a committee publishes them: one
// "YYYY-MM=YYYY-MM-DD" a line (Hijri year and month = civil date of day 1),
// the same text as the command line's --override. In a file, blank lines
// and lines starting with # are skipped, and blanks around a line are not
// part of it.
#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "hijri/rules_calendar.hpp"

namespace hilalix {

// Hijri years an override may name, and the civil years of its dates.
inline constexpr int kFirstOverrideYearAh = 1, kLastOverrideYearAh = 1523;
// A file of more lines than this is not a list of announcements.
inline constexpr std::size_t kMaxOverrideLines = 100000;

// One override; on failure why holds the reason ("expected YYYY-MM=YYYY-MM-DD").
std::optional<MonthOverride> ParseMonthOverride(std::string_view text, std::string& why);

struct MonthOverridesRead {
    std::vector<MonthOverride> overrides;  // in file order, source "NAME line N"
    std::string error;                     // "NAME line 3: expected ..."; empty on success
};
// The lines of a file's text; name is how messages and sources call it.
MonthOverridesRead ReadMonthOverrides(std::string_view text, const std::string& name);

// A file of them is at most this long (a lifetime of announcements is a few kB).
inline constexpr std::size_t kMaxOverridesFileBytes = 4u << 20;
// Reads the file at path (read no further than the bound).
MonthOverridesRead ReadMonthOverridesFile(const std::string& path);

}  // namespace hilalix
