#include "cli/summary_json.hpp"
#include "crescent/criterion_names.hpp"

#include <cctype>
#include <cmath>

#include "cli/batch_run.hpp"
#include "crescent/criteria.hpp"
#include "ephemeris/phases.hpp"
#include "state/program.hpp"

namespace hilalix {
namespace {

constexpr long double kDegreesPerRadian = 57.295779513082320876798154814105170332L;

const char* EventStatus(EventText e) {
    switch (e) {
        case EventText::NextDay: return "next_day";
        case EventText::NeverRises: return "never_rises";
        case EventText::NeverSets: return "never_sets";
        case EventText::Time: break;
    }
    return "time";
}

Json MoonEventJson(EventText e, long double shown, long double azimuth) {
    Json j;
    j["status"] = EventStatus(e);
    j["time"] = e == EventText::Time ? Json(ClockText(shown)) : Json(nullptr);
    const bool hasAzimuth = e == EventText::Time || e == EventText::NextDay;
    j["az_deg"] = hasAzimuth ? Json(Rounded(azimuth)) : Json(nullptr);
    return j;
}

Json IntervalJson(SummaryFrame::Interval kind, long double hours) {
    if (kind == SummaryFrame::Interval::Value) return ClockText(hours);
    if (kind == SummaryFrame::Interval::Unknown) return "unknown";
    return nullptr;
}

Json EventInstantJson(long double jde) {
    const DayNumberText t = DayNumberTexts(jde - kJulianDayOfDayNumberZero);
    return {{"jde", Rounded(jde)}, {"date_td", t.date}, {"time_td", t.time}};
}

const char* VerdictTextKey(SunsetBand::Text t) {
    switch (t) {
        case SunsetBand::Text::MoonNotNew: return "Moon not new";
        case SunsetBand::Text::NotApplicable: return "Not applicable";
        case SunsetBand::Text::NotVisible: return "Not visible";
        case SunsetBand::Text::Verdict: break;
    }
    return "";
}

Json Optional(bool has, long double v) { return has ? Json(Rounded(v)) : Json(nullptr); }

}  // namespace

Json FiguresJson(const SituationFigures& f) {
    Json j;
    j["moon_alt_deg"] = Rounded(f.moonAltitude);
    j["moon_az_deg"] = Rounded(f.moonAzimuth);
    j["moon_dec_deg"] = Rounded(f.moonDeclination);
    j["moon_ra_h"] = Rounded(f.moonRightAscension);
    j["sun_alt_deg"] = Rounded(f.sunAltitude);
    j["sun_az_deg"] = Rounded(f.sunAzimuth);
    j["sun_dec_deg"] = Rounded(f.sunDeclination);
    j["sun_ra_h"] = Rounded(f.sunRightAscension);
    j["rel_alt_deg"] = Rounded(f.moonAltitude - f.sunAltitude);
    j["rel_az_deg"] = Rounded(f.moonAzimuth - f.sunAzimuth);
    j["elongation_deg"] = Rounded(f.elongation);
    j["age_h"] = Rounded(f.ageDays * 24.0L);
    j["age_days"] = Rounded(f.ageDays);
    j["illuminated_fraction"] = Rounded(f.phase);
    j["magnitude"] = Rounded(f.magnitude);
    j["width_arcmin"] = Rounded(f.width);
    j["semi_diameter_deg"] = Rounded(f.semiDiameter);
    j["distance_km"] = Rounded(f.distanceKm);
    return j;
}

Json VerdictJson(const Program& p, const SunsetBand& band) {
    const CriterionQuantities& q = band.compared;
    const CriterionInputs& in = band.inputs;
    const int criterion = p.settings.criterion;
    Json j;
    j["criterion_id"] = criterion;
    j["criterion"] = band.criterionLabel;
    j["criterion_note"] = std::string(CriterionYallopNote(static_cast<std::uint8_t>(criterion)));
    if (band.noSunset) {
        j["verdict"] = 0;
        j["seen"] = false;
        j["text"] = "No sunset today!";
        return j;
    }
    j["verdict"] = band.verdict;
    j["seen"] = VerdictSeen(band.verdict);
    j["text"] = band.text == SunsetBand::Text::Verdict ? band.verdictText : std::string(VerdictTextKey(band.text));
    j["q"] = band.showQ ? Json(Rounded(band.q, 3)) : Json(nullptr);
    j["sunset_kind"] = SunsetKindName(SunsetKindForCriterion(static_cast<CriterionId>(criterion)));
    j["sunset_ut"] = ClockText(q.sunsetUt);
    j["sunset_local"] = ClockText(q.sunsetLocal);
    j["moon_alt_deg"] = Rounded(in.moonAltitude);
    j["moon_az_deg"] = Rounded(in.moonAzimuth);
    j["sun_alt_deg"] = Rounded(in.sunAltitude);
    j["sun_az_deg"] = Rounded(in.sunAzimuth);
    j["arcl_deg"] = Rounded(in.elongation * kDegreesPerRadian);
    j["daz_deg"] = Rounded(in.relativeAzimuth);
    j["moon_distance_km"] = Rounded(in.moonDistance);
    j["age_days"] = Optional(q.hasAge, q.ageDays);
    j["lag_min"] = Optional(q.hasLag, q.lagMinutes);
    j["lower_limb_alt_deg"] = Optional(q.hasLowerLimb, q.lowerLimbAltitude);
    j["width_arcmin"] = Optional(q.hasWidth, q.widthArcmin);
    j["yallop_time_ut"] = q.hasYallopInstant ? Json(ClockText(q.yallopInstantUt)) : Json(nullptr);
    j["yallop_moon_alt_deg"] = Optional(q.hasYallopInstant, q.yallopMoonAltitude);
    j["yallop_sun_alt_deg"] = Optional(q.hasYallopInstant, q.yallopSunAltitude);
    j["yallop_arcl_deg"] = Optional(q.hasYallopInstant, q.yallopElongation);
    j["yallop_arcv_deg"] = Optional(q.hasYallopInstant, q.yallopRelativeAltitude);
    return j;
}

Json SummaryJson(const Program& p, const SummaryPage& page) {
    const SummaryFrame& f = page.frame;
    Json j;
    Json instant;
    instant["date"] = DateText(f.year, f.month, f.day);
    instant["weekday"] = f.weekday;
    instant["time"] = ClockText(f.displayHours);
    instant["clock"] = f.universalMode ? "UT" : "LT";
    instant["summer_time"] = f.summerTime;
    instant["jd_0h"] = Rounded(f.julianDay, 1);
    instant["jd_ut"] = Rounded(p.time.MidnightDayNumber + p.time.UniversalHours / 24.0L + kJulianDayOfDayNumberZero);
    instant["delta_t_s"] = Rounded(f.deltaTHours * 3600.0L, 3);
    std::string note;  // " approx" or " guess!" as letters only
    for (const char* c = f.deltaTMark; *c; ++c)
        if (std::isalpha(static_cast<unsigned char>(*c))) note += *c;
    instant["delta_t_note"] = note.empty() ? Json(nullptr) : Json(note);
    j["instant"] = std::move(instant);

    j["options"] = {{"topocentric", f.topocentric},
                    {"refraction", f.refraction},
                    {"sunset_kind", f.apparentSunset ? "apparent" : "geometric"},
                    {"criterion_id", p.settings.criterion},
                    {"criterion", page.hijri.criterionName}};

    Json magnetic;
    magnetic["status"] = f.magnetic == SummaryFrame::Magnetic::Value         ? "value"
                         : f.magnetic == SummaryFrame::Magnetic::FileMissing ? "file_missing"
                                                                             : "not_valid";
    magnetic["declination_deg"] = f.magnetic == SummaryFrame::Magnetic::Value ? Json(Rounded(f.magneticDeclination)) : Json(nullptr);
    magnetic["approx"] = f.magneticApprox;
    j["magnetic"] = std::move(magnetic);

    Json sun;
    sun["status"] = f.sun == EventText::Time ? "rises_and_sets" : EventStatus(f.sun);
    sun["rise"] = f.sun == EventText::Time ? Json(ClockText(f.sunriseShown)) : Json(nullptr);
    sun["set"] = f.sun == EventText::Time ? Json(ClockText(f.sunsetShown)) : Json(nullptr);
    j["sun"] = std::move(sun);
    j["moonrise"] = MoonEventJson(f.moonrise, f.moonriseShown, f.riseAzimuth);
    j["moonset"] = MoonEventJson(f.moonset, f.moonsetShown, f.setAzimuth);
    j["sunrise_to_moonrise"] = IntervalJson(f.sunriseMoonrise, f.sunriseToMoonrise);
    j["sunset_to_moonset"] = IntervalJson(f.sunsetMoonset, f.moonsetLag);
    j["sunset_to_moonset_min"] =
        f.sunsetMoonset == SummaryFrame::Interval::Value ? Json(Rounded(f.moonsetLag * 60.0L)) : Json(nullptr);

    j["at_time"] = FiguresJson(page.atTime);

    Json sunset;
    sunset["no_sunset"] = page.sunset.noSunset;
    if (!page.sunset.noSunset) sunset.update(FiguresJson(page.sunset.at));
    sunset["visibility"] = VerdictJson(p, page.sunset);
    j["at_sunset"] = std::move(sunset);

    const Minus5Band& m5 = page.minus5;
    Json minus5;
    minus5["reached"] = !m5.unreachable;
    if (!m5.unreachable) {
        minus5["time"] = ClockText(m5.timeShown);
        minus5["best_time"] = m5.showBestTime ? Json(ClockText(m5.bestTime)) : Json(nullptr);
        minus5.update(FiguresJson(m5.at));
    }
    j["at_sun_minus_5"] = std::move(minus5);

    j["phases"] = {{"new_moon", EventInstantJson(f.newMoonJde)},
                   {"full_moon", EventInstantJson(f.fullMoonJde)},
                   {"perigee", EventInstantJson(f.perigeeJde)},
                   {"apogee", EventInstantJson(f.apogeeJde)}};

    const HijriPage& h = page.hijri;
    Json hijri;
    hijri["day"] = h.dayOfMonth;
    hijri["month"] = h.monthName;
    hijri["year_ah"] = h.year;
    hijri["starts_at_sunset_on"] = DayNumberTexts(h.dayNumber).date;
    hijri["ends_at_sunset_on"] = DayNumberTexts(h.dayNumber + 1.0L).date;
    hijri["hijri_day_number"] = static_cast<long long>(std::nearbyint(h.hijriDayNumber));
    hijri["islamic_lunation"] = static_cast<long long>(std::nearbyint(h.islamicLunation));
    hijri["astronomical_lunation"] = static_cast<long long>(std::nearbyint(h.astronomicalLunation));
    hijri["seen"] = h.seen;
    hijri["first_seen"] = h.seen ? Json(DayNumberTexts(h.firstEvening).date) : Json(nullptr);
    hijri["criterion"] = h.criterionName + (h.yallop ? " [A or B]" : "");
    j["hijri"] = std::move(hijri);
    return j;
}

}  // namespace hilalix
