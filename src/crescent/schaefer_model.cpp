#include "crescent/schaefer_model.hpp"

#include <algorithm>
#include <cmath>

namespace hilalix {
namespace {

constexpr double kRad = 3.14159265358979323846 / 180.0;
constexpr double kSunDistanceKm = 1.496e8;  // a mean distance is enough for the phase angle
constexpr double kNoMargin = -99;
constexpr double kNoCrescent = 99;  // fainter than anything seen

}  // namespace

double SchaeferCrescentMagnitude(double elongation, double moonDistanceKm) noexcept {
    const double e = elongation * kRad;
    // The phase angle at the Moon (Sun-Moon-observer) from the elongation.
    const double i = std::atan2(kSunDistanceKm * std::sin(e), moonDistanceKm - kSunDistanceKm * std::cos(e)) / kRad;
    const double wholeMoon = -12.73 + 0.026 * i + 4e-9 * i * i * i * i + 5.0 * std::log10(moonDistanceKm / 384400.0);
    // The crescent shortens toward the Sun, to nothing at the Danjon limit;
    // what is left is its middle, whose width (and light) goes as the cosine
    // of the angle from the middle.
    if (!(elongation > kDanjonLimit)) return kNoCrescent;
    const double halfArc = 90.0 * (1.0 - kDanjonLimit / elongation);
    return wholeMoon - 2.5 * std::log10(std::sin(halfArc * kRad));
}

double EyeThreshold(double b) noexcept {
    // Night vision (rods) on a dark sky, day vision (cones) above 1500 nL.
    const bool day = b > 1500.0;
    const double c1 = day ? std::pow(10.0, -8.35) : std::pow(10.0, -9.8);
    const double c2 = day ? std::pow(10.0, -5.9) : std::pow(10.0, -1.9);
    const double r = 1.0 + std::sqrt(c2 * b);
    return c1 * r * r;
}

double EyePupil(double b) noexcept {
    const double millilamberts = std::max(b, 1e-6) * 1e-6;
    return 4.9 - 3.0 * std::tanh(0.4 * std::log10(millilamberts));
}

double NakedEyeLimit(double b, double extinction) noexcept {
    return -16.57 - 2.5 * std::log10(EyeThreshold(b)) - extinction;
}

double OpticalAidLimit(double b, double extinction, const OpticalAid& aid) noexcept {
    const double pupil = EyePupil(b);
    const double exitPupil = aid.apertureMm / aid.magnification;
    // The eye takes all the light the aid gathers only while the exit pupil
    // fits inside its own pupil; beyond, the aid works as one of aperture M p.
    const double used = std::min(aid.apertureMm, aid.magnification * pupil);
    const double gain = aid.transmission * (used / pupil) * (used / pupil);
    const double skyFactor = aid.transmission * std::min(1.0, (exitPupil / pupil) * (exitPupil / pupil));
    return -16.57 - 2.5 * std::log10(EyeThreshold(b * skyFactor) / gain) - extinction;
}

SchaeferMoment SchaeferModelAt(const SchaeferGeometry& g, const ExtinctionCoefficients& k, double year,
                               const OpticalAid& aid) noexcept {
    SchaeferMoment m;
    m.crescentMagnitude = SchaeferCrescentMagnitude(g.elongation, g.moonDistanceKm);
    if (!(g.moonAltitude > 0.0)) return m;
    m.moonUp = true;
    if (m.crescentMagnitude >= kNoCrescent) return m;  // no crescent to see: the margins stay at -99
    const double z = 90.0 - g.moonAltitude;
    m.extinction = ExtinctionMagnitudes(k, z);
    m.skyBrightness = SchaeferSkyBrightness(z, g.elongation, g.sunAltitude, k.Total(), year).total;
    m.eyeLimit = NakedEyeLimit(m.skyBrightness, m.extinction);
    m.aidLimit = OpticalAidLimit(m.skyBrightness, m.extinction, aid);
    m.eyeMargin = m.eyeLimit - m.crescentMagnitude;
    m.aidMargin = m.aidLimit - m.crescentMagnitude;
    return m;
}

Verdict SchaeferVerdict(double eye, double aid) noexcept {
    if (eye >= kSchaeferEyeSure) return Verdict::A;
    if (aid >= 0.0) return eye >= kSchaeferEyeDoubtful ? Verdict::B : Verdict::C;
    return Verdict::NotVisible;
}

void TakeMoment(SchaeferEvening& e, double t, const SchaeferMoment& m) noexcept {
    if (!m.moonUp) return;
    if (!e.computed || m.eyeMargin > e.eyeMargin) {
        e.eyeMargin = m.eyeMargin;
        e.bestTimeUt = t;
        e.atBest = m;
    }
    if (!e.computed || m.aidMargin > e.aidMargin) {
        e.aidMargin = m.aidMargin;
        e.aidBestTimeUt = t;
    }
    e.computed = true;
}

void FinishEvening(SchaeferEvening& e) noexcept {
    e.verdict = e.computed ? SchaeferVerdict(e.eyeMargin, e.aidMargin) : Verdict::NotVisible;
    if (!e.computed) e.eyeMargin = e.aidMargin = kNoMargin;
}

}  // namespace hilalix
