// The published crescent-visibility criteria. PrepareCriterionInputs computes
// at the evening's sunset what the criteria compare (elongation, altitudes,
// azimuths, relative azimuth, Moon distance); EvaluateCriterion applies one
// criterion and returns a Verdict.
//
// Each criterion is also a pure kernel of the quantities it compares (no
// allocation, no I/O, no shared state), which EvaluateCriterion calls and the
// tests check at their thresholds. The calling protocol (which sunset, which
// frame, RGO 67 on altitude alone) is in JudgeCrescent and the scoped guards.
#pragma once
#include <cstdint>

#include "common/real6.hpp"

namespace hilalix {

struct Program;

using CriterionId = std::uint8_t;
// 0 not visible, 1 visible or Yallop A, 2 SAAO improbable or Yallop B,
// 3 Yallop C, 4 Yallop D. Callers that only need "seen" count 1 and 2.
using Verdict = std::uint8_t;

enum : CriterionId {
    kBabylonian = 0,
    kIbnTariq = 1,
    kFotheringham = 2,
    kMaunder = 3,
    kIndianSchoch = 4,
    kBruin = 5,
    kIlyasA = 6,
    kIlyasB = 7,
    kIlyasC = 8,
    kRgo67 = 9,
    kSaao = 10,
    kShaukat = 11,
    kYallop = 12,
    kSchaefer = 13,
    // After the thirteen (crescent/recent_criteria.hpp).
    kYallopPublished = 14,  // Yallop's q as he defined it: geocentric ARCV and ARCL
    kOdeh = 15,
    kMabims = 16,
    kTurkey2016 = 17,
    kUmmAlQura = 18,
    kLastCriterion = kUmmAlQura,
    RgoAltitudeOnly = 90,  // RGO 67 on the Moon's altitude alone
};

inline constexpr long double kYallopQNotComputed = -999.0L;

// False for every number outside the table.
constexpr bool CriterionHasTest(int c) noexcept {
    return (c >= kBabylonian && c <= kLastCriterion) || c == RgoAltitudeOnly;
}

// The criteria whose verdicts are graded categories of which the first two
// count as seen (Yallop's A and B, Odeh's A and B): "[A or B]".
constexpr bool CriterionHasCategories(int c) noexcept {
    return c == kYallop || c == kSchaefer || c == kYallopPublished || c == kOdeh;
}

// True when the verdict counts as a sighting (1 or 2: "[A or B]").
constexpr bool VerdictSeen(Verdict v) noexcept { return v == 1 || v == 2; }

// ---- Kernels: one per criterion (degrees and minutes unless stated) ----------

Verdict BabylonianVerdict(long double ageDays, long double lagMinutes) noexcept;
Verdict IbnTariqVerdict(long double lagMinutes, long double elongation) noexcept;
// The limiting Moon altitudes of the fitted curves (degrees), without the
// criteria's extra rules; the verdict kernels compare against them.
long double FotheringhamLimit(long double relativeAzimuth) noexcept;
long double MaunderLimit(long double relativeAzimuth) noexcept;
long double IndianSchochLimit(long double relativeAzimuth) noexcept;
long double BruinLimit(long double width) noexcept;
long double IlyasALimit(long double elongation) noexcept;
long double IlyasBLimit(long double latitude) noexcept;  // the lag in minutes
long double IlyasCLimit(long double relativeAzimuth) noexcept;

Verdict FotheringhamVerdict(long double altitude, long double relativeAzimuth) noexcept;
Verdict MaunderVerdict(long double altitude, long double relativeAzimuth) noexcept;
Verdict IndianSchochVerdict(long double altitude, long double relativeAzimuth) noexcept;

// Bruin's crescent width (arc-minutes, stored as a 6-byte real) from the
// elongation (degrees) and the geocentric semi-diameter of the parallax (radians).
Real6 BruinCrescentWidth(long double elongation, long double moonParallax) noexcept;
Verdict BruinVerdict(long double altitude, Real6 width) noexcept;

Verdict IlyasAVerdict(long double altitude, long double elongation) noexcept;
Verdict IlyasBVerdict(long double lagMinutes, long double latitude) noexcept;
Verdict IlyasCVerdict(long double altitude, long double relativeAzimuth) noexcept;
Verdict Rgo67Verdict(long double altitude, long double relativeAzimuth, long double minAltitude,
                     long double maxRelativeAzimuth) noexcept;
Verdict RgoAltitudeOnlyVerdict(long double altitude, long double minAltitude) noexcept;

// SAAO on the lower limb's altitude a = altitude - semi-diameter (degrees).
Verdict SaaoVerdict(long double lowerLimbAltitude, long double relativeAzimuth) noexcept;
// The two SAAO curves: t1 (visible above t2 = t1 + 1.2, improbable between).
long double SaaoLowerCurve(long double relativeAzimuth) noexcept;
long double SaaoUpperCurve(long double relativeAzimuth) noexcept;

// Shaukat's parallax term w = arcsin(8115.8 / d) (radians, 6-byte real).
Real6 ShaukatParallaxTerm(long double moonDistanceKm) noexcept;
// Shaukat's width W = 15.76 (1 - cos(E - w)), E the elongation in radians.
Real6 ShaukatCrescentWidth(long double elongation, long double moonDistanceKm) noexcept;
// lowerLimbAltitude in degrees, elongation in radians, distance in km.
Verdict ShaukatVerdict(long double lowerLimbAltitude, long double elongation, long double moonDistanceKm) noexcept;

struct YallopResult {
    Verdict verdict = 0;
    Real6 q = kYallopQNotComputed;
};
// Yallop's polynomial P of the crescent width W (arc-minutes), 6-byte real.
Real6 YallopPolynomial(Real6 width) noexcept;
// Yallop's width W = (1 - cos ARCL) x s (ARCL degrees, s arc-minutes).
Real6 YallopCrescentWidth(long double elongation, long double semiDiameterArcmin) noexcept;
// Category and q from the relative altitude ARCV (degrees) and W; ARCV < 0
// gives 0 with q left at -999.
YallopResult YallopVerdict(long double relativeAltitude, Real6 width) noexcept;

// ---- Operations on the program state ----------------------------------------

// Fills p.crescent.criterionInputs for the evening's sunset of the current
// date. searchMode 1 first recomputes the day's sunrise and sunset (SunRiseSet
// with 1 pass, the current sunsetKind); 0 uses those held. With no sunset the
// inputs keep their previous contents. The frame of the Moon follows the
// criterion while p.eph.CriterionPositionMode is 1; the altitudes are
// refracted for criteria 9, 10, 11, 13 and 90, airless for the others.
void PrepareCriterionInputs(Program& p, std::uint8_t searchMode);

// Applies criterion c (0..18, or 90) at the place's latitude (degrees) to the
// prepared inputs. 0 whenever there is no sunset on the date. The lag-based
// tests run MoonRiseSet; Yallop computes its own instant and positions and
// leaves p.crescent.YallopQ (and YallopLagHours for the best time).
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

// The sunset kind a criterion is defined on: geometric ('T') for 1..6 and 8,
// apparent ('A') otherwise.
char SunsetKindForCriterion(CriterionId c) noexcept;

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

// Sets p.eph.CriterionPositionMode to 1 and back to 0 when it ends (or at Reset).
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
