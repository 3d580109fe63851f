#include "scan/global_search.hpp"

#include "ephemeris/phases.hpp"
#include "scan/scan_evaluator.hpp"
#include "state/program.hpp"
#include "time/calendar.hpp"
#include "time/delta_t.hpp"

namespace hilalix {

ScanSearchSettings SearchSettings(const Program& p) {
    ScanSearchSettings s;
    s.criterion = p.settings.criterion;
    s.longitudeStep = p.settings.scanLongitudeStep;
    s.latitudeStep = p.settings.scanLatitudeStep;
    s.latitudeMin = p.settings.scanLatitudeMin;
    s.latitudeMax = p.settings.scanLatitudeMax;
    s.threads = p.run.threads;
    s.startThread = p.run.startThread;
    return s;
}

long double PrepareScanConjunction(Program& p) {
    const DateTime entered = p.time.CurrentDateTime;
    const long double enteredDay = DayNumberFromDate(entered.year, entered.month, entered.day);
    const long double y = entered.year + (enteredDay - DayNumberFromDate(entered.year, 1, 0)) / 365.0L;
    FindLunation(p, y, 1);
    const CalendarDate conj = DateFromDayNumber(p, p.eph.NewMoonDayNumber);
    ScanState& s = p.scan;
    s.conjunctionYear = static_cast<std::int16_t>(conj.year);
    s.conjunctionMonth = static_cast<std::int16_t>(conj.month);
    s.conjunctionDay = conj.day;
    s.conjunctionHoursTd = conj.fraction * 24.0L;
    const long double conjunctionDay = DayNumberFromDate(s.conjunctionYear, s.conjunctionMonth, s.conjunctionDay);
    SetScanDate(p, conjunctionDay);
    return conjunctionDay;
}

int SuggestStartDay(Program& p) {
    CriterionGridEvaluator evaluator(p);
    const DateTime& d = p.time.CurrentDateTime;
    return SuggestStartDay(SearchSettings(p), DayNumberFromDate(d.year, d.month, d.day), evaluator);
}

ScanSearchOutcome RunGlobalSearch(Program& p, long double day, long double conjunctionDay, ScanObserver& observer) {
    const DateTime& d = p.time.CurrentDateTime;
    p.time.DeltaTHours = DeltaT(d.year, d.month, d.day);
    p.scan.youngestAgeHours = 999.0L;
    CriterionGridEvaluator evaluator(p);
    const ScanSearchOutcome out = RunScanPasses(p.scan, SearchSettings(p), day, conjunctionDay, evaluator, observer);
    p.CurrentPlace.latitude = out.lastLatitude;
    p.CurrentPlace.longitude = out.lastLongitude;
    return out;
}

}  // namespace hilalix
