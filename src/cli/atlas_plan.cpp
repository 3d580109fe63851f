#include "cli/atlas_plan.hpp"

#include <algorithm>
#include <cctype>

#include "cli/json_values.hpp"
#include "common/text.hpp"
#include "ephemeris/phases.hpp"
#include "time/calendar.hpp"

namespace hilalix {
namespace {

long double DayOf(const DateTime& d) { return DayNumberFromDate(d.year, d.month, d.day); }

DateTime DateOfDay(long double day) {
    const CalendarDate c = CalendarDateFromDayNumber(day);
    return DateTime{static_cast<std::int16_t>(c.year), static_cast<std::int16_t>(c.month), c.day, 0, 0, 0};
}

long double DecimalYear(const DateTime& d) { return d.year + (DayOf(d) - DayNumberFromDate(d.year, 1, 0)) / 365.0L; }

}  // namespace

std::vector<DateTime> AtlasEvenings(const DateTime& from, const DateTime& to) {
    const long double first = DayOf(from), last = DayOf(to);
    std::vector<long double> days;
    for (long double k = LunationNumber(DecimalYear(from)) - 2; k <= LunationNumber(DecimalYear(to)) + 2; k += 1) {
        const DateTime conjunction = DateOfDay(ComputePhaseTerms(k, false).phaseDayNumber);
        const long double day = DayOf(conjunction);
        if (day < first || day > last) continue;
        days.push_back(day);
        days.push_back(day + 1.0L);
    }
    std::sort(days.begin(), days.end());
    days.erase(std::unique(days.begin(), days.end()), days.end());
    std::vector<DateTime> evenings;
    for (long double d : days) evenings.push_back(DateOfDay(d));
    return evenings;
}

std::vector<AtlasJob> AtlasJobs(const std::vector<DateTime>& evenings, const std::vector<int>& criteria) {
    std::vector<AtlasJob> jobs;
    for (const DateTime& e : evenings)
        for (int c : criteria) jobs.push_back({e, c});
    return jobs;
}

std::vector<std::size_t> ShardJobs(std::size_t jobs, const AtlasShard& shard) {
    std::vector<std::size_t> mine;
    if (shard.count < 1 || shard.index < 1 || shard.index > shard.count) return mine;
    for (std::size_t j = static_cast<std::size_t>(shard.index - 1); j < jobs; j += static_cast<std::size_t>(shard.count))
        mine.push_back(j);
    return mine;
}

std::string AtlasFilePath(const AtlasJob& job, const std::string& criterionName, const std::string& format) {
    std::string number = std::to_string(job.criterion);
    if (number.size() < 2) number.insert(0, "0");
    return DateText(job.evening.year, job.evening.month, job.evening.day) + "/" + number + "-" +
           FileNameWord(criterionName) + "." + format;
}

std::string ChecksumRecordPath(const std::string& filePath) { return ".checksums/" + filePath + ".sha256"; }

std::string ChecksumRecord(const std::string& key, const std::string& sha256) { return key + "\n" + sha256 + "\n"; }

std::string ChecksumOfRecord(const std::string& record, const std::string& key) {
    const std::string head = key + "\n";
    if (record.compare(0, head.size(), head) != 0) return {};
    std::string sum = record.substr(head.size());
    if (sum.size() != 65 || sum.back() != '\n') return {};
    sum.pop_back();
    if (sum.find_first_not_of("0123456789abcdef") != std::string::npos) return {};
    return sum;
}

}  // namespace hilalix
