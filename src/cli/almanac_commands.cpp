// `eclipses`: the solar and lunar eclipses of a year, as the eclipse screen
// lists them; `phases`: new moon, first quarter, full moon, last quarter,
// perigee and apogee between two dates, in Dynamical and Universal Time.
#include <algorithm>
#include <cmath>

#include "cli/argument_parsers.hpp"
#include "cli/batch_run.hpp"
#include "cli/iso_time.hpp"
#include "eclipses/eclipse_texts.hpp"
#include "eclipses/eclipses_of_year.hpp"
#include "ephemeris/phases.hpp"
#include "ephemeris/quarter_phases.hpp"
#include "time/calendar.hpp"
#include "time/delta_t.hpp"

namespace hilalix {
namespace {

// The kind of the eclipse, where the screen's text may leave it open: a
// non-central eclipse whose umbra or antumbra touches the Earth is total when
// the umbral cone's radius u is negative (the Moon covers the Sun), annular
// otherwise.
const char* SolarKindKey(const SolarEclipse& e) {
    switch (e.kind) {
        case SolarEclipseKind::Total: return "total";
        case SolarEclipseKind::Annular: return "annular";
        case SolarEclipseKind::AnnularTotal: return "annular_total";
        case SolarEclipseKind::TotalOrAnnular: return e.terms.u < 0 ? "total" : "annular";
        case SolarEclipseKind::Partial: break;
    }
    return "partial";
}

// An umbral eclipse is total once the whole Moon is inside the umbra.
const char* LunarKindKey(const LunarEclipse& e) {
    switch (e.kind) {
        case LunarEclipseKind::Umbral: return e.umbralMagnitude >= 1.0L ? "total" : "partial";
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

// Dynamical Time less Delta T of its date.
long double UniversalOfDynamical(long double td, long double& deltaTHours) {
    const CalendarDate c = CalendarDateFromDayNumber(td);
    deltaTHours = DeltaT(static_cast<std::int16_t>(c.year), static_cast<std::int16_t>(c.month), c.day);
    return td - deltaTHours / 24.0L;
}

Json GreatestEclipseJson(const char* body, const EclipseTerms& t) {
    long double deltaT = 0;
    const long double ut = UniversalOfDynamical(t.t, deltaT);
    Json j;
    j["body"] = body;
    j["tt"] = IsoTt(t.t);
    j["ut"] = IsoUt(ut);
    j["delta_t_s"] = Rounded(deltaT * 3600.0L, 3);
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
        j["kind"] = SolarKindKey(s);
        j["central"] = s.central;
        j["magnitude"] = s.kind == SolarEclipseKind::Partial ? Json(Rounded(s.magnitude, 3)) : Json(nullptr);
        j["text"] = Trimmed(SolarEclipseKindText(s));
        rows.push_back(std::move(j));
    }
    for (const LunarEclipse& l : e.lunar) {
        Json j = GreatestEclipseJson("lunar", l.terms);
        j["kind"] = LunarKindKey(l);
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
        long double deltaT = 0;
        const long double ut = UniversalOfDynamical(td, deltaT);
        if (ut < begin || ut >= end) continue;
        rows.push_back({{"event", e.name},
                        {"jde", Rounded(e.jde)},
                        {"tt", IsoTt(td)},
                        {"jd_ut", Rounded(ut + kJulianDayOfDayNumberZero)},
                        {"ut", IsoUt(ut)},
                        {"delta_t_s", Rounded(deltaT * 3600.0L, 3)}});
    }
    d.data["events"] = std::move(rows);
    return d;
}

}  // namespace hilalix
