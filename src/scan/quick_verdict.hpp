// Quick verdicts for the global scan: the moonset lag and Yallop's test,
// computed in double precision from per-evening position tables instead of
// the theories in extended precision, for the grid points where the
// answer is certain anyway.
//
// Those values decide only a verdict; nothing the scan shows or writes is
// taken from them. Every decision on the way (a rising or setting found, a
// sidereal time's occurrence, the UT day of an event, a next-day mark, the
// sign of the lag, each limit of a test) is checked against a margin far
// wider than the difference between the two computations (some 1e-9
// degrees and 1e-10 hours, measured over many evenings: the Sun theory's
// own rounding of Kepler's equation, up to 1e-10 radians, is the largest
// part; tests/scan/quick_verdict_test.cpp holds them to it); where one falls
// inside its margin the answer is "not certain" and the scan evaluates the
// point in extended precision. So the verdicts are those of the full
// computation (tests/scan/recorded_results_test.cpp compares them).
#pragma once
#include <cmath>
#include <cstdint>
#include <memory>

#include "crescent/criteria.hpp"
#include "ephemeris/position_tables.hpp"

namespace hilalix {

// What the quick verdicts need of one scan date: the Sun and the Moon from
// the day before to the day after, and per UT day the nutation and the
// obliquity. Read-only once made, shared by every worker.
struct QuickEvening {
    long double day = 0;           // 0 h of the scan date (day number)
    double greenwichSidereal0 = 0; // hours, at 0 h UT of the scan date
    double nutationLongitude[3]{}; // degrees, UT days day - 1, day, day + 1
    double sinObliquity[3]{}, cosObliquity[3]{};
    PositionTables tables;
    QuickEvening(long double day, std::int16_t year);
};

// The grid point and the settings the verdicts read.
struct QuickPlace {
    double latitude = 0;        // degrees
    double longitudeHours = 0;  // longitude / 15
    double zoneHours = 0;       // zone meridian / 15
    double summerHours = 0;     // 0 or 1
    double heightMetres = 0;
    double horizonDip = 0;      // radians, added to the depression of a rising or setting
    bool universalClock = false;  // time mode UT: events and sunset on the UT clock
};

struct QuickOutcome {
    bool certain = false;
    Verdict verdict = 0;
};

// What the quick judgement needs of the criterion and the conjunction.
struct QuickCriterion {
    CriterionId criterion = kYallop;
    std::uint8_t yallopTime = 5;
    bool apparentSunset = true;  // the sunset kind of the search
    double ageAtMidnightDays = 0;  // the Moon's age at 0 h UT of the scan date (Delta T included)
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
};

// PrepareCriterionInputs(1) and EvaluateCriterion for Yallop (at each of
// its times) and for the Babylonian and Ilyas B lags, on the criterion's
// frame: the sunset search, the moonset search and the lag, and the test.
// Not certain for any other criterion.
QuickOutcome QuickJudgement(const QuickEvening& e, const QuickPlace& place, const QuickCriterion& c,
                            QuickTrace* trace = nullptr);

}  // namespace hilalix
