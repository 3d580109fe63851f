#include "ephemeris/quarter_phases.hpp"

#include <cmath>
#include <cstdint>

#include "ephemeris/fast_math.hpp"
#include "ephemeris/phases.hpp"

namespace hilalix {
namespace {

// Periodic term of the quarters: days, the multiples of M, M', F and Omega in
// the argument, and the power of E.
struct QuarterTerm {
    long double coefficient;
    std::int8_t m, mp, f, omega;
    std::int8_t ePower;
};

inline constexpr QuarterTerm kQuarterTerms[] = {
    {-0.62801L, 0, 1, 0, 0, 0},   // M'
    {+0.17172L, 1, 0, 0, 0, 1},   // M
    {-0.01183L, 1, 1, 0, 0, 1},   // M' + M
    {+0.00862L, 0, 2, 0, 0, 0},   // 2M'
    {+0.00804L, 0, 0, 2, 0, 0},   // 2F
    {+0.00454L, -1, 1, 0, 0, 1},  // M' - M
    {+0.00204L, 2, 0, 0, 0, 2},   // 2M
    {-0.00180L, 0, 1, -2, 0, 0},  // M' - 2F
    {-0.00070L, 0, 1, 2, 0, 0},   // M' + 2F
    {-0.00040L, 0, 3, 0, 0, 0},   // 3M'
    {-0.00034L, -1, 2, 0, 0, 1},  // 2M' - M
    {+0.00032L, 1, 0, 2, 0, 1},   // M + 2F
    {+0.00032L, 1, 0, -2, 0, 1},  // M - 2F
    {-0.00028L, 2, 1, 0, 0, 2},   // M' + 2M
    {+0.00027L, 1, 2, 0, 0, 1},   // 2M' + M
    {-0.00017L, 0, 0, 0, 1, 0},   // Omega
    {-0.00005L, -1, 1, -2, 0, 0}, // M' - M - 2F
    {+0.00004L, 0, 2, 2, 0, 0},   // 2M' + 2F
    {-0.00004L, 1, 1, 2, 0, 0},   // M' + M + 2F
    {+0.00004L, -2, 1, 0, 0, 0},  // M' - 2M
    {+0.00003L, 1, 1, -2, 0, 0},  // M' + M - 2F
    {+0.00003L, 3, 0, 0, 0, 0},   // 3M
    {+0.00002L, 0, 2, -2, 0, 0},  // 2M' - 2F
    {+0.00002L, -1, 1, 2, 0, 0},  // M' - M + 2F
    {-0.00002L, 1, 3, 0, 0, 0},   // 3M' + M
};

}  // namespace

PhaseTerms ComputeQuarterTerms(long double k, bool lastQuarter) noexcept {
    // The mean elements and the planetary terms of phaseK = k + 0.25 (0.75)
    // are those of the phase series; only the periodic terms differ.
    PhaseTerms p = ComputePhaseTerms(k + (lastQuarter ? 0.75L : 0.25L), false);
    const long double E = p.phaseE, M = p.phaseM, Mp = p.phaseMprime, F = p.phaseF;
    long double sum = 0.0L;
    for (const QuarterTerm& t : kQuarterTerms) {
        long double v = t.coefficient * Sin(t.m * M + t.mp * Mp + t.f * F + t.omega * p.phaseOmega);
        if (t.ePower == 1) v *= E;
        if (t.ePower == 2) v *= E * E;
        sum += v;
    }
    const long double W = 0.00306L - 0.00038L * E * Cos(M) + 0.00026L * Cos(Mp) - 0.00002L * Cos(Mp - M)
                          + 0.00002L * Cos(Mp + M) + 0.00002L * Cos(2.0L * F);
    p.phaseCorrection = sum + (lastQuarter ? -W : W);
    p.phaseDayNumber = p.meanPhaseJDE + p.phaseCorrection + p.planetaryCorrection - kJulianDayOfDayNumberZero;
    return p;
}

}  // namespace hilalix
