// `moon`: everything the four pages of the Moon data summary show for a
// place and an instant; `visibility`: page 2's verdict for one criterion or
// for every criterion side by side.
#include "cli/argument_parsers.hpp"
#include "cli/batch_run.hpp"
#include "cli/summary_json.hpp"
#include "crescent/criteria.hpp"
#include "crescent/criterion_comparison.hpp"
#include "crescent/morning_crescent.hpp"
#include "cli/iso_time.hpp"
#include "state/program.hpp"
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

// The morning's events and every criterion with a morning form.
void MorningJson(const Program& p, int which, Json& out) {
    const MorningCrescent m = CompareMorningCriteria(p);
    const PlaceClock clock = PlaceClockOf(p);
    const long double d0 = p.time.MidnightDayNumber;
    auto instant = [&](bool known, long double ut) -> Json {
        if (!known) return Json(nullptr);
        Json j;
        j["ut"] = IsoUt(d0 + ut / 24.0L);
        j["local"] = clock.Local(d0 + ut / 24.0L);
        return j;
    };
    out["no_sunrise"] = m.noSunrise;
    out["sunrise"] = instant(!m.noSunrise, m.sunriseUt);
    out["moonrise"] = instant(m.moonrise, m.moonriseUt);
    out["best_time"] = instant(m.moonrise, m.bestTimeUt);
    out["lag_min"] = m.moonrise ? Json(Rounded(m.lagMinutes)) : Json(nullptr);
    Json rows = Json::array();
    for (const CriterionComparisonRow& row : m.rows) {
        if (!row.hasTest || (which != kAllCriteria && row.id != which)) continue;
        Json j;
        j["criterion_id"] = row.id;
        j["criterion"] = row.name;
        j["verdict"] = row.verdict;
        j["seen"] = row.seen;
        j["text"] = row.verdictText;
        std::string shown;
        for (const ComparedQuantity& q : row.quantities) shown += (shown.empty() ? "" : "  ") + QuantityText(q);
        j["compared"] = shown;
        j["quantities"] = QuantitiesJson(row);
        j["note"] = row.note.empty() ? Json(nullptr) : Json(row.note);
        rows.push_back(std::move(j));
    }
    if (which != kAllCriteria && rows.empty()) {
        Json j;
        j["criterion_id"] = which;
        j["note"] = "no morning form";
        rows.push_back(std::move(j));
    }
    out["criteria"] = std::move(rows);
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
    if (run.o.morning) {
        // The date is the morning's; set up as the summary sets a date.
        Program morning = run.p;
        RecomputeSummary(morning);
        d.data["morning"] = true;
        MorningJson(morning, which, d.data);
        return d;
    }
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
        rows.push_back(std::move(j));
    }
    d.data["criteria"] = std::move(rows);
    return d;
}

}  // namespace hilalix
