#include "scan/scan_evaluator.hpp"

#include "crescent/criteria.hpp"
#include "crescent/geometry.hpp"
#include "scan/map_geometry.hpp"
#include "time/calendar.hpp"

namespace hilalix {

void SetScanDate(Program& p, long double dayNumber) {
    const CalendarDate d = DateFromDayNumber(p, dayNumber);
    for (DateTime* dt : {&p.time.CurrentDateTime, &p.time.TodayDateTime}) {
        dt->year = static_cast<std::int16_t>(d.year);
        dt->month = static_cast<std::int16_t>(d.month);
        dt->day = d.day;
    }
    p.time.MidnightDayNumber = dayNumber;
}

CriterionGridEvaluator::CriterionGridEvaluator(const Program& p) : p_(p) { p_.dev = Devices{}; }

std::unique_ptr<GridEvaluator> CriterionGridEvaluator::Clone() const {
    return std::make_unique<CriterionGridEvaluator>(p_);
}

GridPointResult CriterionGridEvaluator::Evaluate(long double dayNumber, int latitude, int longitude,
                                                 bool criterionFrameInTest) {
    return EvaluateAt(dayNumber, latitude, longitude, criterionFrameInTest);
}

GridPointResult CriterionGridEvaluator::EvaluateAt(long double dayNumber, long double latitude,
                                                   long double longitude, bool criterionFrameInTest) {
    if (dayNumber != p_.time.MidnightDayNumber) SetScanDate(p_, dayNumber);
    p_.CurrentPlace.latitude = latitude;
    p_.CurrentPlace.longitude = longitude;
    p_.CurrentPlace.zone = ZoneMeridian(longitude);

    p_.eph.CriterionPositionMode = 1;
    PrepareCriterionInputs(p_, 1);
    if (!criterionFrameInTest) p_.eph.CriterionPositionMode = 0;
    GridPointResult r;
    r.verdict = EvaluateCriterion(p_, p_.settings.criterion, latitude);
    p_.eph.CriterionPositionMode = 0;
    if (r.verdict < 1 || r.verdict > 4) return r;

    const CriterionInputs& in = p_.crescent.criterionInputs;
    r.ageDays = MoonAgeAt(p_, p_.eph.SunsetUT);
    r.details.ageDays = r.ageDays;
    r.details.elongation = in.elongation;
    r.details.sunsetLocal = p_.eph.SunsetLocal;
    r.details.moonAzimuth = in.moonAzimuth;
    r.details.moonAltitude = in.moonAltitude;
    r.details.relativeAzimuth = in.relativeAzimuth;
    return r;
}

}  // namespace hilalix
