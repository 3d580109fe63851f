#include "scan/scan_evaluator.hpp"

#include <mutex>

#include "crescent/criteria.hpp"
#include "crescent/evening_moonset.hpp"
#include "crescent/geometry.hpp"
#include "ephemeris/coordinates.hpp"
#include "ephemeris/rise_set.hpp"
#include "scan/map_geometry.hpp"
#include "scan/quick_verdict.hpp"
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

// The quick verdicts' tables of the dates scanned, made once for all the
// workers: the last one asked for is kept.
class QuickEvenings {
public:
    std::shared_ptr<const QuickEvening> Of(long double day, std::int16_t year, long double deltaTHours) {
        std::lock_guard lock(mutex_);
        if (!last_ || last_->day != day || year_ != year || last_->deltaTHours != deltaTHours) {
            last_ = std::make_shared<const QuickEvening>(day, year, deltaTHours);
            year_ = year;
        }
        return last_;
    }

private:
    std::mutex mutex_;
    std::shared_ptr<const QuickEvening> last_;
    std::int16_t year_ = 0;
};

CriterionGridEvaluator::CriterionGridEvaluator(const Program& p)
    : p_(p), evenings_(std::make_shared<QuickEvenings>()) {
    p_.dev = Devices{};
}

std::unique_ptr<GridEvaluator> CriterionGridEvaluator::Clone() const {
    auto copy = std::make_unique<CriterionGridEvaluator>(p_);
    copy->evenings_ = evenings_;
    copy->evening_ = evening_;
    return copy;
}

// The evening's events of one grid point for the criteria: the settings
// alone (see rise_set.hpp), the two-pass sunset going on from the one-pass
// search of the point. Every value a criterion reads is the same as the
// operations leave it; the rising is computed only where the moonset lag
// depends on it.
class CriterionGridEvaluator::EveningEventsOfPoint : public EveningEvents {
public:
    SunsetSearch sunset;
    void SunsetOfTwoPasses(Program& p) override {
        if (!SunsetAlone(p, 2, sunset)) SunRiseSet(p, 2);
    }
    bool MoonsetLagHours(Program& p, long double& lagHours) override {
        const bool alone = MoonsetAlone(p);
        if (!alone || (p.eph.MoonRiseSetStatus == RiseSet::kRisesAndSets && EveningMoonsetLagNeedsRising(p)))
            MoonRiseSet(p, 0);
        if (p.eph.MoonRiseSetStatus != RiseSet::kRisesAndSets) return false;
        lagHours = EveningMoonsetLag(p);
        return true;
    }
};

namespace {

// The criteria whose tests the scan's shortcuts are known to leave as they
// are (their row says so); any other number takes the calling protocol step
// by step.
ScanShortcut ShortcutOf(const CriterionInfo* c) noexcept { return c ? c->scanShortcut : ScanShortcut::None; }

}  // namespace

const QuickEvening& CriterionGridEvaluator::Evening() {
    const long double day = p_.time.MidnightDayNumber;
    const std::int16_t year = p_.time.CurrentDateTime.year;
    const long double deltaT = p_.time.DeltaTHours;
    if (!evening_ || evening_->day != day || evening_->deltaTHours != deltaT)
        evening_ = evenings_->Of(day, year, deltaT);
    return *evening_;
}

GridPointResult CriterionGridEvaluator::Evaluate(long double dayNumber, int latitude, int longitude,
                                                 bool criterionFrameInTest) {
    return EvaluatePoint(dayNumber, latitude, longitude, criterionFrameInTest, false);
}

GridPointResult CriterionGridEvaluator::EvaluateAt(long double dayNumber, long double latitude,
                                                   long double longitude, bool criterionFrameInTest) {
    return EvaluatePoint(dayNumber, latitude, longitude, criterionFrameInTest, true);
}

SightingDetails CriterionGridEvaluator::DetailsAt(long double dayNumber, int latitude, int longitude) {
    return EvaluatePoint(dayNumber, latitude, longitude, true, true).details;
}

GridPointResult CriterionGridEvaluator::VerdictAndAgeAt(long double dayNumber, long double latitude,
                                                        long double longitude) {
    return EvaluatePoint(dayNumber, latitude, longitude, true, false);
}

GridPointResult CriterionGridEvaluator::VerdictAndAgeKnown(long double dayNumber, long double latitude,
                                                           long double longitude, Verdict verdict) {
    const QuickOutcome known{true, verdict};
    return EvaluatePoint(dayNumber, latitude, longitude, true, false, &known);
}

QuickOutcome CriterionGridEvaluator::QuickDecisionsAt(long double dayNumber, long double latitude,
                                                      long double longitude,
                                                      std::vector<quick_sky::QuickDecision>& decisions) {
    decisions.clear();
    // The criteria whose quick judgement records every decision it takes
    // (Schaefer's also takes the number of its samples and a shortcut on the
    // elongation, which are not decisions with a margin).
    const CriterionId c = CriterionIdOf(p_.settings.criterion);
    if (c != CriterionId::Yallop && c != CriterionId::Babylonian && c != CriterionId::IlyasB) return {};
    MoveTo(dayNumber, latitude, longitude);
    QuickTrace trace;
    trace.decisions = &decisions;
    return QuickJudgement(Evening(), QuickPlaceOf(p_), QuickCriterionOf(p_), &trace);
}

void CriterionGridEvaluator::MoveTo(long double dayNumber, long double latitude, long double longitude) {
    if (dayNumber != p_.time.MidnightDayNumber) SetScanDate(p_, dayNumber);
    p_.CurrentPlace.latitude = latitude;
    p_.CurrentPlace.longitude = longitude;
    p_.CurrentPlace.zone = ZoneMeridian(longitude);
}

GridPointResult CriterionGridEvaluator::EvaluatePoint(long double dayNumber, long double latitude,
                                                      long double longitude, bool criterionFrameInTest,
                                                      bool withDetails, const QuickOutcome* known) {
    MoveTo(dayNumber, latitude, longitude);
    const CriterionId c = CriterionIdOf(p_.settings.criterion);
    const CriterionInfo* criterion = FindCriterion(c);
    const ScanShortcut shortcut = ShortcutOf(criterion);
    GridPointResult r;

    // PrepareCriterionInputs(p_, 1) and EvaluateCriterion, the criterion's
    // frame kept through the test (or, for the start-day suggestion, not),
    // computing only what the verdict and the sighting values depend on.
    // First the quick judgement: a point certainly not seen is done with.
    // Otherwise the sunset alone, and the inputs at sunset only where the
    // test or a visible point reads them. The results are those of the
    // protocol to the last bit (tests/scan/recorded_results_test.cpp).
    const bool shortcuts = criterionFrameInTest && shortcut != ScanShortcut::None;
    QuickOutcome quick;
    if (shortcuts) quick = known ? *known : QuickJudgement(Evening(), QuickPlaceOf(p_), QuickCriterionOf(p_));
    if (quick.certain && quick.verdict == Verdict::NotVisible) return r;

    EnterCriterionFrame(p_);
    EveningEventsOfPoint events;
    if (!shortcuts || !SunsetAlone(p_, 1, events.sunset)) {
        events.sunset = SunsetSearch{};
        SunRiseSet(p_, 1);
    }
    // A verdict that reads only the age and the evening's events, not the
    // inputs at sunset, has them prepared for a visible point alone.
    const bool inputsFirst = !shortcuts || shortcut != ScanShortcut::QuickNoInputs;
    if (inputsFirst) PrepareCriterionInputs(p_, 0);
    if (!criterionFrameInTest) p_.eph.CriterionPositionMode = 0;
    const Real6 oneSunset = p_.eph.SunsetUT;
    if (quick.certain) {
        r.verdict = static_cast<std::uint8_t>(VerdictNumber(quick.verdict));
        // The sunset the test leaves for the age and the sighting values.
        if (criterion->traits.usesYallopTime && p_.settings.yallopTime <= 1) events.SunsetOfTwoPasses(p_);
    } else {
        r.verdict = static_cast<std::uint8_t>(VerdictNumber(EvaluateCriterion(p_, c, latitude, events)));
    }
    p_.eph.CriterionPositionMode = 0;
    if (r.verdict < 1 || r.verdict > 4) return r;
    r.ageDays = MoonAgeAt(p_, p_.eph.SunsetUT);
    if (!withDetails) return r;

    if (!inputsFirst) {
        // As prepared before the test: at the one-pass sunset, criterion frame.
        const Real6 testSunset = p_.eph.SunsetUT;
        p_.eph.SunsetUT = oneSunset;
        EnterCriterionFrame(p_);
        PrepareCriterionInputs(p_, 0);
        p_.eph.CriterionPositionMode = 0;
        p_.eph.SunsetUT = testSunset;
    }
    const CriterionInputs& in = p_.crescent.criterionInputs;
    r.details.ageDays = r.ageDays;
    r.details.elongation = in.elongation;
    r.details.sunsetLocal = p_.eph.SunsetLocal;
    r.details.moonAzimuth = in.moonAzimuth;
    r.details.moonAltitude = in.moonAltitude;
    r.details.relativeAzimuth = in.relativeAzimuth;
    return r;
}

}  // namespace hilalix
