// `hijri`: month starts by predicted visibility, the rows of the local
// calendar for the place (or with --zones those of the trizonal calendar),
// page after page for as many months as asked.
#include <cmath>

#include "cli/argument_parsers.hpp"
#include "crescent/criterion_names.hpp"
#include "cli/batch_run.hpp"
#include "cli/calendar_records.hpp"
#include "cli/progress_bar.hpp"
#include "cli/record_tasks.hpp"
#include "crescent/criteria.hpp"
#include "hijri/hijri_calendar.hpp"
#include "hijri/hijri_month.hpp"
#include "time/calendar.hpp"

namespace hilalix {
namespace {

// The month a row stands for, named as the tables name it.
Json MonthRow(const std::string& name, std::int32_t year) {
    return {{"month", name}, {"year_ah", year}, {"label", "1 " + name + " " + std::to_string(year) + " AH"}};
}

// How one place's month began.
Json StartJson(const CalendarMonthStart& s) {
    Json j;
    j["first_evening"] = DayNumberTexts(s.firstEvening).date;
    j["first_day"] = DayNumberTexts(s.FirstDayEnds()).date;
    j["seen"] = s.lastVerdict != 0;
    j["last_verdict"] = s.lastVerdict;
    return j;
}

long double FirstDay(const DateTime& d) { return DayNumberFromDate(d.year, d.month, d.day); }

}  // namespace

std::vector<Json> HijriRows(Program& p, bool zones, const DateTime& from, int months, long double last,
                            const std::function<void(int)>& pageDone) {
    std::vector<Json> rows;
    const Json place = zones ? Json(nullptr) : PlaceJson(p);
    auto wanted = [&](long double firstDay) { return last == 0 ? static_cast<int>(rows.size()) < months : rows.empty() || firstDay <= last + 1.0L; };
    long double start = DayNumberFromDate(from.year, from.month, from.day);
    DateTime startDate = from;
    for (bool more = true; more;) {
        std::size_t before = rows.size();
        if (zones) {
            const TrizonalCalendarPage page = ComputeTrizonalCalendarPage(p, startDate);
            for (const TrizonalCalendarRow& r : page.rows) {
                if (!(more = wanted(r.starts[0].FirstDayEnds()))) break;
                Json row = MonthRow(r.monthName, r.year);
                row["zone_a"] = StartJson(r.starts[0]);
                row["zone_b"] = StartJson(r.starts[1]);
                row["zone_c"] = StartJson(r.starts[2]);
                rows.push_back(std::move(row));
            }
            startDate = page.nextStartDate;
        } else {
            const LocalCalendarPage page = ComputeLocalCalendarPage(p, start);
            for (const LocalCalendarRow& r : page.rows) {
                if (!(more = wanted(r.start.FirstDayEnds()))) break;
                Json row;
                row["place"] = place;
                row.update(MonthRow(r.monthName, r.year));
                row.update(StartJson(r.start));
                row["hijri_day_number"] = static_cast<long long>(std::nearbyint(r.hijriDayNumber));
                row["islamic_lunation"] = static_cast<long long>(std::nearbyint(r.islamicLunation));
                rows.push_back(std::move(row));
            }
            start = page.nextStart;
        }
        if (rows.size() == before) break;  // a page without months: nothing further to find
        if (pageDone) pageDone(static_cast<int>(rows.size()));
    }
    return rows;
}


BatchDocument RunHijriCommand(BatchRun& run) {
    Program& p = run.p;
    ApplyCriterionOption(run);
    p.hijri.turkeyAtPlace = run.o.turkeyAtPlace;
    const bool zones = run.o.zones;
    const std::vector<Place> places = zones ? std::vector<Place>{p.CurrentPlace} : PlaceListOptions(run);
    const DateTime from = DateOption(run, run.o.from, "--from");
    if (run.o.to.given && run.o.months.given) throw ArgumentError("--to " + run.o.to.value + ": give either it or --months");
    long double last = 0;
    if (run.o.to.given) {
        const DateTime to = ParseDate("--to", run.o.to.value);
        last = DayNumberFromDate(to.year, to.month, to.day);
        if (last < DayNumberFromDate(from.year, from.month, from.day))
            throw ArgumentError("--to " + run.o.to.value + ": must not be before --from");
        if (last - DayNumberFromDate(from.year, from.month, from.day) > 2400 * 30)
            throw ArgumentError("--to " + run.o.to.value + ": at most 2400 months after --from");
    }
    const int months = run.o.months.given
                           ? static_cast<int>(ParseWhole("--months", run.o.months.value, 1, 2400, "the number of months"))
                           : kCalendarMonthsPerPage;

    BatchDocument d;
    d.data["command"] = "hijri";
    d.data["calendar"] = zones ? "trizonal" : "local";
    d.data["criterion_id"] = p.settings.criterion;
    const bool yallop = CriterionIdOf(p.settings.criterion) == CriterionId::Yallop;
    d.data["criterion"] = CriterionName(p, p.settings.criterion) + (yallop ? " [A or B]" : "");
    d.data["criterion_note"] = std::string(CriterionNoteText(p.settings.criterion));
    const CriterionInfo* criterion = FindCriterion(p.settings.criterion);
    if (criterion && criterion->traits.wholeEarthRule)
        d.data["turkey_2016"] = run.o.turkeyAtPlace ? "at the place" : "whole Earth";
    d.data["from"] = DateText(from.year, from.month, from.day);
    d.data["to"] = run.o.to.given ? Json(run.o.to.value) : Json(nullptr);
    d.data["places"] = zones ? 0 : places.size();
    if (zones) {
        Json list = Json::array();
        for (const HijriZone& z : kHijriZones)
            list.push_back({{"zone", z.heading}, {"name", z.mapLabel}, {"lat_deg", Rounded(z.latitude)},
                            {"lon_deg", Rounded(z.longitude)}, {"zone_hours", Rounded(z.zone / 15.0L)}});
        d.data["zones"] = std::move(list);
    }
    const Program base = p;
    const int threads = p.run.threads;
    std::ostream* progress = run.progress;
    d.records = [base, places, zones, from, months, last, threads, progress](RecordSink& sink) {
        if (places.size() == 1) {
            // One place: the bar follows its months, page after page.
            ProgressBar bar(progress, "hijri");
            const long long expected = last == 0 ? months : static_cast<long long>((last - FirstDay(from)) / 29.53L) + 1;
            Program q = base;
            if (!zones) q.CurrentPlace = places.front();
            const std::vector<Json> rows = HijriRows(q, zones, from, months, last, [&](int n) { bar.Update(n, expected); });
            bar.Update(expected, expected);
            bar.Finish();
            for (const Json& r : rows) sink.Write(r);
            return;
        }
        WriteRecordsInOrder(sink, static_cast<long long>(places.size()), threads, progress, "hijri", [&](long long i) {
            Program q = base;
            if (!zones) q.CurrentPlace = places[static_cast<std::size_t>(i)];
            return HijriRows(q, zones, from, months, last);
        });
    };
    return d;
}

}  // namespace hilalix
