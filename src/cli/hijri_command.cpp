// `hijri`: month starts by predicted visibility, the rows of the local
// calendar for the place (or with --zones those of the trizonal calendar),
// page after page for as many months as asked.
#include <cmath>

#include "cli/argument_parsers.hpp"
#include "crescent/criterion_names.hpp"
#include "cli/batch_run.hpp"
#include "cli/progress_bar.hpp"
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

}  // namespace

BatchDocument RunHijriCommand(BatchRun& run) {
    Program& p = run.p;
    ApplyCriterionOption(run);
    if (!run.o.zones) ApplyPlaceOptions(run);
    const DateTime from = DateOption(run, run.o.from, "--from");
    const int months = run.o.months.given
                           ? static_cast<int>(ParseWhole("--months", run.o.months.value, 1, 2400, "the number of months"))
                           : kCalendarMonthsPerPage;

    BatchDocument d;
    d.table = "months";
    d.data["command"] = "hijri";
    d.data["calendar"] = run.o.zones ? "trizonal" : "local";
    if (!run.o.zones) d.data["place"] = PlaceJson(p);
    d.data["criterion_id"] = p.settings.criterion;
    d.data["criterion"] = CriterionName(p, p.settings.criterion) + (p.settings.criterion == kYallop ? " [A or B]" : "");
    d.data["criterion_note"] = std::string(CriterionYallopNote(p.settings.criterion));
    d.data["from"] = DateText(from.year, from.month, from.day);
    if (run.o.zones) {
        Json zones = Json::array();
        for (const HijriZone& z : kHijriZones)
            zones.push_back({{"zone", z.heading}, {"name", z.mapLabel}, {"lat_deg", Rounded(z.latitude)},
                             {"lon_deg", Rounded(z.longitude)}, {"zone_hours", Rounded(z.zone / 15.0L)}});
        d.data["zones"] = std::move(zones);
    }

    ProgressBar bar(run.progress, "hijri");
    Json rows = Json::array();
    // Each page starts where the screen's [M]ore key would take it.
    long double start = DayNumberFromDate(from.year, from.month, from.day);
    DateTime startDate = from;
    while (static_cast<int>(rows.size()) < months) {
        if (run.o.zones) {
            const TrizonalCalendarPage page = ComputeTrizonalCalendarPage(p, startDate);
            for (const TrizonalCalendarRow& r : page.rows) {
                if (static_cast<int>(rows.size()) == months) break;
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
                if (static_cast<int>(rows.size()) == months) break;
                Json row = MonthRow(r.monthName, r.year);
                row.update(StartJson(r.start));
                row["hijri_day_number"] = static_cast<long long>(std::nearbyint(r.hijriDayNumber));
                row["islamic_lunation"] = static_cast<long long>(std::nearbyint(r.islamicLunation));
                rows.push_back(std::move(row));
            }
            start = page.nextStart;
        }
        bar.Update(static_cast<long long>(rows.size()), months);
    }
    d.data["months"] = std::move(rows);
    return d;
}

}  // namespace hilalix
