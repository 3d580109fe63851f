#include "sky/planet_series.hpp"

#include <cmath>
#include <cstdlib>

#include "ephemeris/fast_math.hpp"
#include "common/numerics.hpp"

namespace hilalix {
namespace planet_tables {
#include "sky/planet_series_terms.inc"
}  // namespace planet_tables

namespace {

// x - Trunc(x), plus 1 when that is negative: 0 <= frac < 1.
long double Frac(long double x) noexcept {
    long double f = x - std::trunc(x);
    if (f < 0.0L) f += 1.0L;
    return f;
}

CosSin AngleOf(long double x) noexcept {
    const SinCosValue v = SinCos(x);
    return {v.cos, v.sin};
}

// Cosine and sine of k times an angle by repeated addition (|k| is small).
CosSin Multiple(CosSin a, int k) noexcept {
    CosSin r;
    const CosSin step{a.c, k < 0 ? -a.s : a.s};
    for (int n = std::abs(k); n > 0; --n) r = AddAngles(r.c, r.s, step.c, step.s);
    return r;
}

// The combination sum of k_j M_j of the member's anomalies.
CosSin Combination(const AnomalyMultiples& k, std::span<const CosSin> anomalies) noexcept {
    CosSin r;
    for (std::size_t j = 0; j < anomalies.size(); ++j) {
        if (k[j] == 0) continue;
        const CosSin m = Multiple(anomalies[j], k[j]);
        r = AddAngles(r.c, r.s, m.c, m.s);
    }
    return r;
}

// Checks at compile time that every multiple fits the tables of BuildMultiples.
constexpr bool FitsTables(const SeriesMember& m) {
    if (m.ownLowest > -1 || m.ownHighest < 1 || m.ownLowest < MultipleTable::kLowest ||
        m.ownHighest > MultipleTable::kHighest || m.anomalies.size() > kMaxSeriesAnomalies) {
        return false;
    }
    for (const SeriesGroup& g : m.groups) {
        if (g.lowest < MultipleTable::kLowest || g.highest > MultipleTable::kHighest) return false;
        if (g.anomaly <= 0 || static_cast<std::size_t>(g.anomaly) >= m.anomalies.size()) return false;
        int elliptic = 0;
        for (std::size_t k = 0; k < g.terms.size(); ++k) {
            const SeriesTerm& t = g.terms[k];
            if (t.i1 < m.ownLowest || t.i1 > m.ownHighest || t.i < g.lowest || t.i > g.highest) return false;
            if (t.it > 0 && (k == 0 || g.terms[k - 1].it != t.it - 1)) return false;
            elliptic += t.i == 0 ? 1 : 0;
        }
        if (elliptic != g.elliptic) return false;
    }
    return true;
}

using namespace planet_tables;
static_assert(FitsTables(kSunMember) && FitsTables(kMercuryMember) && FitsTables(kVenusMember) &&
              FitsTables(kMarsMember) && FitsTables(kJupiterMember) && FitsTables(kSaturnMember) &&
              FitsTables(kUranusMember) && FitsTables(kNeptuneMember) && FitsTables(kPlutoMember));

}  // namespace

long double MeanAnomalyAt(const MeanAnomaly& m, long double T) noexcept {
    return kTwoPi * Frac(m.a + m.b * T);
}

MultipleTable BuildMultiples(CosSin angle, int lowest, int highest) noexcept {
    MultipleTable t;
    auto set = [&t](int k, CosSin v) {
        t.c[k - MultipleTable::kLowest] = v.c;
        t.s[k - MultipleTable::kLowest] = v.s;
    };
    set(0, {1.0L, 0.0L});
    const CosSin up = angle, down{angle.c, -angle.s};
    CosSin v = up;
    for (int k = 1; k <= highest; ++k) {
        set(k, v);
        v = AddAngles(v.c, v.s, up.c, up.s);
    }
    v = down;
    for (int k = -1; k >= lowest; --k) {
        set(k, v);
        v = AddAngles(v.c, v.s, down.c, down.s);
    }
    return t;
}

namespace {

// One term into the sums: a new argument, or (it > 0) the previous one once
// more times T; the six coefficients of a series or a direct term.
template <class Term, class Argument>
void Accumulate(SeriesAccumulator& acc, const Term& t, long double T, Argument&& argument) noexcept {
    if (t.it == 0) {
        const CosSin a = argument();
        acc.u = a.c;
        acc.v = a.s;
    } else {
        acc.u *= T;
        acc.v *= T;
    }
    acc.DL += t.dlc * acc.u + t.dls * acc.v;
    acc.DR += t.drc * acc.u + t.drs * acc.v;
    acc.DB += t.dbc * acc.u + t.dbs * acc.v;
}

}  // namespace

void AddTerm(SeriesAccumulator& acc, const SeriesTerm& t, const MultipleTable& own,
             const MultipleTable& disturber, CosSin phase, long double T) noexcept {
    Accumulate(acc, t, T, [&] {
        const CosSin a = AddAngles(own.C(t.i1), own.S(t.i1), disturber.C(t.i), disturber.S(t.i));
        return AddAngles(a.c, a.s, phase.c, phase.s);
    });
}

EclipticPosition EvaluateSeries(const SeriesMember& m, long double T) noexcept {
    // One cosine and one sine per anomaly.
    std::array<CosSin, kMaxSeriesAnomalies> angles{};
    std::array<long double, kMaxSeriesAnomalies> values{};
    for (std::size_t j = 0; j < m.anomalies.size(); ++j) {
        values[j] = MeanAnomalyAt(m.anomalies[j], T);
        angles[j] = AngleOf(values[j]);
    }
    const std::span<const CosSin> used(angles.data(), m.anomalies.size());
    const MultipleTable own = BuildMultiples(angles[0], m.ownLowest, m.ownHighest);

    SeriesAccumulator acc;
    for (const SeriesGroup& g : m.groups) {
        const MultipleTable disturber = BuildMultiples(angles[g.anomaly], g.lowest, g.highest);
        const CosSin phase = Combination(g.phase, used);
        for (const SeriesTerm& t : g.terms) AddTerm(acc, t, own, disturber, phase, T);
    }
    for (const DirectTerm& d : m.direct) Accumulate(acc, d, T, [&] { return Combination(d.multiples, used); });
    for (const LongPeriodicTerm& lp : m.longPeriodic) acc.DL += lp.amplitude * Sin(kTwoPi * (lp.a + lp.b * T));
    acc.DL += m.polynomial[0] + (m.polynomial[1] + m.polynomial[2] * T) * T;

    const SeriesClosing& c = m.closing;
    EclipticPosition r;
    r.L = 360.0L * Frac(c.L0 + values[0] / kTwoPi + ((c.c1 + c.c2 * T) * T + acc.DL) / 1296000.0L);
    r.R = c.R0 + (c.R1 + c.R2 * T) * T + acc.DR * c.unit;
    r.B = (c.B0 + (c.B1 + c.B2 * T) * T + acc.DB) / 3600.0L;
    return r;
}

EclipticPosition SunSeries(long double T) noexcept { return EvaluateSeries(kSunMember, T); }
EclipticPosition MercurySeries(long double T) noexcept { return EvaluateSeries(kMercuryMember, T); }
EclipticPosition VenusSeries(long double T) noexcept { return EvaluateSeries(kVenusMember, T); }
EclipticPosition MarsSeries(long double T) noexcept { return EvaluateSeries(kMarsMember, T); }
EclipticPosition JupiterSeries(long double T) noexcept { return EvaluateSeries(kJupiterMember, T); }
EclipticPosition SaturnSeries(long double T) noexcept { return EvaluateSeries(kSaturnMember, T); }
EclipticPosition UranusSeries(long double T) noexcept { return EvaluateSeries(kUranusMember, T); }
EclipticPosition NeptuneSeries(long double T) noexcept { return EvaluateSeries(kNeptuneMember, T); }

EclipticPosition PlutoSeries(long double T) noexcept {
    EclipticPosition r = EvaluateSeries(kPlutoMember, T);
    PrecessFromB1950(T, r.L, r.B);
    return r;
}

void PrecessFromB1950(long double T, long double& L, long double& B) noexcept {
    const long double t = T + 0.5L;
    const long double l = L * kTwoPi / 360.0L, b = B * kTwoPi / 360.0L;
    const long double bigPi = 3.044L, smallPi = 0.000228L * t, p = (0.0243764L + 0.00000539L * t) * t;
    const SinCosValue bv = SinCos(b), pv = SinCos(smallPi), lv = SinCos(bigPi - l);
    const long double cb = bv.cos, sb = bv.sin, cp = pv.cos, sp = pv.sin;
    const long double x = cb * lv.cos;
    const long double y = cp * cb * lv.sin - sp * sb;
    const long double z = sp * cb * lv.sin + cp * sb;
    // arcsin z as an arctangent; rounding cannot make the root imaginary.
    B = std::atan(z / std::sqrt(std::fmax(0.0L, (1.0L - z) * (1.0L + z)))) * 360.0L / kTwoPi;
    const long double turn = (bigPi + p - std::atan(y / x)) / kTwoPi;
    L = 360.0L * Frac(x > 0.0L ? turn : turn + 0.5L);
}

const SeriesMember& PlanetSeriesMember(int planet) noexcept {
    switch (planet) {
    case 1: return kMercuryMember;
    case 2: return kVenusMember;
    case 4: return kMarsMember;
    case 5: return kJupiterMember;
    case 6: return kSaturnMember;
    case 7: return kUranusMember;
    case 8: return kNeptuneMember;
    case 9: return kPlutoMember;
    default: return kSunMember;
    }
}

}  // namespace hilalix
