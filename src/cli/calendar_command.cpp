// `calendar`: the Hijri months of a year (or of a span of dates) by each
// rule side by side, the adopted calendar with the announced overrides, the
// observances, and on request the iCalendar file.
#include <ctime>

#include "cli/argument_parsers.hpp"
#include "cli/batch_run.hpp"
#include "cli/calendar_output.hpp"
#include "cli/progress_bar.hpp"
#include "crescent/criteria.hpp"
#include "crescent/criterion_names.hpp"
#include "hijri/month_overrides.hpp"
#include "hijri/tabular_calendar.hpp"
#include "time/calendar.hpp"

namespace hilalix {
namespace {

// A span of civil dates may cover this many Hijri years at most.
constexpr int kMaxMonths = 100 * 12;

MonthRule BasisOption(const Arg& a) {
    if (!a.given) return MonthRule::Predicted;
    if (const auto rule = MonthRuleOfKey(a.value)) return *rule;
    throw ArgumentError("--basis " + a.value + ": expected predicted, umm-al-qura, turkey-2016 or tabular");
}

long double DateDay(const DateTime& d) { return DayNumberFromDate(d.year, d.month, d.day); }

// The months of the table: a Hijri year, or those of the dates from..to.
void ChooseMonths(const BatchRun& run, RulesCalendarRequest& r) {
    const BatchOptions& o = run.o;
    if (o.yearAh.given) {
        if (o.from.given || o.to.given) throw ArgumentError("--year-ah " + o.yearAh.value + ": give either --year-ah or --from and --to");
        const int y = static_cast<int>(ParseWhole("--year-ah", o.yearAh.value, 1, kLastCalendarYearAh, "the Hijri year"));
        r.firstMonth = HijriMonthIndex(y, 1);
        r.lastMonth = HijriMonthIndex(y, 12);
        return;
    }
    const long double epoch = TabularMonthStart(1, 1) + 3.0L;  // the first month by every rule has begun
    long double from = 0, to = 0;
    if (o.from.given || o.to.given) {
        if (!o.from.given) throw ArgumentError("--to " + o.to.value + ": needs --from as well");
        if (!o.to.given) throw ArgumentError("--from " + o.from.value + ": needs --to as well");
        from = DateDay(ParseDate("--from", o.from.value));
        to = DateDay(ParseDate("--to", o.to.value));
        if (from < epoch) throw ArgumentError("--from " + o.from.value + ": before the first Hijri months");
        if (to < from) throw ArgumentError("--to " + o.to.value + ": before --from");
        r.from = from;
        r.to = to;
    } else {  // the Hijri year of today
        from = to = DateDay(DateOption(run, o.from, "--from"));
        const HijriDate h = TabularDateOf(from);
        r.firstMonth = HijriMonthIndex(h.year, 1);
        r.lastMonth = HijriMonthIndex(h.year, 12);
        return;
    }
    // A month by any rule begins within two days of the tabular one.
    const HijriDate a = TabularDateOf(from - 3.0L), b = TabularDateOf(to + 3.0L);
    r.firstMonth = HijriMonthIndex(a.year, a.month);
    r.lastMonth = HijriMonthIndex(b.year, b.month);
    if (r.lastMonth - r.firstMonth + 1 > kMaxMonths) throw ArgumentError("--to " + o.to.value + ": more than 100 Hijri years after --from");
    if (r.lastMonth >= HijriMonthIndex(kLastCalendarYearAh + 1, 1)) throw ArgumentError("--to " + o.to.value + ": after the last Hijri year the program computes (1522)");
}

std::vector<MonthOverride> Overrides(const BatchOptions& o) {
    std::vector<MonthOverride> all;
    if (o.overridesFile.given) {
        if (o.overridesFile.value.empty()) throw ArgumentError("--overrides: needs a file name");
        MonthOverridesRead read = ReadMonthOverridesFile(o.overridesFile.value);
        if (!read.error.empty()) throw ArgumentError("--overrides " + read.error);
        all = std::move(read.overrides);
    }
    for (const std::string& text : o.monthOverrides) {
        std::string why;
        std::optional<MonthOverride> one = ParseMonthOverride(text, why);
        if (!one) throw ArgumentError("--override " + text + ": " + why);
        one->source = "--override " + text;
        all.push_back(std::move(*one));
    }
    return all;
}

std::string UtcStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

}  // namespace

BatchDocument RunCalendarCommand(BatchRun& run) {
    Program& p = run.p;
    const BatchOptions& o = run.o;
    ApplyCriterionOption(run);
    ApplyPlaceOptions(run);
    p.hijri.turkeyAtPlace = o.turkeyAtPlace;

    RulesCalendarRequest request;
    request.basis = BasisOption(o.basis);
    if (o.adjust.given) {
        const std::string& v = o.adjust.value;
        const bool plus = !v.empty() && v[0] == '+' && v.size() > 1 && v[1] != '-';
        request.adjustDays = static_cast<int>(ParseWhole("--adjust", plus ? v.substr(1) : v, -3, 3, "the shift in days (-3 to 3)"));
    }
    ChooseMonths(run, request);
    request.overrides = Overrides(o);

    ProgressBar bar(run.progress, "calendar");
    const RulesCalendar cal = ComputeRulesCalendar(p, request, [&](int done, int all) { bar.Update(done, all); });
    if (!cal.error.empty()) throw ArgumentError(cal.error);

    RulesCalendarContext context;
    context.place = p.CurrentPlace;
    context.placeJson = PlaceJson(p);
    context.criterion = p.settings.criterion;
    const bool categories = ScaleHasCategories(VerdictScaleOf(p.settings.criterion));
    context.criterionName = CriterionName(p, p.settings.criterion) + (categories ? " [A or B]" : "");
    context.turkeyAtPlace = o.turkeyAtPlace;

    if (o.ics.given) run.files.push_back({"--ics", o.ics.value, RulesCalendarIcs(cal, context, UtcStamp()), {}});

    BatchDocument d;
    d.data = RulesCalendarJson(cal, context);
    d.table = "months";
    if (o.format.given && o.format.value == "csv") {  // one table: the month starts, then the observances
        d.data["rows"] = RulesCalendarRows(d.data);
        d.table = "rows";
    }
    return d;
}

}  // namespace hilalix
