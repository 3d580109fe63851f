#include "ephemeris/moon.hpp"

#include <cmath>
#include <cstdint>
#include <iterator>
#include <utility>

#include "common/numerics.hpp"
#include "common/real6.hpp"
#include "ephemeris/coordinates.hpp"
#include "ephemeris/fast_math.hpp"
#include "state/program.hpp"

namespace hilalix {
namespace {

// One periodic term: coefficient (degrees) x E^ePower x sin or cos of
// d D + m M + mp M' + f F.
struct MoonTerm {
    double coefficient;
    std::int8_t d, m, mp, f;
    std::int8_t ePower;
};

// Longitude (sine), latitude (sine) and parallax (cosine) terms, in the order
// they are summed.
inline constexpr MoonTerm kLongitudeTerms[] = {
    {+6.288750, 0, 0, 1, 0, 0},
    {+1.274018, 2, 0, -1, 0, 0},
    {+0.658309, 2, 0, 0, 0, 0},
    {+0.213616, 0, 0, 2, 0, 0},
    {-0.185596, 0, 1, 0, 0, 1},
    {-0.114336, 0, 0, 0, 2, 0},
    {+0.058793, 2, 0, -2, 0, 0},
    {+0.057212, 2, -1, -1, 0, 1},
    {+0.053320, 2, 0, 1, 0, 0},
    {+0.045874, 2, -1, 0, 0, 1},
    {+0.041024, 0, -1, 1, 0, 1},
    {-0.034718, 1, 0, 0, 0, 0},
    {-0.030465, 0, 1, 1, 0, 1},
    {+0.015326, 2, 0, 0, -2, 0},
    {-0.012528, 0, 0, 1, 2, 0},
    {-0.010980, 0, 0, -1, 2, 0},
    {+0.010674, 4, 0, -1, 0, 0},
    {+0.010034, 0, 0, 3, 0, 0},
    {+0.008548, 4, 0, -2, 0, 0},
    {-0.007910, 2, 1, -1, 0, 1},
    {-0.006783, 2, 1, 0, 0, 1},
    {+0.005162, -1, 0, 1, 0, 0},
    {+0.005000, 1, 1, 0, 0, 1},
    {+0.003862, 4, 0, 0, 0, 0},
    {+0.004049, 2, -1, 1, 0, 1},
    {+0.003996, 2, 0, 2, 0, 0},
    {+0.003665, 2, 0, -3, 0, 0},
    {+0.002695, 0, -1, 2, 0, 1},
    {+0.002602, -2, 0, 1, -2, 0},
    {+0.002396, 2, -1, -2, 0, 1},
    {-0.002349, 1, 0, 1, 0, 0},
    {+0.002249, 2, -2, 0, 0, 2},
    {-0.002125, 0, 1, 2, 0, 1},
    {-0.002079, 0, 2, 0, 0, 2},
    {+0.002059, 2, -2, -1, 0, 2},
    {-0.001773, 2, 0, 1, -2, 0},
    {-0.001595, 2, 0, 0, 2, 0},
    {+0.001220, 4, -1, -1, 0, 1},
    {-0.001110, 0, 0, 2, 2, 0},
    {+0.000892, -3, 0, 1, 0, 0},
    {-0.000811, 2, 1, 1, 0, 1},
    {+0.000761, 4, -1, -2, 0, 1},
    {+0.000704, -2, -2, 1, 0, 2},
    {+0.000693, 2, 1, -2, 0, 1},
    {+0.000598, 2, -1, 0, -2, 1},
    {+0.000550, 4, 0, 1, 0, 0},
    {+0.000538, 0, 0, 4, 0, 0},
    {+0.000521, 4, -1, 0, 0, 1},
    {+0.000486, -1, 0, 2, 0, 0},
    {+0.000717, 0, -2, 1, 0, 2},
};

inline constexpr MoonTerm kLatitudeTerms[] = {
    {+5.128189, 0, 0, 0, 1, 0},
    {+0.280606, 0, 0, 1, 1, 0},
    {+0.277693, 0, 0, 1, -1, 0},
    {+0.173238, 2, 0, 0, -1, 0},
    {+0.055413, 2, 0, -1, 1, 0},
    {+0.046272, 2, 0, -1, -1, 0},
    {+0.032573, 2, 0, 0, 1, 0},
    {+0.017198, 0, 0, 2, 1, 0},
    {+0.009267, 2, 0, 1, -1, 0},
    {+0.008823, 0, 0, 2, -1, 0},
    {+0.008247, 2, -1, 0, -1, 1},
    {+0.004323, 2, 0, -2, -1, 0},
    {+0.004200, 2, 0, 1, 1, 0},
    {+0.003372, -2, -1, 0, 1, 1},
    {+0.002472, 2, -1, -1, 1, 1},
    {+0.002222, 2, -1, 0, 1, 1},
    {+0.002072, 2, -1, -1, -1, 1},
    {+0.001877, 0, -1, 1, 1, 1},
    {+0.001828, 4, 0, -1, -1, 0},
    {-0.001803, 0, 1, 0, 1, 1},
    {-0.001750, 0, 0, 0, 3, 0},
    {+0.001570, 0, -1, 1, -1, 1},
    {-0.001487, 1, 0, 0, 1, 0},
    {-0.001481, 0, 1, 1, 1, 1},
    {+0.001417, 0, -1, -1, 1, 1},
    {+0.001350, 0, -1, 0, 1, 1},
    {+0.001330, -1, 0, 0, 1, 0},
    {+0.001106, 0, 0, 3, 1, 0},
    {+0.001020, 4, 0, 0, -1, 0},
    {+0.000833, 4, 0, -1, 1, 0},
    {+0.000781, 0, 0, 1, -3, 0},
    {+0.000670, 4, 0, -2, 1, 0},
    {+0.000606, 2, 0, 0, -3, 0},
    {+0.000597, 2, 0, 2, -1, 0},
    {+0.000492, 2, -1, 1, -1, 1},
    {+0.000450, -2, 0, 2, -1, 0},
    {+0.000439, 0, 0, 3, -1, 0},
    {+0.000423, 2, 0, 2, 1, 0},
    {+0.000422, 2, 0, -3, -1, 0},
    {-0.000367, 2, 1, -1, 1, 1},
    {-0.000353, 2, 1, 0, 1, 1},
    {+0.000331, 4, 0, 0, 1, 0},
    {+0.000317, 2, -1, 1, 1, 1},
    {+0.000306, 2, -2, 0, -1, 2},
    {-0.000283, 0, 0, 1, 3, 0},
};

inline constexpr MoonTerm kParallaxTerms[] = {
    {+0.051818, 0, 0, 1, 0, 0},
    {+0.009531, 2, 0, -1, 0, 0},
    {+0.007843, 2, 0, 0, 0, 0},
    {+0.002824, 0, 0, 2, 0, 0},
    {+0.000857, 2, 0, 1, 0, 0},
    {+0.000533, 2, -1, 0, 0, 1},
    {+0.000401, 2, -1, -1, 0, 1},
    {+0.000320, 0, -1, 1, 0, 1},
    {-0.000271, 1, 0, 0, 0, 0},
    {-0.000264, 0, 1, 1, 0, 1},
    {-0.000198, 0, 0, -1, 2, 0},
    {+0.000173, 0, 0, 3, 0, 0},
    {+0.000167, 4, 0, -1, 0, 0},
    {-0.000111, 0, 1, 0, 0, 1},
    {+0.000103, 4, 0, -2, 0, 0},
    {-0.000084, -2, 0, 2, 0, 0},
    {-0.000083, 2, 1, 0, 0, 1},
    {+0.000079, 2, 0, 2, 0, 0},
    {+0.000072, 4, 0, 0, 0, 0},
    {+0.000064, 2, -1, 1, 0, 1},
    {-0.000063, 2, 1, -1, 0, 1},
    {+0.000041, 1, 1, 0, 0, 1},
    {+0.000035, 0, -1, 2, 0, 1},
    {-0.000033, -2, 0, 3, 0, 0},
    {-0.000030, 1, 0, 1, 0, 0},
    {-0.000029, -2, 0, 0, 2, 0},
    {-0.000029, 0, 1, 2, 0, 1},
    {+0.000026, 2, -2, 0, 0, 2},
    {-0.000023, -2, 0, 1, 2, 0},
    {+0.000019, 4, -1, -1, 0, 1},
};

// 360 x frac(t / period) in degrees, frac by the floor (0..1 for any t).
long double Phase(long double t, long double period) noexcept {
    const long double x = t / period;
    return 360.0L * (x - FloorIntValue(x));
}

// cos and sin of whole multiples -max..max of one angle, by repeated
// rotation: one sine and cosine per angle instead of one per term. The
// series runs in double precision (each term is below 6.3 degrees, so its
// rounding stays near 1e-17 radians), which keeps it well under a
// microsecond; the mean elements and the sums stay long double.
struct Rotation {
    double c, s;
};

inline Rotation Turn(const Rotation& a, const Rotation& b) noexcept {
    return {a.c * b.c - a.s * b.s, a.c * b.s + a.s * b.c};
}

template <int Max>
struct Multiples {
    Rotation v[2 * Max + 1];
    explicit Multiples(long double angle) noexcept {
        const SinCosValue b = SinCos(angle);
        v[Max] = {1.0, 0.0};
        v[Max + 1] = {static_cast<double>(b.cos), static_cast<double>(b.sin)};
        for (int n = 2; n <= Max; ++n) v[Max + n] = Turn(v[Max + n - 1], v[Max + 1]);
        for (int n = 1; n <= Max; ++n) v[Max - n] = {v[Max + n].c, -v[Max + n].s};
    }
    const Rotation& operator[](int n) const noexcept { return v[n + Max]; }
};

// The multiples the three series use (D to 4, M to 2, M' to 4, F to 3).
struct Arguments {
    Multiples<4> D;
    Multiples<2> M;
    Multiples<4> Mp;
    Multiples<3> F;
    double E, E2;

};

// cos and sin of d D + m M + mp M' + f F, multiplying only the non-zero
// multiples.
template <int d, int m, int mp, int f>
Rotation Combination(const Arguments& a) noexcept {
    Rotation z = d != 0 ? a.D[d] : m != 0 ? a.M[m] : mp != 0 ? a.Mp[mp] : a.F[f];
    if constexpr (d != 0 && m != 0) z = Turn(z, a.M[m]);
    if constexpr ((d != 0 || m != 0) && mp != 0) z = Turn(z, a.Mp[mp]);
    if constexpr ((d != 0 || m != 0 || mp != 0) && f != 0) z = Turn(z, a.F[f]);
    return z;
}

// One term of a table: coefficient x (1, E or E^2) x sine or cosine. The
// tables are unrolled at compile time, so each term costs only its own
// multiplications.
template <const auto& table, std::size_t i, bool sine>
double Term(const Arguments& a) noexcept {
    constexpr MoonTerm t = table[i];
    const Rotation z = Combination<t.d, t.m, t.mp, t.f>(a);
    double v = t.coefficient * (sine ? z.s : z.c);
    if constexpr (t.ePower == 1) v *= a.E;
    if constexpr (t.ePower == 2) v *= a.E2;
    return v;
}

// The terms summed in table order.
template <const auto& table, bool sine, std::size_t... i>
long double Sum(const Arguments& a, std::index_sequence<i...>) noexcept {
    double sum = 0.0;
    ((sum += Term<table, i, sine>(a)), ...);
    return sum;
}

template <const auto& table>
long double SumSines(const Arguments& a) noexcept {
    return Sum<table, true>(a, std::make_index_sequence<std::size(table)>());
}

template <const auto& table>
long double SumCosines(const Arguments& a) noexcept {
    return Sum<table, false>(a, std::make_index_sequence<std::size(table)>());
}

}  // namespace

MoonPositionResult MoonPosition(long double dn, long double hours) noexcept {
    const long double T = dn / 36525.0L + hours / 876600.0L;
    const long double T2 = T * T;
    const long double t = dn + hours / 24.0L;

    // Mean elements, degrees.
    long double Lm = 270.434164L + Phase(t, 27.32158213L) - (0.001133L - 0.0000019L * T) * T2;
    long double M = 358.475833L + Phase(t, 365.2596407L) - (0.00015L + 0.0000033L * T) * T2;
    long double Mp = 296.104608L + Phase(t, 27.55455094L) + (0.009192L + 0.0000144L * T) * T2;
    long double D = 350.737486L + Phase(t, 29.53058868L) - (0.001436L - 0.0000019L * T) * T2;
    long double F = 11.250889L + Phase(t, 27.21222039L) - (0.003211L + 0.0000003L * T) * T2;
    long double N = 259.183275L - Phase(t, 6798.363307L) + (0.002078L + 0.0000022L * T) * T2;

    // Secular and periodic corrections.
    const long double sa = Sin((51.2L + 20.2L * T) * kDegree);
    const SinCosValue node = SinCos(N * kDegree);
    const long double sn = node.sin;
    const long double k = 0.003964L * Sin((346.56L + (132.87L - 0.0091731L * T) * T) * kDegree);
    const long double g = N + 275.05L - 2.3L * T;
    const SinCosValue gv = SinCos(g * kDegree);
    const long double sg = gv.sin;
    Lm = Lm + 0.000233L * sa + k + 0.001964L * sn;
    M = M - 0.001778L * sa;
    Mp = Mp + 0.000817L * sa + k + 0.002541L * sn;
    F = F + k - 0.024691L * sn - 0.004328L * sg;
    D = D + 0.002011L * sa + k + 0.001964L * sn;
    const long double E = 1.0L - (0.002495L + 0.00000752L * T) * T;

    const Arguments a{Multiples<4>(D * kDegree), Multiples<2>(M * kDegree), Multiples<4>(Mp * kDegree),
                      Multiples<3>(F * kDegree), static_cast<double>(E), static_cast<double>(E * E)};

    MoonPositionResult r;
    r.MoonLongitude = ReduceAngle(Lm * kDegree + SumSines<kLongitudeTerms>(a) * kDegree, 0.0L, kTwoPi);
    r.MoonLatitude = SumSines<kLatitudeTerms>(a) * kDegree
                     * (1.0L - 0.0004664L * node.cos - 0.0000754L * gv.cos);
    r.MoonParallax = (0.950724L + SumCosines<kParallaxTerms>(a)) * kDegree;
    r.MoonDistanceKm = 6378.14L / Sin(r.MoonParallax);
    r.SunMeanAnomaly = M * kDegree;
    r.MoonMeanAnomaly = Mp * kDegree;
    return r;
}

long double MoonHorizonDepression(long double moonParallax) noexcept {
    return 0.27249L * Sin(moonParallax) + 0.0098902L - moonParallax;
}

void MoonPosition(Program& p, long double dn, long double hours) noexcept {
    const MoonPositionResult m = MoonPosition(dn, hours + p.time.DeltaTHours);
    p.eph.MoonLongitude = m.MoonLongitude;
    p.eph.MoonLatitude = m.MoonLatitude;
    p.eph.MoonParallax = m.MoonParallax;
    p.eph.MoonDistanceKm = m.MoonDistanceKm;
    p.eph.SunMeanAnomaly = m.SunMeanAnomaly;
    p.eph.MoonMeanAnomaly = m.MoonMeanAnomaly;
}

}  // namespace hilalix
