#include "cli/summary_json.hpp"

#include <cctype>
#include <cmath>

#include "cli/batch_run.hpp"
#include "cli/iso_time.hpp"
#include "cli/visibility_record.hpp"
#include "crescent/criteria.hpp"
#include "ephemeris/phases.hpp"
#include "state/program.hpp"
#include "time/calendar.hpp"
#include "time/delta_t.hpp"
#include "time/place_zone.hpp"

namespace hilalix {
namespace {

const char* EventStatus(EventText e) {
    switch (e) {
        case EventText::NextDay: return "next_day";
        case EventText::NeverRises: return "never_rises";
        case EventText::NeverSets: return "never_sets";
        case EventText::Time: break;
    }
    return "time";
}

// Hours UT from 0 h of the date as ISO 8601 instants: "ut" and "local".
struct Instants {
    PlaceClock clock;
    long double midnight;
    Json Ut(bool has, long double hours) const { return has ? Json(IsoUt(midnight + hours / 24.0L)) : Json(nullptr); }
    Json Local(bool has, long double hours) const {
        return has ? Json(clock.Local(midnight + hours / 24.0L)) : Json(nullptr);
    }
};

Json MoonEventJson(EventText e, long double ut, long double azimuth, const Instants& at) {
    Json j;
    j["status"] = EventStatus(e);
    j["ut"] = at.Ut(e == EventText::Time, ut);
    j["local"] = at.Local(e == EventText::Time, ut);
    const bool hasAzimuth = e == EventText::Time || e == EventText::NextDay;
    j["az_deg"] = hasAzimuth ? Json(Rounded(azimuth)) : Json(nullptr);
    return j;
}

Json MinutesJson(SummaryFrame::Interval kind, long double hours) {
    return kind == SummaryFrame::Interval::Value ? Json(Rounded(hours * 60.0L)) : Json(nullptr);
}

const char* IntervalStatus(SummaryFrame::Interval kind) {
    return kind == SummaryFrame::Interval::Value ? "value" : kind == SummaryFrame::Interval::Unknown ? "next_day" : "none";
}

Json EventInstantJson(long double jde) {
    const long double td = jde - kJulianDayOfDayNumberZero;
    return {{"jde", Rounded(jde)}, {"tt", IsoTt(td)}, {"ut", IsoUtOfDynamical(td)}};
}

// Page 2's verdict as the same facts the visibility records are made of.
VerdictFacts FactsOfBand(const Program& p, const SummaryFrame& frame, const SunsetBand& band) {
    VerdictFacts f;
    f.criterionId = p.settings.criterion;
    f.criterion = band.criterionLabel.empty() ? CriterionName(p, p.settings.criterion) : band.criterionLabel;
    f.noSunset = band.noSunset;
    f.verdict = band.verdict;
    f.words.text = band.text;
    f.words.verdictText = band.verdictText;
    f.words.showQ = band.showQ;
    f.words.q = band.q;
    f.sunsetKind = SunsetKindForCriterion(static_cast<CriterionId>(p.settings.criterion));
    f.sunsetUt = band.compared.sunsetUt;
    f.inputs = band.inputs;
    f.tested = band.compared;
    f.ageDays = band.at.ageDays;
    f.moonSets = band.compared.hasLag && band.compared.lagMinutes > 0.0L;
    f.lagMinutes = band.compared.lagMinutes;
    // A test that needs no lag: the frame's, against the apparent sunset, where that is the criterion's.
    if (!band.compared.hasLag && f.sunsetKind == 'A' && frame.sunsetMoonset == SummaryFrame::Interval::Value &&
        frame.moonsetLag > 0.0L) {
        f.moonSets = true;
        f.lagMinutes = frame.moonsetLag * 60.0L;
    }
    f.bestTimeUt = f.sunsetUt + 4.0L / 9.0L * f.lagMinutes / 60.0L;
    return f;
}

const char* ClockChange(TypedClockNote n) {
    switch (n) {
        case TypedClockNote::Skipped: return "skipped";
        case TypedClockNote::Repeated: return "repeated";
        case TypedClockNote::None: break;
    }
    return nullptr;
}

}  // namespace

Json FiguresJson(const SituationFigures& f, bool has) {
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
    if (!has)
        for (auto& [key, value] : j.items()) value = nullptr;
    return j;
}

Json EnteredInstantJson(const Program& p) {
    const PlaceClock clock = PlaceClockOf(p);
    const long double instant = p.time.MidnightDayNumber + p.time.UniversalHours / 24.0L;
    const bool universal = p.settings.timeMode == 1;
    const TypedClockNote note = universal ? TypedClockNote::None : p.time.Clock.note;
    Json j;
    j["ut"] = IsoUt(instant);
    j["local"] = clock.Local(instant);
    j["entered_as"] = universal ? "UT" : "LT";
    j["clock_change"] = ClockChange(note) ? Json(ClockChange(note)) : Json(nullptr);
    j["typed"] = note == TypedClockNote::None ? Json(nullptr) : Json(IsoTyped(p.time.Clock.typed));
    j["clock_note"] = note == TypedClockNote::None ? Json(nullptr) : Json(TypedClockNoteText(p));
    return j;
}

Json SummaryJson(const Program& p, const SummaryPage& page) {
    const SummaryFrame& f = page.frame;
    const Instants at{PlaceClockOf(p), p.time.MidnightDayNumber};
    const long double universalHours = p.time.UniversalHours;
    Json j;
    Json instant;
    instant.update(EnteredInstantJson(p));
    instant["weekday"] = f.weekday;
    instant["summer_time"] = f.summerTime;
    instant["jd_0h"] = Rounded(f.julianDay, 1);
    instant["jd_ut"] = Rounded(p.time.MidnightDayNumber + universalHours / 24.0L + kJulianDayOfDayNumberZero);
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
    const bool sunTimes = f.sun == EventText::Time;
    sun["status"] = sunTimes ? "rises_and_sets" : EventStatus(f.sun);
    sun["rise_ut"] = at.Ut(sunTimes, f.sunriseUt);
    sun["rise_local"] = at.Local(sunTimes, f.sunriseUt);
    sun["set_ut"] = at.Ut(sunTimes, f.sunsetUt);
    sun["set_local"] = at.Local(sunTimes, f.sunsetUt);
    j["sun"] = std::move(sun);
    j["moonrise"] = MoonEventJson(f.moonrise, f.moonriseUt, f.riseAzimuth, at);
    j["moonset"] = MoonEventJson(f.moonset, f.moonsetUt, f.setAzimuth, at);
    j["sunrise_to_moonrise"] = IntervalStatus(f.sunriseMoonrise);
    j["sunrise_to_moonrise_min"] = MinutesJson(f.sunriseMoonrise, f.sunriseToMoonrise);
    j["sunset_to_moonset"] = IntervalStatus(f.sunsetMoonset);
    j["sunset_to_moonset_min"] = MinutesJson(f.sunsetMoonset, f.moonsetLag);

    j["at_time"] = FiguresJson(page.atTime);

    Json sunset;
    sunset["no_sunset"] = page.sunset.noSunset;
    sunset.update(FiguresJson(page.sunset.at, !page.sunset.noSunset));
    sunset["visibility"] = VerdictJson(FactsOfBand(p, f, page.sunset), EveningClock{at.clock, at.midnight});
    j["at_sunset"] = std::move(sunset);

    const Minus5Band& m5 = page.minus5;
    const bool reached = !m5.unreachable;
    Json minus5;
    minus5["reached"] = reached;
    minus5["ut"] = at.Ut(reached, m5.timeUt);
    minus5["local"] = at.Local(reached, m5.timeUt);
    minus5["best_time_ut"] = at.Ut(reached && m5.showBestTime, m5.bestTimeUt);
    minus5["best_time_local"] = at.Local(reached && m5.showBestTime, m5.bestTimeUt);
    minus5.update(FiguresJson(m5.at, reached));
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
