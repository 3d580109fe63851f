#include "cli/visibility_record.hpp"
#include "crescent/criterion_names.hpp"

#include "cli/batch_run.hpp"
#include "crescent/unified_calendar.hpp"
#include "crescent/morning_crescent.hpp"
#include "state/program.hpp"

namespace hilalix {
namespace {

constexpr long double kDegreesPerRadian = 57.295779513082320876798154814105170332L;
constexpr int kMostQuantities = 3;

Json Optional(bool has, long double v) { return has ? Json(Rounded(v)) : Json(nullptr); }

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

// An instant (hours UT from 0 h of the date) in UT and on the place's clocks; null where unknown.
Json UtAt(const EveningClock& at, bool has, long double hours) {
    return has ? Json(IsoUt(at.midnight + hours / 24.0L)) : Json(nullptr);
}
Json LocalAt(const EveningClock& at, bool has, long double hours) {
    return has ? Json(at.clock.Local(at.midnight + hours / 24.0L)) : Json(nullptr);
}

// What the side-by-side screen shows of a row: its comparisons and why it stopped early.
void AddComparisons(Json& j, const CriterionComparisonRow& row) {
    std::string shown;
    for (const ComparedQuantity& q : row.quantities) shown += (shown.empty() ? "" : "  ") + QuantityText(q);
    j["compared"] = shown;
    j["quantities"] = QuantitiesJson(row);
    j["note"] = row.note.empty() ? Json(nullptr) : Json(row.note);
}

// The calendar rules as their users apply them: Umm al-Qura at Makkah
// (whatever the place's sunset), the Istanbul 2016 rule for the whole Earth
// unless p.hijri.turkeyAtPlace; the place's own test stays beside it.
void ApplyCalendarRule(const Program& evening, const CriterionComparisonRow& row, Json& j) {
    const CriterionInfo* criterion = FindCriterion(row.id);
    if (criterion && criterion->traits.judgedAtMakkah) {
        j["judged_at"] = "Makkah";
        return;
    }
    if (!(criterion && criterion->traits.wholeEarthRule) || evening.hijri.turkeyAtPlace) {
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
        {"clause", whole.beforeMidnightUt    ? Json("before 0h UT")
                   : whole.americasProvision ? Json("Americas after 0h UT")
                                             : Json(nullptr)},
        {"lat_deg", whole.begins ? Json(Rounded(whole.latitude)) : Json(nullptr)},
        {"lon_deg", whole.begins ? Json(Rounded(whole.longitude)) : Json(nullptr)}};
}

}  // namespace

VerdictFacts FactsOfRow(const CriterionComparisonRow& row) {
    VerdictFacts f;
    f.criterionId = CriterionNumber(row.id);
    f.criterion = row.name;
    f.noSunset = row.note == "no sunset";
    f.verdict = row.verdict;
    f.words = row.sunset;
    f.sunsetKind = SunsetKindForCriterion(row.id);
    f.sunsetUt = row.sunsetUt;
    f.inputs = row.inputs;
    f.tested = row.tested;
    f.ageDays = row.ageDays;
    f.moonSets = row.moonSets;
    f.lagMinutes = row.lagMinutes;
    f.bestTimeUt = row.bestTimeUt;
    return f;
}

Json VerdictJson(const VerdictFacts& f, const EveningClock& at) {
    const bool sunset = !f.noSunset;
    const bool sets = sunset && f.moonSets;
    const CriterionQuantities& q = f.tested;
    const CriterionInputs& in = f.inputs;
    auto ut = [&](bool has, long double hours) { return UtAt(at, has, hours); };
    auto local = [&](bool has, long double hours) { return LocalAt(at, has, hours); };
    auto value = [&](long double v) { return sunset ? Json(Rounded(v)) : Json(nullptr); };
    Json j;
    j["criterion_id"] = f.criterionId;
    j["criterion"] = f.criterion;
    j["criterion_note"] = std::string(CriterionNoteText(static_cast<std::uint8_t>(f.criterionId)));
    j["verdict"] = sunset ? VerdictNumber(f.verdict) : 0;
    j["seen"] = sunset && VerdictSeen(f.verdict);
    j["text"] = sunset ? SunsetVerdictWords(f.words) : std::string("No sunset today!");
    const bool model = sunset && q.hasSchaefer;  // Schaefer's model: its margin is no q
    j["q"] = sunset && f.words.showQ && !model ? Json(Rounded(f.words.q, 3)) : Json(nullptr);
    j["sunset_kind"] = SunsetKindName(f.sunsetKind);
    j["sunset_ut"] = ut(sunset, f.sunsetUt);
    j["sunset_local"] = local(sunset, f.sunsetUt);
    j["moonset_ut"] = ut(sets, f.sunsetUt + f.lagMinutes / 60.0L);
    j["moonset_local"] = local(sets, f.sunsetUt + f.lagMinutes / 60.0L);
    j["lag_min"] = Optional(sets, f.lagMinutes);
    j["best_time_ut"] = ut(sets, f.bestTimeUt);
    j["best_time_local"] = local(sets, f.bestTimeUt);
    j["age_h"] = Optional(sunset, f.ageDays * 24.0L);
    j["age_days"] = Optional(sunset, f.ageDays);
    j["moon_alt_deg"] = value(in.moonAltitude);
    j["moon_az_deg"] = value(in.moonAzimuth);
    j["sun_alt_deg"] = value(in.sunAltitude);
    j["sun_az_deg"] = value(in.sunAzimuth);
    j["arcl_deg"] = value(in.elongation * kDegreesPerRadian);
    j["daz_deg"] = value(in.relativeAzimuth);
    j["moon_distance_km"] = value(in.moonDistance);
    j["lower_limb_alt_deg"] = Optional(sunset && q.hasLowerLimb, q.lowerLimbAltitude);
    j["width_arcmin"] = Optional(sunset && q.hasWidth, q.widthArcmin);
    const bool yallop = sunset && q.hasYallopInstant;
    j["yallop_time_ut"] = ut(yallop, q.yallopInstantUt);
    j["yallop_time_local"] = local(yallop, q.yallopInstantUt);
    j["yallop_moon_alt_deg"] = Optional(yallop, q.yallopMoonAltitude);
    j["yallop_sun_alt_deg"] = Optional(yallop, q.yallopSunAltitude);
    j["yallop_arcl_deg"] = Optional(yallop, q.yallopElongation);
    j["yallop_arcv_deg"] = Optional(yallop, q.yallopRelativeAltitude);
    // Schaefer's model: its best time, its margins and the sky and extinction there.
    j["schaefer_best_time_ut"] = ut(model, q.schaefer.bestTimeUt);
    j["schaefer_best_time_local"] = local(model, q.schaefer.bestTimeUt);
    j["schaefer_dm"] = Optional(model, q.schaefer.eyeMargin);
    j["schaefer_dm_aid"] = Optional(model, q.schaefer.aidMargin);
    j["schaefer_sky_nl"] = Optional(model, q.schaefer.skyBrightness);
    j["schaefer_extinction_mag"] = Optional(model, q.schaefer.extinction);
    return j;
}

std::vector<Json> VisibilityRecords(const Program& p, int which) {
    Program evening = p;
    SetUpEvening(evening);
    const EveningComparison compared = CompareCriteria(evening);
    const EveningClock at{PlaceClockOf(evening), evening.time.MidnightDayNumber};
    const DateTime& date = evening.time.CurrentDateTime;
    const Json place = PlaceJson(evening);
    std::vector<Json> records;
    for (const CriterionComparisonRow& row : compared.rows) {
        if (!row.hasTest || (which >= 0 && CriterionNumber(row.id) != which)) continue;
        Json j;
        j["date"] = DateText(date.year, date.month, date.day);
        j["place"] = place;
        j.update(VerdictJson(FactsOfRow(row), at));
        ApplyCalendarRule(evening, row, j);
        AddComparisons(j, row);
        records.push_back(std::move(j));
    }
    return records;
}

std::vector<Json> MorningRecords(const Program& p, int which) {
    Program morning = p;
    SetUpEvening(morning);  // the date set up as the summary sets it
    const MorningCrescent m = CompareMorningCriteria(morning);
    const EveningClock at{PlaceClockOf(morning), morning.time.MidnightDayNumber};
    auto ut = [&](bool has, long double hours) { return UtAt(at, has, hours); };
    auto local = [&](bool has, long double hours) { return LocalAt(at, has, hours); };
    const DateTime& date = morning.time.CurrentDateTime;
    const Json place = PlaceJson(morning);
    std::vector<Json> records;
    for (const CriterionComparisonRow& row : m.rows) {
        if (which >= 0 && CriterionNumber(row.id) != which) continue;
        if (which < 0 && !row.hasTest) continue;
        Json j;
        j["date"] = DateText(date.year, date.month, date.day);
        j["place"] = place;
        j["morning"] = true;
        j["criterion_id"] = row.id;
        j["criterion"] = row.name;
        j["verdict"] = row.verdict;
        j["seen"] = row.seen;
        j["text"] = row.verdictText;
        j["sunrise_ut"] = ut(!m.noSunrise, m.sunriseUt);
        j["sunrise_local"] = local(!m.noSunrise, m.sunriseUt);
        j["moonrise_ut"] = ut(m.moonrise, m.moonriseUt);
        j["moonrise_local"] = local(m.moonrise, m.moonriseUt);
        j["lag_min"] = Optional(m.moonrise, m.lagMinutes);
        j["best_time_ut"] = ut(m.moonrise, m.bestTimeUt);
        j["best_time_local"] = local(m.moonrise, m.bestTimeUt);
        AddComparisons(j, row);
        records.push_back(std::move(j));
    }
    return records;
}

std::vector<ArrayColumns> VisibilityArrays() {
    return {{"quantities", kMostQuantities, {"quantity", "unit", "value", "relation", "threshold"}}};
}

}  // namespace hilalix
