// `eclipses`: the solar and lunar eclipses of a year, as the eclipse screen
// lists them; `phases`: new moon, first quarter, full moon, last quarter,
// perigee and apogee between two dates, in Dynamical and Universal Time.
#include <algorithm>
#include <cmath>

#include "cli/argument_parsers.hpp"
#include "cli/batch_run.hpp"
#include "eclipses/eclipse_texts.hpp"
#include "eclipses/eclipses_of_year.hpp"
#include "ephemeris/phases.hpp"
#include "ephemeris/quarter_phases.hpp"
#include "time/calendar.hpp"
#include "time/delta_t.hpp"

namespace hilalix {
namespace {

const char* SolarKindKey(SolarEclipseKind k) {
    switch (k) {
        case SolarEclipseKind::Total: return "total";
        case SolarEclipseKind::Annular: return "annular";
        case SolarEclipseKind::AnnularTotal: return "annular_total";
        case SolarEclipseKind::TotalOrAnnular: return "total_or_annular";
        case SolarEclipseKind::Partial: break;
    }
    return "partial";
}

const char* LunarKindKey(LunarEclipseKind k) {
    switch (k) {
        case LunarEclipseKind::Umbral: return "umbral";
        case LunarEclipseKind::Penumbral: return "penumbral";
        case LunarEclipseKind::NoEclipse: break;
    }
    return "none";
}

// " central, total" -> "central, total".
std::string Trimmed(std::string s) {
    while (!s.empty() && s.front() == ' ') s.erase(s.begin());
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

Json GreatestEclipseJson(const char* body, const EclipseTerms& t) {
    const DayNumberText at = DayNumberTexts(t.t);
    Json j;
    j["body"] = body;
    j["date_td"] = at.date;
    j["time_td"] = at.time;
    j["time_td_hm"] = Trimmed(GreatestEclipseTimeText(t.t));
    j["jde"] = Rounded(t.t + kJulianDayOfDayNumberZero);
    j["gamma"] = Rounded(t.gamma, 4);
    j["u"] = Rounded(t.u, 4);
    return j;
}

struct PhaseEvent {
    const char* name;
    long double jde;
};

}  // namespace

BatchDocument RunEclipsesCommand(BatchRun& run) {
    const int year = run.o.year.given
                         ? static_cast<int>(ParseWhole("--year", run.o.year.value, kFirstYear, kLastYear, "the year"))
                         : run.env.now.year;
    const EclipsesOfYear e = ComputeEclipsesOfYear(year);
    BatchDocument d;
    d.table = "eclipses";
    d.data["command"] = "eclipses";
    d.data["year"] = year;
    Json rows = Json::array();
    for (const SolarEclipse& s : e.solar) {
        Json j = GreatestEclipseJson("solar", s.terms);
        j["kind"] = SolarKindKey(s.kind);
        j["central"] = s.central;
        j["magnitude"] = s.kind == SolarEclipseKind::Partial ? Json(Rounded(s.magnitude, 3)) : Json(nullptr);
        j["text"] = Trimmed(SolarEclipseKindText(s));
        rows.push_back(std::move(j));
    }
    for (const LunarEclipse& l : e.lunar) {
        Json j = GreatestEclipseJson("lunar", l.terms);
        j["kind"] = LunarKindKey(l.kind);
        j["central"] = nullptr;
        j["magnitude"] = l.kind == LunarEclipseKind::Umbral      ? Json(Rounded(l.umbralMagnitude, 3))
                         : l.kind == LunarEclipseKind::Penumbral ? Json(Rounded(l.penumbralMagnitude, 3))
                                                                 : Json(nullptr);
        j["text"] = Trimmed(LunarEclipseKindText(l));
        j["umbral_magnitude"] = Rounded(l.umbralMagnitude, 3);
        j["penumbral_magnitude"] = Rounded(l.penumbralMagnitude, 3);
        rows.push_back(std::move(j));
    }
    d.data["eclipses"] = std::move(rows);
    return d;
}

BatchDocument RunPhasesCommand(BatchRun& run) {
    const DateTime from = DateOption(run, run.o.from, "--from");
    const long double begin = DayNumberFromDate(from.year, from.month, from.day);
    DateTime to = from;
    if (run.o.to.given) {
        to = ParseDate("--to", run.o.to.value);
    } else {
        const CalendarDate c = CalendarDateFromDayNumber(begin + 29.0L);
        to = DateTime{static_cast<std::int16_t>(c.year), static_cast<std::int16_t>(c.month), c.day, 0, 0, 0};
    }
    const long double end = DayNumberFromDate(to.year, to.month, to.day) + 1.0L;
    if (end <= begin) throw ArgumentError("--to " + run.o.to.value + ": must not be before --from");

    // Lunations and apsides around the range, then the events that fall in it (UT).
    auto decimalYear = [](const DateTime& d) {
        return d.year + (DayNumberFromDate(d.year, d.month, d.day) - DayNumberFromDate(d.year, 1, 0)) / 365.0L;
    };
    std::vector<PhaseEvent> events;
    for (long double k = LunationNumber(decimalYear(from)) - 2; k <= LunationNumber(decimalYear(to)) + 2; k += 1) {
        events.push_back({"new_moon", ComputePhaseTerms(k, false).phaseDayNumber + kJulianDayOfDayNumberZero});
        events.push_back({"first_quarter", ComputeQuarterTerms(k, false).phaseDayNumber + kJulianDayOfDayNumberZero});
        events.push_back({"full_moon", ComputePhaseTerms(k, true).phaseDayNumber + kJulianDayOfDayNumberZero});
        events.push_back({"last_quarter", ComputeQuarterTerms(k, true).phaseDayNumber + kJulianDayOfDayNumberZero});
    }
    const long double firstApsis = ApsisLunation(from.year, from.month, from.day) - 2;
    const long double lastApsis = ApsisLunation(to.year, to.month, to.day) + 2;
    for (long double k = firstApsis; k <= lastApsis; k += 1) {
        events.push_back({"perigee", PerigeeJDEOfApsis(k)});
        events.push_back({"apogee", ApogeeJDEOfApsis(k + 0.5L)});
    }
    std::sort(events.begin(), events.end(), [](const PhaseEvent& a, const PhaseEvent& b) { return a.jde < b.jde; });

    BatchDocument d;
    d.table = "events";
    d.data["command"] = "phases";
    d.data["from"] = DateText(from.year, from.month, from.day);
    d.data["to"] = DateText(to.year, to.month, to.day);
    Json rows = Json::array();
    for (const PhaseEvent& e : events) {
        const long double td = e.jde - kJulianDayOfDayNumberZero;
        const CalendarDate c = CalendarDateFromDayNumber(td);
        const long double deltaT = DeltaT(static_cast<std::int16_t>(c.year), static_cast<std::int16_t>(c.month), c.day);
        const long double ut = td - deltaT / 24.0L;
        if (ut < begin || ut >= end) continue;
        const DayNumberText tdText = DayNumberTexts(td), utText = DayNumberTexts(ut);
        rows.push_back({{"event", e.name},
                        {"jde", Rounded(e.jde)},
                        {"date_td", tdText.date},
                        {"time_td", tdText.time},
                        {"jd_ut", Rounded(ut + kJulianDayOfDayNumberZero)},
                        {"date_ut", utText.date},
                        {"time_ut", utText.time},
                        {"delta_t_s", Rounded(deltaT * 3600.0L, 3)}});
    }
    d.data["events"] = std::move(rows);
    return d;
}

}  // namespace hilalix
