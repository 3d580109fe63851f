// Schaefer's contrast model of crescent visibility: at one instant, the
// faintest source the eye (or the eye behind binoculars) can detect against
// the sky at the Moon's place, and how much brighter than that the crescent
// is. After B. E. Schaefer, "Visibility of the lunar crescent", QJRAS 29
// (1988) 511; "Astronomy and the limits of vision", Vistas in Astronomy 36
// (1993) 311; and his visibility-limit method in Sky & Telescope (1998).
//
//  - Crescent brightness: the Moon's V magnitude from its phase angle
//    (-12.73 + 0.026 i + 4e-9 i^4, the law Schaefer's program uses) and its
//    distance (5 log10(d / 384400 km)). The crescent is narrower than the
//    eye resolves, so what is detected is its total light, as for a point
//    source. Near the Sun the crescent shortens (Danjon): Schaefer (QJRAS 32,
//    1991, 265) finds it invisible within 7 degrees. The model lets the
//    visible arc shrink from the half circle to nothing at 7 degrees, its
//    half-length 90 (1 - 7 / E) degrees, and counts the light of that middle
//    part, the width going as the cosine of the angle from the middle: the
//    light is sin(half-length) of the whole crescent's.
//  - Eye threshold: Hecht's law as Schaefer fitted it, the threshold
//    illuminance I = c1 (1 + sqrt(c2 B))^2 foot-candles for a sky of B nL,
//    night vision below 1500 nL and day vision above; the faintest magnitude
//    above the atmosphere is -16.57 - 2.5 log10 I less the extinction.
//  - Optical aid (binoculars of aperture D, magnification M and transmission
//    t): the light of the crescent grows by t (D / p)^2 (the eye pupil p,
//    or M p when the exit pupil D / M is wider than it), the sky behind it
//    dims by t (D / (M p))^2 when the exit pupil is the narrower; the pupil
//    follows the sky's brightness (Moon and Spencer, 1944).
//
// The margin dm = limit - crescent magnitude is positive when the crescent
// can be seen. Kernels in double (see crescent/schaefer_atmosphere.hpp).
#pragma once
#include <cstdint>

#include "common/criterion_id.hpp"
#include "crescent/schaefer_atmosphere.hpp"

namespace hilalix {

struct OpticalAid {
    double apertureMm = 50;
    double magnification = 7;
    double transmission = 0.8;
};

// Where the Sun and the Moon stand at one instant, as seen from the place.
struct SchaeferGeometry {
    double sunAltitude = 0;    // degrees, centre
    double moonAltitude = 0;   // degrees, apparent (refracted), topocentric
    double elongation = 0;     // degrees, topocentric Sun-Moon angle
    double moonDistanceKm = 384400;
};

struct SchaeferMoment {
    bool moonUp = false;       // the Moon above the horizon: the rest is valid only then
    double extinction = 0;     // magnitudes toward the Moon (V)
    double skyBrightness = 0;  // nL at the Moon's place
    double crescentMagnitude = 0;  // above the atmosphere
    double eyeLimit = 0, aidLimit = 0;    // faintest magnitude above the atmosphere
    double eyeMargin = -99, aidMargin = -99;  // limit - crescent; -99 within the Danjon limit
};

inline constexpr double kDanjonLimit = 7.0;  // degrees
// The crescent's V magnitude from the elongation (degrees) and the distance;
// 99 within the Danjon limit.
double SchaeferCrescentMagnitude(double elongation, double moonDistanceKm) noexcept;

// The eye's threshold illuminance (foot-candles) for a point source on a sky of b nL.
double EyeThreshold(double skyNanolamberts) noexcept;

// The eye's pupil (mm) adapted to a sky of b nL.
double EyePupil(double skyNanolamberts) noexcept;

// The faintest magnitude above the atmosphere for the naked eye and through the aid.
double NakedEyeLimit(double skyNanolamberts, double extinction) noexcept;
double OpticalAidLimit(double skyNanolamberts, double extinction, const OpticalAid& aid) noexcept;

// k: the site's V-band extinction coefficients; year for the night sky's solar cycle.
SchaeferMoment SchaeferModelAt(const SchaeferGeometry& g, const ExtinctionCoefficients& k, double year,
                               const OpticalAid& aid) noexcept;

// The verdict classes, zones as Odeh's: A seen by naked eye (dm of the eye at least
// +0.5), 2 optical aid helps (the eye within half a magnitude of its limit,
// the aid above it), 3 optical aid only, 0 not visible. Half a magnitude is
// the scatter of the threshold between observers and nights.
inline constexpr double kSchaeferEyeSure = 0.5, kSchaeferEyeDoubtful = -0.5;
Verdict SchaeferVerdict(double eyeMargin, double aidMargin) noexcept;

// The best of an evening: each margin at its own best instant; the best time
// is that of the naked eye (of the aid while the Moon is never up enough for the eye).
struct SchaeferEvening {
    bool computed = false;
    double bestTimeUt = 0;       // hours UT
    SchaeferMoment atBest;
    double eyeMargin = -99, aidMargin = -99;
    double aidBestTimeUt = 0;
    Verdict verdict = Verdict::NotVisible;
};
// Adds the instant t (hours UT) to the evening.
void TakeMoment(SchaeferEvening& e, double t, const SchaeferMoment& m) noexcept;
// Sets the verdict from the best margins once every instant is taken.
void FinishEvening(SchaeferEvening& e) noexcept;

}  // namespace hilalix
