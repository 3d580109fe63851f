// Meeus's eclipse method: from the new or full moon of one lunation (the
// quantities of the phase series) to the instant of greatest eclipse, the
// least distance gamma of the shadow axis from the Earth's centre, the radius
// u of the umbral cone in the fundamental plane, and from these the kind and
// magnitude of a solar eclipse or the magnitudes of a lunar one. No position
// of the Sun or Moon is computed.
#pragma once
#include <cstdint>
#include <optional>

#include "state/ephemeris_state.hpp"

namespace hilalix {

// The intermediate quantities of one new or full moon. Angles in radians.
struct EclipseTerms {
    long double F1 = 0;     // argument of latitude corrected for the node
    long double A1 = 0;     // the planetary argument of the phase series
    long double t = 0;      // greatest eclipse, day number (JDE - 2415020), Dynamical Time
    long double P = 0;
    long double Q = 0;
    long double W = 0;      // |cos F1|
    long double gamma = 0;  // Earth radii; positive north
    long double u = 0;      // Earth radii; negative for a total eclipse
};

// The quantities of the new moon (fullMoon false) or full moon of a lunation.
EclipseTerms ComputeEclipseTerms(const PhaseTerms& phase, bool fullMoon) noexcept;

enum class SolarEclipseKind : std::uint8_t {
    Total,           // central
    Annular,         // central
    AnnularTotal,    // central, hybrid
    TotalOrAnnular,  // non-central: the axis misses the Earth, part of the umbra or antumbra does not
    Partial,         // non-central
};

struct SolarEclipse {
    long double k = 0;  // lunation number
    EclipseTerms terms;
    bool central = false;  // |gamma| <= 0.9972: the shadow axis meets the Earth
    SolarEclipseKind kind = SolarEclipseKind::Partial;
    long double magnitude = 0;  // greatest magnitude, partial eclipses only (0 otherwise)
};

enum class LunarEclipseKind : std::uint8_t {
    Umbral,     // the Moon enters the umbra (partial, or total when umbralMagnitude >= 1)
    Penumbral,  // the penumbra only
    NoEclipse,  // both magnitudes exactly 0: a grazing touch of the penumbra
};

struct LunarEclipse {
    long double k = 0;  // lunation number plus 0.5
    EclipseTerms terms;
    long double penumbralMagnitude = 0;  // Mp
    long double umbralMagnitude = 0;     // Mu; negative when the Moon misses the umbra
    LunarEclipseKind kind = LunarEclipseKind::NoEclipse;
};

// The solar eclipse at this new moon, if any: none when the Moon is too far
// from the node (|sin F| > 0.36) or the shadow misses the Earth.
std::optional<SolarEclipse> SolarEclipseAtNewMoon(const PhaseTerms& newMoon) noexcept;

// The lunar eclipse at this full moon, if any: none when the Moon is too far
// from the node or both magnitudes are negative.
std::optional<LunarEclipse> LunarEclipseAtFullMoon(const PhaseTerms& fullMoon) noexcept;

// The kind of a solar eclipse from gamma and u.
SolarEclipseKind ClassifySolarEclipse(long double gamma, long double u) noexcept;

}  // namespace hilalix
