// Quick verdicts for the global scan: the moonset lag and Yallop's test,
// computed in double precision from per-evening position tables instead of
// the theories in extended precision, for the grid points where the
// answer is certain anyway.
//
// Those values decide only a verdict; nothing the scan shows or writes is
// taken from them. Every decision on the way (a rising or setting found, a
// sidereal time's occurrence, the UT day of an event, a next-day mark, the
// sign of the lag, each limit of a test) is checked against a margin far
// wider than the difference between the two computations (at most some
// 1e-9 hours and 1e-8 degrees over 6 million points of 1,200 evenings from
// 1600 to 2100: the Sun theory's own rounding of Kepler's equation, up to
// 1e-10 radians, is the largest part; tests/scan/quick_verdict_test.cpp
// holds them to it); where one falls
// inside its margin the answer is "not certain" and the scan evaluates the
// point in extended precision. So the verdicts are those of the full
// computation (tests/scan/recorded_results_test.cpp compares them).
#pragma once
#include <cmath>
#include <cstdint>
#include <vector>

#include "crescent/criteria.hpp"
#include "crescent/schaefer_model.hpp"
#include "scan/quick_sky.hpp"

namespace hilalix {

struct QuickOutcome {
    bool certain = false;
    Verdict verdict = Verdict::NotVisible;
};

// What the quick judgement needs of the criterion and the conjunction.
struct QuickCriterion {
    CriterionId criterion = CriterionId::Yallop;
    std::uint8_t yallopTime = 5;
    bool apparentSunset = true;  // the sunset kind of the search
    double ageAtMidnightDays = 0;  // the Moon's age at 0 h UT of the scan date (Delta T included)
    // Schaefer's model: the air and the binoculars of the settings, the year.
    double temperatureC = 25, pressureMb = 1010, relativeHumidity = 40, year = 2000;
    OpticalAid aid;
};

struct Program;

// The place, the settings and the conjunction of p as the quick judgement reads them.
QuickPlace QuickPlaceOf(const Program& p);
QuickCriterion QuickCriterionOf(const Program& p);

// The quick values on the way to a judgement, for the tests that hold them
// against the full computation (NaN where not reached).
struct QuickTrace {
    double sunsetUt = NAN;      // the one-pass sunset, UT hours
    double testInstantUt = NAN; // Yallop's instant: two-pass sunset, the Sun 5 degrees down or best time
    double lagHours = NAN;      // the evening's moonset lag
    double yallopQ = NAN;
    double schaeferEyeMargin = NAN, schaeferAidMargin = NAN;  // at their best instants
    // Every decision of the judgement in order, where given (its capacity
    // bounds the record: a judgement with more is not certain).
    std::vector<quick_sky::QuickDecision>* decisions = nullptr;
};

// PrepareCriterionInputs(1) and EvaluateCriterion for Yallop (at each of
// its times), for the Babylonian and Ilyas B lags and for Schaefer's model,
// on the criterion's frame: the sunset search, the moonset search and the
// lag, and the test. Schaefer's model is sampled at the instants of the
// full computation; its margins, far smoother than the verdict's steps, are
// held a thousandth of a magnitude clear of the class limits. Not certain
// for any other criterion.
QuickOutcome QuickJudgement(const QuickEvening& e, const QuickPlace& place, const QuickCriterion& c,
                            QuickTrace* trace = nullptr);

}  // namespace hilalix
