#include "crescent/geometry.hpp"

#include <cmath>

#include "common/numerics.hpp"
#include "ephemeris/coordinates.hpp"
#include "ephemeris/moon.hpp"
#include "ephemeris/rise_set.hpp"
#include "ephemeris/sun.hpp"
#include "state/program.hpp"

namespace hilalix {

namespace {
constexpr long double kMoonRadiusRatio = 0.272481L;  // Moon's radius in Earth equatorial radii
}

long double Elongation(long double ra1, long double dec1, long double ra2, long double dec2) noexcept {
    const long double c = std::sin(dec1) * std::sin(dec2) + std::cos(dec1) * std::cos(dec2) * std::cos(ra1 - ra2);
    return ArcCos(c);  // saturates at 0 and pi
}

long double PhaseAngle(long double moonLongitude, long double moonLatitude, long double sunLongitude,
                       long double moonMeanAnomaly, long double sunMeanAnomaly) noexcept {
    const long double psi = ArcCos(std::cos(moonLongitude - sunLongitude) * std::cos(moonLatitude));
    return kPi - psi -
           (kPi / 180.0L) * 0.1468L * std::sin(psi) * (1.0L - 0.0549L * std::sin(moonMeanAnomaly)) /
               (1.0L - 0.0167L * std::sin(sunMeanAnomaly));
}

long double IlluminatedFraction(long double phaseAngle) noexcept { return (1.0L + std::cos(phaseAngle)) / 2.0L; }

long double LunarMagnitude(long double i) noexcept {
    return -12.73L + 0.026L * std::fabs(i) + 4e-9L * i * i * i * i;
}

long double CrescentWidth(long double semiDiameter, long double elongation) noexcept {
    return semiDiameter * 180.0L / kPi * 60.0L * (1.0L - std::cos(elongation));
}

long double GeocentricSemiDiameter(long double moonParallax) noexcept {
    return std::asin(kMoonRadiusRatio * std::sin(moonParallax));
}

long double BrightLimbAngle(long double sunDec, long double sunRa, long double moonDec, long double moonRa) noexcept {
    const long double num = std::cos(sunDec) * std::sin(sunRa - moonRa);
    const long double den =
        std::sin(sunDec) * std::cos(moonDec) - std::cos(sunDec) * std::sin(moonDec) * std::cos(sunRa - moonRa);
    // Sun and Moon on one hour circle in a degenerate configuration: the limb
    // faces straight east or west by the sign of the numerator.
    if (den == 0.0L) return num < 0.0L ? 1.5L * kPi : 0.5L * kPi;
    long double chi = std::atan(num / den);
    if (den < 0.0L) chi += kPi;
    return ReduceAngle(chi, 0.0L, kTwoPi);
}

long double CriterionRelativeAzimuth(long double sunAzimuth, long double moonAzimuth) noexcept {
    return std::fabs(sunAzimuth - moonAzimuth);
}

long double MoonAgeAt(const Program& p, long double utHours) noexcept {
    return p.time.MidnightDayNumber + (utHours + p.time.DeltaTHours) / 24.0L - p.eph.NewMoonDayNumber;
}

namespace {

// Semi-diameter of the Moon as the last Moon-mode conversion computed it:
// topocentric when that conversion applied the correction.
long double SemiDiameterOfLastMoonPosition(const Program& p) noexcept {
    return TopocentricWanted(p) ? p.eph.MoonTopocentricSemiDiameter : GeocentricSemiDiameter(p.eph.MoonParallax);
}

}  // namespace

MoonSunSituation ComputeSituation(Program& p, long double t) {
    const long double d0 = p.time.MidnightDayNumber;
    MoonSunSituation s;
    s.instantUt = t;
    Nutation(p, d0);
    SunPosition(p, d0, t, 0);
    s.sunRightAscension = p.eph.RightAscension;
    s.sunDeclination = p.eph.Declination;
    MoonPosition(p, d0, t);
    s.distanceKm = p.eph.MoonDistanceKm;
    EclipticToEquatorial(p, p.eph.MoonLongitude + p.eph.NutationLongitude * kDegree, p.eph.MoonLatitude, d0, t, 'm');
    s.moonRightAscension = p.eph.RightAscension;
    s.moonDeclination = p.eph.Declination;
    s.semiDiameter = SemiDiameterOfLastMoonPosition(p);
    s.elongation = Elongation(s.moonRightAscension, s.moonDeclination, s.sunRightAscension, s.sunDeclination);
    s.phaseAngle = PhaseAngle(p.eph.MoonLongitude, p.eph.MoonLatitude, p.eph.SunLongitude, p.eph.MoonMeanAnomaly,
                              p.eph.SunMeanAnomaly);
    s.illuminatedFraction = IlluminatedFraction(s.phaseAngle);
    s.moonAge = MoonAgeAt(p, t);
    return s;
}

void FillHorizonCoordinates(Program& p, MoonSunSituation& s, long double localHours, std::int16_t refractionMode) {
    EquatorialToHorizontal(p, s.moonRightAscension / kDegree, s.moonDeclination / kDegree, localHours, refractionMode);
    s.moonAltitude = p.eph.Altitude;
    s.moonAzimuth = p.eph.Azimuth;
    EquatorialToHorizontal(p, s.sunRightAscension / kDegree, s.sunDeclination / kDegree, localHours, refractionMode);
    s.sunAltitude = p.eph.Altitude;
    s.sunAzimuth = p.eph.Azimuth;
}

void ComputeCurrentGeometry(Program& p) {
    MoonSunSituation& s = p.crescent.SituationAtTime;
    const long double d0 = p.time.MidnightDayNumber;
    const long double t = p.time.UniversalHours;
    const long double local = t + p.CurrentPlace.zone / 15.0L;
    // The Moon as the caller has just computed it for this instant.
    s.instantUt = t;
    s.moonRightAscension = p.eph.RightAscension;
    s.moonDeclination = p.eph.Declination;
    s.moonAltitude = p.eph.Altitude;
    s.moonAzimuth = p.eph.Azimuth;
    s.distanceKm = p.eph.MoonDistanceKm;
    s.semiDiameter = SemiDiameterOfLastMoonPosition(p);
    s.moonAge = MoonAgeAt(p, t);

    Nutation(p, d0);
    SunPosition(p, d0, t, 0);
    s.sunRightAscension = p.eph.RightAscension;
    s.sunDeclination = p.eph.Declination;
    s.elongation = Elongation(s.moonRightAscension, s.moonDeclination, s.sunRightAscension, s.sunDeclination);
    s.phaseAngle = PhaseAngle(p.eph.MoonLongitude, p.eph.MoonLatitude, p.eph.SunLongitude, p.eph.MoonMeanAnomaly,
                              p.eph.SunMeanAnomaly);
    s.illuminatedFraction = IlluminatedFraction(s.phaseAngle);
    p.crescent.LongitudeDifference =
        (kPi / 180.0L) * p.eph.NutationLongitude + p.eph.MoonLongitude - p.eph.SunLongitude;
    p.crescent.BrightLimbPositionAngle =
        BrightLimbAngle(s.sunDeclination, s.sunRightAscension, s.moonDeclination, s.moonRightAscension);
    p.crescent.MoonParallacticAngle = ParallacticAngle(p, s.moonDeclination, s.moonRightAscension, local);
}

long double MoonsetLag(const Program& p) noexcept {
    const long double sunset = p.settings.timeMode == 1 ? static_cast<long double>(p.eph.SunsetUT)
                                                        : p.eph.SunsetLocal + p.time.SummerTimeInForce;
    return p.eph.EventSet - sunset;
}

long double BestTime(const Program& p, long double lagHours) noexcept {
    const long double sunset = p.settings.timeMode == 1 ? static_cast<long double>(p.eph.SunsetUT)
                                                        : p.eph.SunsetLocal + p.time.SummerTimeInForce;
    return sunset + 4.0L / 9.0L * lagHours;
}

long double ComputeMinus5Time(Program& p, int passes) {
    const long double t = SunAtDepression(p, passes);
    p.crescent.Minus5Time = t;
    p.crescent.Minus5Flag = p.eph.DepressionStatus != RiseSet::kRisesAndSets ? 1 : 0;
    return t;
}

}  // namespace hilalix
