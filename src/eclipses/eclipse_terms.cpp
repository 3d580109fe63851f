#include "eclipses/eclipse_terms.hpp"

#include <cmath>

#include "ephemeris/coordinates.hpp"
#include "ephemeris/phases.hpp"

namespace hilalix {
namespace {

// Beyond this the Moon is too far from a node for any eclipse.
constexpr long double kNodeLimitSinF = 0.36L;
// |gamma| up to which the shadow axis meets the Earth (its flattening included).
constexpr long double kCentralLimit = 0.9972L;
// Greatest |gamma| - u of a solar eclipse, and the terms of the lunar magnitudes.
constexpr long double kSolarLimit = 1.5433L;
constexpr long double kPenumbraRadius = 1.5573L;
constexpr long double kUmbraRadius = 1.0128L;
constexpr long double kLunarMagnitudeScale = 0.5450L;

}  // namespace

EclipseTerms ComputeEclipseTerms(const PhaseTerms& ph, bool fullMoon) noexcept {
    using std::sin, std::cos;
    const long double k = ph.phaseK, T = ph.phaseT, E = ph.phaseE;
    const long double M = ph.phaseM, Mp = ph.phaseMprime, F = ph.phaseF, Om = ph.phaseOmega;

    EclipseTerms e;
    e.F1 = F - 0.02665L * kDegree * sin(Om);
    e.A1 = (299.77L + 0.107408L * k - 0.009173L * T * T) * kDegree;
    const long double F1 = e.F1;

    // The phase series again, with the node correction in F1 and the
    // coefficients of greatest eclipse.
    e.t = (ph.meanPhaseJDE - kJulianDayOfDayNumberZero)
          + (fullMoon ? -0.4065L : -0.4075L) * sin(Mp) + (fullMoon ? 0.1727L : 0.1721L) * E * sin(M)
          + 0.0161L * sin(2 * Mp) - 0.0097L * sin(2 * F1) + 0.0073L * E * sin(Mp - M)
          - 0.0050L * E * sin(Mp + M) - 0.0023L * sin(Mp - 2 * F1) + 0.0021L * E * sin(2 * M)
          + 0.0012L * sin(Mp + 2 * F1) + 0.0006L * E * sin(2 * Mp + M) - 0.0004L * sin(3 * Mp)
          - 0.0003L * E * sin(M + 2 * F1) + 0.0003L * sin(e.A1) - 0.0002L * E * sin(M - 2 * F1)
          - 0.0002L * E * sin(2 * Mp - M) - 0.0002L * sin(Om);

    e.P = 0.2070L * E * sin(M) + 0.0024L * E * sin(2 * M) - 0.0392L * sin(Mp) + 0.0116L * sin(2 * Mp)
          - 0.0073L * E * sin(Mp + M) + 0.0067L * E * sin(Mp - M) + 0.0118L * sin(2 * F1);
    e.Q = 5.2207L - 0.0048L * E * cos(M) + 0.0020L * E * cos(2 * M) - 0.3299L * cos(Mp)
          - 0.0060L * E * cos(Mp + M) + 0.0041L * E * cos(Mp - M);
    e.W = std::fabs(cos(F1));
    e.gamma = (e.P * cos(F1) + e.Q * sin(F1)) * (1.0L - 0.0048L * e.W);
    e.u = 0.0059L + 0.0046L * E * cos(M) - 0.0182L * cos(Mp) + 0.0004L * cos(2 * Mp) - 0.0005L * cos(M + Mp);
    return e;
}

SolarEclipseKind ClassifySolarEclipse(long double gamma, long double u) noexcept {
    const long double g = std::fabs(gamma);
    if (g <= kCentralLimit) {
        if (u < 0.0L) return SolarEclipseKind::Total;
        if (u > 0.0047L) return SolarEclipseKind::Annular;
        // The Earth's surface reaches into the umbra where the axis is
        // closer to the Moon than the fundamental plane.
        return u < 0.00464L * std::sqrt(1.0L - gamma * gamma) ? SolarEclipseKind::AnnularTotal
                                                                : SolarEclipseKind::Annular;
    }
    return g < kCentralLimit + std::fabs(u) ? SolarEclipseKind::TotalOrAnnular : SolarEclipseKind::Partial;
}

std::optional<SolarEclipse> SolarEclipseAtNewMoon(const PhaseTerms& newMoon) noexcept {
    if (std::fabs(std::sin(newMoon.phaseF)) > kNodeLimitSinF) return std::nullopt;
    SolarEclipse s;
    s.k = newMoon.phaseK;
    s.terms = ComputeEclipseTerms(newMoon, false);
    const long double g = std::fabs(s.terms.gamma), u = s.terms.u;
    if (g > kSolarLimit + u) return std::nullopt;
    s.central = g <= kCentralLimit;
    s.kind = ClassifySolarEclipse(s.terms.gamma, u);
    if (s.kind == SolarEclipseKind::Partial) s.magnitude = (kSolarLimit + u - g) / (0.5461L + 2.0L * u);
    return s;
}

std::optional<LunarEclipse> LunarEclipseAtFullMoon(const PhaseTerms& fullMoon) noexcept {
    if (std::fabs(std::sin(fullMoon.phaseF)) > kNodeLimitSinF) return std::nullopt;
    LunarEclipse l;
    l.k = fullMoon.phaseK;
    l.terms = ComputeEclipseTerms(fullMoon, true);
    const long double g = std::fabs(l.terms.gamma), u = l.terms.u;
    l.penumbralMagnitude = (kPenumbraRadius + u - g) / kLunarMagnitudeScale;
    l.umbralMagnitude = (kUmbraRadius - u - g) / kLunarMagnitudeScale;
    if (l.penumbralMagnitude < 0.0L && l.umbralMagnitude < 0.0L) return std::nullopt;
    if (l.umbralMagnitude > 0.0L)
        l.kind = LunarEclipseKind::Umbral;
    else if (l.penumbralMagnitude > 0.0L)
        l.kind = LunarEclipseKind::Penumbral;
    else
        l.kind = LunarEclipseKind::NoEclipse;
    return l;
}

}  // namespace hilalix
