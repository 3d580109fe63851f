// `moon`: everything the four pages of the Moon data summary show for a
// place and an instant; `visibility`: page 2's verdict for one criterion or
// for every criterion side by side.
#include "cli/argument_parsers.hpp"
#include "cli/batch_run.hpp"
#include "cli/summary_json.hpp"
#include "crescent/criteria.hpp"
#include "crescent/criterion_comparison.hpp"
#include "crescent/criterion_names.hpp"
#include "crescent/unified_calendar.hpp"
#include "lunar/close_up_page.hpp"
#include "time/local_time.hpp"

namespace hilalix {
namespace {

constexpr long double kDegreesPerRadian = 57.295779513082320876798154814105170332L;

// The physical ephemeris as the Moon close-up shows it for the same instant
// (the librations are the optical and physical ones added, as there).
Json LibrationJson(const Program& p) {
    Program copy = p;
    const MoonCloseUpPage page = RecomputeMoonCloseUp(copy);
    Json j;
    j["libration_lat_deg"] = Rounded(page.librationLatitude * kDegreesPerRadian);
    j["libration_lon_deg"] = Rounded(page.librationLongitude * kDegreesPerRadian);
    j["axis_position_angle_deg"] = Rounded(page.axisPositionAngle * kDegreesPerRadian);
    j["sun_selenographic_lat_deg"] = Rounded(page.sunLatitude);
    j["sun_selenographic_lon_deg"] = Rounded(page.sunLongitude);
    j["sun_colongitude_deg"] = Rounded(page.sunColongitude);
    return j;
}

// The comparisons a criterion made: value, relation and threshold, with the
// unit in the key as everywhere.
Json QuantitiesJson(const CriterionComparisonRow& row) {
    Json list = Json::array();
    for (const ComparedQuantity& q : row.quantities) {
        const char* unit = q.unit == "d" ? "deg" : q.unit == "m" ? "min" : q.unit == "h" ? "h" : q.unit == "'" ? "arcmin" : "";
        Json j;
        j["quantity"] = q.name;
        j["unit"] = unit;
        j["value"] = Rounded(q.value);
        j["relation"] = q.relation.empty() ? Json(nullptr) : Json(q.relation);
        j["threshold"] = q.relation.empty() ? Json(nullptr) : Json(Rounded(q.threshold));
        list.push_back(std::move(j));
    }
    return list;
}

// The calendar rules as their users apply them: Umm al-Qura at Makkah
// (whatever the place's sunset), the Istanbul 2016 rule for the whole Earth
// unless asked for the place; the place's own test stays beside it.
void ApplyCalendarRule(const Program& evening, const CriterionComparisonRow& row, bool turkeyAtPlace, Json& j) {
    if (row.id == kUmmAlQura) {
        j["judged_at"] = "Makkah";
        j["verdict"] = row.verdict;
        j["seen"] = row.seen;
        j["text"] = VerdictText(row.id, row.verdict);
        return;
    }
    if (row.id != kTurkey2016 || turkeyAtPlace) {
        j["judged_at"] = "the place";
        return;
    }
    const UnifiedCalendarResult whole = UnifiedCalendarMonthBegins(evening);
    j["at_place"] = {{"verdict", j["verdict"]}, {"seen", j["seen"]}, {"text", j["text"]}};
    j["judged_at"] = "whole Earth";
    j["verdict"] = whole.begins ? 1 : 0;
    j["seen"] = whole.begins;
    j["text"] = whole.begins ? "Month begins" : "Month does not begin";
    j["whole_earth"] = {
        {"clause", whole.beforeMidnightUt ? Json("before 0h UT") : whole.americasProvision ? Json("Americas after 0h UT") : Json(nullptr)},
        {"lat_deg", whole.begins ? Json(Rounded(whole.latitude)) : Json(nullptr)},
        {"lon_deg", whole.begins ? Json(Rounded(whole.longitude)) : Json(nullptr)}};
}

}  // namespace

void EnterInstant(BatchRun& run, const DateTime& instant) {
    Program& p = run.p;
    p.settings.timeMode = run.o.ut ? 1 : 0;
    p.time.CurrentDateTime = instant;
    ConvertEnteredTime(p);
}

BatchDocument RunMoonCommand(BatchRun& run) {
    ApplyPlaceOptions(run);
    ApplyCriterionOption(run);
    DateTime instant = run.env.now;
    if (run.o.at.given) instant = ParseInstant("--at", run.o.at.value);
    EnterInstant(run, instant);
    Json physical = LibrationJson(run.p);
    const SummaryPage page = RecomputeSummary(run.p);
    BatchDocument d;
    d.data["command"] = "moon";
    d.data["place"] = PlaceJson(run.p);
    d.data.update(SummaryJson(run.p, page));
    d.data["physical_ephemeris"] = std::move(physical);
    return d;
}

BatchDocument RunVisibilityCommand(BatchRun& run) {
    ApplyPlaceOptions(run);
    int which = run.p.settings.criterion;
    if (run.o.criterion.given) which = ParseCriterion("--criterion", run.o.criterion.value, true);
    DateTime date = DateOption(run, run.o.date, "--date");
    date.hour = 12;  // the evening's verdict does not depend on the hour
    EnterInstant(run, date);

    BatchDocument d;
    d.table = "criteria";
    d.data["command"] = "visibility";
    d.data["place"] = PlaceJson(run.p);
    d.data["date"] = DateText(date.year, date.month, date.day);
    // The evening set up as the summary sets it, then every criterion compared at once.
    Program evening = run.p;
    const SummaryPage first = RecomputeSummary(evening);
    const EveningComparison compared = CompareCriteria(evening);
    d.data["no_sunset"] = first.sunset.noSunset;
    d.data["age_at_sunset_h"] = first.sunset.noSunset ? Json(nullptr) : Json(Rounded(first.sunset.at.ageDays * 24.0L));
    Json rows = Json::array();
    for (const CriterionComparisonRow& row : compared.rows) {
        if (!row.hasTest || (which != kAllCriteria && row.id != which)) continue;
        // Each criterion on its own copy, exactly as the summary judges it on page 2.
        Program copy = run.p;
        copy.settings.criterion = row.id;
        const SummaryPage page = RecomputeSummary(copy);
        Json j = VerdictJson(copy, page.sunset);
        std::string shown;  // as the side-by-side screen writes the comparisons
        for (const ComparedQuantity& q : row.quantities) shown += (shown.empty() ? "" : "  ") + QuantityText(q);
        j["compared"] = shown;
        j["quantities"] = QuantitiesJson(row);
        j["note"] = row.note.empty() ? Json(nullptr) : Json(row.note);
        ApplyCalendarRule(evening, row, run.o.turkeyAtPlace, j);
        rows.push_back(std::move(j));
    }
    d.data["criteria"] = std::move(rows);
    return d;
}

}  // namespace hilalix
