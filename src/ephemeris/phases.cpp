#include "ephemeris/phases.hpp"

#include <cmath>
#include <cstdint>

#include "common/numerics.hpp"
#include "ephemeris/coordinates.hpp"
#include "ephemeris/fast_math.hpp"
#include "state/program.hpp"
#include "time/calendar.hpp"

namespace hilalix {
namespace {

// Periodic term of the phases: days, new-moon and full-moon coefficients, the
// multiples of M, M', F and Omega in the argument, and the power of E.
struct PhaseTerm {
    long double newMoon, fullMoon;
    std::int8_t m, mp, f, omega;
    std::int8_t ePower;
};

// Planetary term: coefficient (days) x sin(a0 + a1 phaseK + a2 T^2 degrees).
struct PlanetaryTerm {
    long double coefficient, a0, a1, a2 = 0;
};

// Apsis term: (c0 + c1 T) days x sin(d D + m M + f F).
struct ApsisTerm {
    long double c0, c1;
    std::int8_t d, m, f;
};

inline constexpr PhaseTerm kPhaseTerms[] = {
    {-0.40720L, -0.40614L, 0, 1, 0, 0, 0},  // M'
    {+0.17241L, +0.17302L, 1, 0, 0, 0, 1},  // M
    {+0.01608L, +0.01614L, 0, 2, 0, 0, 0},  // 2M'
    {+0.01039L, +0.01043L, 0, 0, 2, 0, 0},  // 2F
    {+0.00739L, +0.00734L, -1, 1, 0, 0, 1},  // M' - M
    {-0.00514L, -0.00515L, 1, 1, 0, 0, 1},  // M' + M
    {+0.00208L, +0.00209L, 2, 0, 0, 0, 2},  // 2M
    {-0.00111L, -0.00111L, 0, 1, -2, 0, 0},  // M' - 2F
    {-0.00057L, -0.00057L, 0, 1, 2, 0, 0},  // M' + 2F
    {+0.00056L, +0.00056L, 1, 2, 0, 0, 1},  // 2M' + M
    {-0.00042L, -0.00042L, 0, 3, 0, 0, 0},  // 3M'
    {+0.00042L, +0.00042L, 1, 0, 2, 0, 1},  // M + 2F
    {+0.00038L, +0.00038L, 1, 0, -2, 0, 1},  // M - 2F
    {-0.00024L, -0.00024L, -1, 2, 0, 0, 1},  // 2M' - M
    {-0.00017L, -0.00017L, 0, 0, 0, 1, 0},  // Omega
    {-0.00007L, -0.00007L, 2, 1, 0, 0, 0},  // M' + 2M
    {+0.00004L, +0.00004L, 0, 2, -2, 0, 0},  // 2M' - 2F
    {+0.00004L, +0.00004L, 3, 0, 0, 0, 0},  // 3M
    {+0.00003L, +0.00003L, 1, 1, -2, 0, 0},  // M' + M - 2F
    {+0.00003L, +0.00003L, 0, 2, 2, 0, 0},  // 2M' + 2F
    {-0.00003L, -0.00003L, 1, 1, 2, 0, 0},  // M' + M + 2F
    {+0.00003L, +0.00003L, -1, 1, 2, 0, 0},  // M' - M + 2F
    {-0.00002L, -0.00002L, -1, 1, -2, 0, 0},  // M' - M - 2F
    {-0.00002L, -0.00002L, 1, 3, 0, 0, 0},  // 3M' + M
    {+0.00002L, +0.00002L, 0, 4, 0, 0, 0},  // 4M'
};

inline constexpr PlanetaryTerm kPlanetaryTerms[] = {
    {0.000325L, 299.77L, 0.107408L, -0.009173L},
    {0.000165L, 251.88L, 0.016321L},
    {0.000164L, 251.83L, 26.651886L},
    {0.000126L, 349.42L, 36.412478L},
    {0.000110L, 84.66L, 18.206239L},
    {0.000062L, 141.74L, 53.303771L},
    {0.000060L, 207.14L, 2.453732L},
    {0.000056L, 154.84L, 7.306860L},
    {0.000047L, 34.52L, 27.261239L},
    {0.000042L, 207.19L, 0.121824L},
    {0.000040L, 291.34L, 1.844379L},
    {0.000037L, 161.72L, 24.198154L},
    {0.000035L, 239.56L, 25.513099L},
    {0.000023L, 331.55L, 3.592518L},
};

inline constexpr ApsisTerm kPerigeeTerms[] = {
    {-1.6769L, 0L, 2, 0, 0},  // 2D
    {+0.4589L, 0L, 4, 0, 0},  // 4D
    {-0.1856L, 0L, 6, 0, 0},  // 6D
    {+0.0883L, 0L, 8, 0, 0},  // 8D
    {-0.0773L, 0.00019L, 2, -1, 0},  // 2D - M
    {+0.0502L, -0.00013L, 0, 1, 0},  // M
    {-0.0460L, 0L, 10, 0, 0},  // 10D
    {+0.0422L, -0.00011L, 4, -1, 0},  // 4D - M
    {-0.0256L, 0L, 6, -1, 0},  // 6D - M
    {+0.0253L, 0L, 12, 0, 0},  // 12D
    {+0.0237L, 0L, 1, 0, 0},  // D
    {+0.0162L, 0L, 8, -1, 0},  // 8D - M
    {-0.0145L, 0L, 14, 0, 0},  // 14D
    {+0.0129L, 0L, 0, 0, 2},  // 2F
    {-0.0112L, 0L, 3, 0, 0},  // 3D
    {-0.0104L, 0L, 10, -1, 0},  // 10D - M
    {+0.0086L, 0L, 16, 0, 0},  // 16D
    {+0.0069L, 0L, 12, -1, 0},  // 12D - M
    {+0.0066L, 0L, 5, 0, 0},  // 5D
    {-0.0053L, 0L, 2, 0, 2},  // 2D + 2F
    {-0.0052L, 0L, 18, 0, 0},  // 18D
    {-0.0046L, 0L, 14, -1, 0},  // 14D - M
    {-0.0041L, 0L, 7, 0, 0},  // 7D
    {+0.0040L, 0L, 2, 1, 0},  // 2D + M
    {+0.0032L, 0L, 20, 0, 0},  // 20D
    {-0.0032L, 0L, 1, 1, 0},  // D + M
    {+0.0031L, 0L, 16, -1, 0},  // 16D - M
    {-0.0029L, 0L, 4, 1, 0},  // 4D + M
    {+0.0027L, 0L, 9, 0, 0},  // 9D
    {+0.0027L, 0L, 4, 0, 2},  // 4D + 2F
    {-0.0027L, 0L, 2, -2, 0},  // 2D - 2M
    {+0.0024L, 0L, 4, -2, 0},  // 4D - 2M
    {-0.0021L, 0L, 6, -2, 0},  // 6D - 2M
    {-0.0021L, 0L, 22, 0, 0},  // 22D
    {-0.0021L, 0L, 18, -1, 0},  // 18D - M
    {+0.0019L, 0L, 6, 1, 0},  // 6D + M
    {-0.0018L, 0L, 11, 0, 0},  // 11D
    {-0.0014L, 0L, 8, 1, 0},  // 8D + M
    {-0.0014L, 0L, 4, 0, -2},  // 4D - 2F
    {-0.0014L, 0L, 6, 0, 2},  // 6D + 2F
    {+0.0014L, 0L, 3, 1, 0},  // 3D + M
    {-0.0014L, 0L, 5, 1, 0},  // 5D + M
    {+0.0013L, 0L, 13, 0, 0},  // 13D
    {+0.0013L, 0L, 20, -1, 0},  // 20D - M
    {+0.0011L, 0L, 3, 2, 0},  // 3D + 2M
    {-0.0011L, 0L, 4, -2, 2},  // 4D + 2F - 2M
    {-0.0010L, 0L, 1, 2, 0},  // D + 2M
    {-0.0009L, 0L, 22, -1, 0},  // 22D - M
    {-0.0008L, 0L, 0, 0, 4},  // 4F
    {+0.0008L, 0L, 6, 0, -2},  // 6D - 2F
    {+0.0008L, 0L, 2, 1, -2},  // 2D - 2F + M
    {+0.0007L, 0L, 0, 2, 0},  // 2M
    {+0.0007L, 0L, 0, -1, 2},  // 2F - M
    {+0.0007L, 0L, 2, 0, 4},  // 2D + 4F
    {-0.0006L, 0L, 0, -2, 2},  // 2F - 2M
    {-0.0006L, 0L, 2, 2, -2},  // 2D - 2F + 2M
    {+0.0006L, 0L, 24, 0, 0},  // 24D
    {+0.0005L, 0L, 4, 0, -4},  // 4D - 4F
    {+0.0005L, 0L, 2, 2, 0},  // 2D + 2M
    {-0.0004L, 0L, 1, -1, 0},  // D - M
};

inline constexpr ApsisTerm kApogeeTerms[] = {
    {+0.4392L, 0L, 2, 0, 0},  // 2D
    {+0.0684L, 0L, 4, 0, 0},  // 4D
    {+0.0456L, -0.00011L, 0, 1, 0},  // M
    {+0.0426L, -0.00011L, 2, -1, 0},  // 2D - M
    {+0.0212L, 0L, 0, 0, 2},  // 2F
    {-0.0189L, 0L, 1, 0, 0},  // D
    {+0.0144L, 0L, 6, 0, 0},  // 6D
    {+0.0113L, 0L, 4, -1, 0},  // 4D - M
    {+0.0047L, 0L, 2, 0, 2},  // 2D + 2F
    {+0.0036L, 0L, 1, 1, 0},  // D + M
    {+0.0035L, 0L, 8, 0, 0},  // 8D
    {+0.0034L, 0L, 6, -1, 0},  // 6D - M
    {-0.0034L, 0L, 2, 0, -2},  // 2D - 2F
    {+0.0022L, 0L, 2, -2, 0},  // 2D - 2M
    {-0.0017L, 0L, 3, 0, 0},  // 3D
    {+0.0013L, 0L, 4, 0, 2},  // 4D + 2F
    {+0.0011L, 0L, 8, -1, 0},  // 8D - M
    {+0.0010L, 0L, 4, -2, 0},  // 4D - 2M
    {+0.0009L, 0L, 10, 0, 0},  // 10D
    {+0.0007L, 0L, 3, 1, 0},  // 3D + M
    {+0.0006L, 0L, 0, 2, 0},  // 2M
    {+0.0005L, 0L, 2, 1, 0},  // 2D + M
    {+0.0005L, 0L, 2, 2, 0},  // 2D + 2M
    {+0.0004L, 0L, 6, 0, 2},  // 6D + 2F
    {+0.0004L, 0L, 6, -2, 0},  // 6D - 2M
    {+0.0004L, 0L, 10, -1, 0},  // 10D - M
    {-0.0004L, 0L, 5, 0, 0},  // 5D
    {-0.0004L, 0L, 4, 0, -2},  // 4D - 2F
    {+0.0003L, 0L, 0, 1, 2},  // 2F + M
    {+0.0003L, 0L, 12, 0, 0},  // 12D
    {+0.0003L, 0L, 2, -1, 2},  // 2D + 2F - M
    {-0.0003L, 0L, 1, -1, 0},  // D - M
};

template <std::size_t N>
long double ApsisSum(const ApsisTerm (&terms)[N], long double kA) noexcept {
    const long double T = kA / 1325.55L;
    const long double T2 = T * T, T3 = T2 * T, T4 = T3 * T;
    const long double D =
        ReduceAngle(171.9179L + 335.9106046L * kA - 0.010025L * T2 - 0.00001156L * T3 + 0.000000055L * T4,
                    0.0L, 360.0L) * kDegree;
    const long double M =
        ReduceAngle(347.3477L + 27.1577721L * kA - 0.0008323L * T2 - 0.000001L * T3, 0.0L, 360.0L) * kDegree;
    const long double F =
        ReduceAngle(316.6109L + 364.5287911L * kA - 0.0125131L * T2 - 0.0000148L * T3, 0.0L, 360.0L) * kDegree;
    const long double mean =
        2451534.6698L + 27.55454988L * kA - 0.0006886L * T2 - 0.000001098L * T3 + 0.0000000052L * T4;
    long double sum = 0.0L;
    for (const ApsisTerm& t : terms) sum += (t.c0 + t.c1 * T) * Sin(t.d * D + t.m * M + t.f * F);
    return mean + sum;
}

}  // namespace

long double LunationNumber(long double y) noexcept { return std::nearbyint((y - 2000.0L) * 12.3685L); }

PhaseTerms ComputePhaseTerms(long double k, bool fullMoon) noexcept {
    PhaseTerms p;
    const long double K = fullMoon ? k + 0.5L : k;
    const long double T = K / 1236.85L;
    const long double T2 = T * T, T3 = T2 * T, T4 = T3 * T;
    p.phaseK = K;
    p.phaseT = T;
    p.phaseE = 1.0L - 0.002516L * T - 0.0000074L * T2;
    p.phaseM = (2.5534L + 29.10535669L * K - 0.0000218L * T2 - 0.00000011L * T3) * kDegree;
    p.phaseMprime =
        (201.5643L + 385.81693528L * K + 0.0107438L * T2 + 0.00001239L * T3 - 0.000000058L * T4) * kDegree;
    p.phaseF = (160.7108L + 390.67050274L * K - 0.0016341L * T2 - 0.00000227L * T3 + 0.000000011L * T4) * kDegree;
    p.phaseOmega = (124.7746L - 1.5637558L * K + 0.0020691L * T2 + 0.00000215L * T3) * kDegree;
    p.meanPhaseJDE = 2451550.09765L + 29.530588853L * K + 0.0001337L * T2 - 0.00000015L * T3
                     + 0.00000000073L * T4;

    const long double E = p.phaseE;
    long double sum = 0.0L;
    for (const PhaseTerm& t : kPhaseTerms) {
        long double v = (fullMoon ? t.fullMoon : t.newMoon)
                        * Sin(t.m * p.phaseM + t.mp * p.phaseMprime + t.f * p.phaseF + t.omega * p.phaseOmega);
        if (t.ePower == 1) v *= E;
        if (t.ePower == 2) v *= E * E;
        sum += v;
    }
    p.phaseCorrection = sum;

    long double planetary = 0.0L;
    for (const PlanetaryTerm& t : kPlanetaryTerms) {
        planetary += t.coefficient * Sin((t.a0 + t.a1 * K + t.a2 * T2) * kDegree);
    }
    p.planetaryCorrection = planetary;
    p.phaseDayNumber = p.meanPhaseJDE + p.phaseCorrection + p.planetaryCorrection - kJulianDayOfDayNumberZero;
    return p;
}

Lunation LunationOfYear(long double y) noexcept {
    Lunation l;
    l.k = LunationNumber(y);
    l.newMoon = ComputePhaseTerms(l.k, false);
    l.fullMoon = ComputePhaseTerms(l.k, true);
    return l;
}

Real6 ApsisLunation(std::int16_t year, std::int16_t month, std::int16_t day) noexcept {
    const long double decimalYear =
        year + (DayNumberFromDate(year, month, day) - DayNumberFromDate(year, 1, 1.0L)) / 365.25L;
    return std::nearbyint((decimalYear - 1999.97L) * 13.2555L);
}

long double PerigeeJDEOfApsis(long double kA) noexcept { return ApsisSum(kPerigeeTerms, kA); }
long double ApogeeJDEOfApsis(long double kA) noexcept { return ApsisSum(kApogeeTerms, kA); }

long double PerigeeJDE(std::int16_t year, std::int16_t month, std::int16_t day) noexcept {
    return PerigeeJDEOfApsis(ApsisLunation(year, month, day));
}

long double ApogeeJDE(std::int16_t year, std::int16_t month, std::int16_t day) noexcept {
    return ApogeeJDEOfApsis(ApsisLunation(year, month, day) + 0.5L);
}

void FindLunation(Program& p, long double y, std::uint8_t mode) noexcept {
    // 29.5 / 365 of a year: about one lunation. The cap only guards against
    // an evening absurdly far from y.
    constexpr long double kStep = 0.08082191780821918L;
    constexpr int kMaxSteps = 100000;
    Lunation l = LunationOfYear(y);
    if (mode == 0) {
        const long double evening = p.time.MidnightDayNumber + p.eph.SunsetUT / 24.0L;
        for (int i = 0; i < kMaxSteps && evening - l.newMoon.phaseDayNumber > 30.0L; ++i) {
            y += kStep;
            l = LunationOfYear(y);
        }
    }
    p.eph.LunationPhases = l;
    p.eph.NewMoonDayNumber = l.newMoon.phaseDayNumber;
    p.eph.FullMoonDayNumber = l.fullMoon.phaseDayNumber;
}

}  // namespace hilalix
