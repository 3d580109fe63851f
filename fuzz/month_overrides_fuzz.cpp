// Files of announced month starts (--overrides): any text gives either a
// clear error and no override, or overrides that are all valid and read
// back the same from their own canonical lines.
#include <cstdio>
#include <string>

#include "fuzz_support.hpp"
#include "hijri/month_overrides.hpp"
#include "time/calendar.hpp"

using namespace hilalix;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const MonthOverridesRead read = ReadMonthOverrides(fuzz::AsText(data, size), "F");
    if (!read.error.empty()) {
        fuzz::Require(read.overrides.empty(), "an error keeps no override");
        fuzz::Require(read.error.rfind("F line ", 0) == 0, "the error names its line");
        return 0;
    }
    for (const MonthOverride& o : read.overrides) {
        fuzz::Require(o.month >= 1 && o.month <= 12, "a month 1..12");
        fuzz::Require(o.yearAh >= kFirstOverrideYearAh && o.yearAh <= kLastOverrideYearAh, "a Hijri year in range");
        fuzz::Require(o.source.rfind("F line ", 0) == 0, "the source names its line");
        const CalendarDate c = CalendarDateFromDayNumber(o.firstDay);
        char line[64];
        std::snprintf(line, sizeof line, "%04d-%02d=%04d-%02d-%02d", o.yearAh, o.month, static_cast<int>(c.year),
                      static_cast<int>(c.month), c.day);
        std::string why;
        const auto again = ParseMonthOverride(line, why);
        fuzz::Require(again && again->firstDay == o.firstDay && again->yearAh == o.yearAh && again->month == o.month,
                      "the canonical line reads back");
    }
    return 0;
}
