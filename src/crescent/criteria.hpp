// The calling protocol of the crescent-visibility criteria.
// PrepareCriterionInputs computes at the evening's sunset what the criteria
// compare (elongation, altitudes, azimuths, relative azimuth, Moon distance);
// EvaluateCriterion runs one criterion's evening test and returns its
// Verdict. The criteria themselves are in the criterion table
// (crescent/criterion_table.hpp), their kernels in
// crescent/criterion_kernels.hpp and their evening tests in
// crescent/evening_tests.hpp. Which sunset, which frame and RGO 67 on
// altitude alone are in JudgeCrescent and the scoped guards.
#pragma once
#include <cstdint>

#include "common/criterion_id.hpp"
#include "common/real6.hpp"
#include "crescent/criterion_kernels.hpp"
#include "crescent/criterion_table.hpp"

namespace hilalix {

struct Program;

// ---- Operations on the program state ----------------------------------------

// Fills p.crescent.criterionInputs for the evening's sunset of the current
// date. searchMode 1 first recomputes the day's sunrise and sunset (SunRiseSet
// with 1 pass, the current sunsetKind); 0 uses those held. With no sunset the
// inputs keep their previous contents. The frame of the Moon follows the
// criterion while p.eph.CriterionPositionMode is 1; the altitudes are
// refracted where the criterion's row says so, airless for the others.
void PrepareCriterionInputs(Program& p, std::uint8_t searchMode);

// Runs the evening test of criterion c (a row of the table, or RGO 67 on
// altitude alone) at the place's latitude (degrees) on the prepared inputs.
// Not visible whenever there is no sunset on the date, and for a criterion
// without a test. The lag-based tests run MoonRiseSet.
Verdict EvaluateCriterion(Program& p, CriterionId c, Real6 latitude);

// How the tests come by the evening's events. These run the operations;
// the global scan passes its own, which finds the same values with less of
// the work that nothing it shows depends on.
class EveningEvents {
public:
    virtual ~EveningEvents() = default;
    // Yallop at sunset or best time: SunRiseSet(p, 2).
    virtual void SunsetOfTwoPasses(Program& p);
    // MoonRiseSet(p, 0) and the evening's moonset lag in hours (on the
    // display clock); false when the Moon does not set on the date.
    virtual bool MoonsetLagHours(Program& p, long double& lagHours);
};
Verdict EvaluateCriterion(Program& p, CriterionId c, Real6 latitude, EveningEvents& events);

// ---- The calling protocol ----------------------------------------------------

// Sets p.settings.sunsetKind for the criterion and restores it when it ends.
class SunsetKindGuard {
public:
    SunsetKindGuard(Program& p, CriterionId c);
    ~SunsetKindGuard();
    SunsetKindGuard(const SunsetKindGuard&) = delete;
    SunsetKindGuard& operator=(const SunsetKindGuard&) = delete;

private:
    Program& p_;
    char saved_;
};

// Replaces the setting criterion 9 (RGO 67) by 90 (altitude alone) and puts
// it back when it ends; any other criterion is left as it is.
class RgoAltitudeOnlyGuard {
public:
    explicit RgoAltitudeOnlyGuard(Program& p);
    ~RgoAltitudeOnlyGuard();
    RgoAltitudeOnlyGuard(const RgoAltitudeOnlyGuard&) = delete;
    RgoAltitudeOnlyGuard& operator=(const RgoAltitudeOnlyGuard&) = delete;

private:
    Program& p_;
    bool replaced_;
};

// Puts the Moon in the frame of the settings' criterion (its row's frame),
// p.eph.CriterionPositionMode 1 with p.eph.CriterionFrameTopocentric.
void EnterCriterionFrame(Program& p) noexcept;

// Enters the criterion frame and sets p.eph.CriterionPositionMode back to 0
// when it ends (or at Reset).
class CriterionPositionModeGuard {
public:
    explicit CriterionPositionModeGuard(Program& p);
    ~CriterionPositionModeGuard();
    void Reset();
    CriterionPositionModeGuard(const CriterionPositionModeGuard&) = delete;
    CriterionPositionModeGuard& operator=(const CriterionPositionModeGuard&) = delete;

private:
    Program& p_;
};

// How a caller runs the protocol.
struct CriterionCall {
    bool rgoAltitudeOnly;          // summary page 2 and the Hijri search judge RGO 67 on altitude alone
    bool positionModeDuringTest;   // the Hijri search and the global scan keep the criterion frame for Yallop's own positions
};
inline constexpr CriterionCall kSummaryPageCall{true, false};
inline constexpr CriterionCall kHijriSearchCall{true, true};
inline constexpr CriterionCall kGlobalScanCall{false, true};
inline constexpr CriterionCall kScanStartDayCall{false, false};

// The whole protocol for the evening of the current date at p.CurrentPlace with
// the settings' criterion: sunset kind by criterion, RGO 67 substitution,
// criterion frame, PrepareCriterionInputs(1), EvaluateCriterion; every
// temporary change is undone on return.
Verdict JudgeCrescent(Program& p, CriterionCall how);

}  // namespace hilalix
