// The criteria as pure kernels of the quantities each one compares (degrees
// and minutes unless stated): no allocation, no I/O, no shared state. The
// evening tests (crescent/evening_tests.hpp) call them; the tests check them
// at their thresholds.
//
// The criteria after the classical thirteen:
//  14 Yallop (as published). B. D. Yallop, "A Method for Predicting the First
//     Sighting of the New Crescent Moon", NAO Technical Note 69 (1997, rev.
//     1998). At the best time Tb = sunset + 4/9 lag: ARCV, ARCL and DAZ
//     geocentric and airless; the width W' = SD' (1 - cos ARCL) with the
//     topocentric semi-diameter SD' = SD (1 + sin h sin pi), SD = 0.27245 pi
//     and h the Moon's geocentric altitude. q and the categories as criterion
//     12: A q > +0.216, B > -0.014, C > -0.160, D >= -0.232, E/F below.
//     Criterion 12 keeps its topocentric ARCV and ARCL.
//  15 Odeh 2004. M. Sh. Odeh, "New Criterion for Lunar Crescent Visibility",
//     Experimental Astronomy 18, 39-64 (2004, publ. 2006). At the same best
//     time, topocentric airless ARCV and the topocentric width W:
//     V = ARCV - (-0.1018 W^3 + 0.7319 W^2 - 6.3226 W + 7.1651); zone A
//     V >= 5.65 (naked eye), B 2 <= V < 5.65 (optical aid, may be seen by
//     eye), C -0.96 <= V < 2 (optical aid only), D below (not visible).
//     Below his Danjon limit, ARCL 6.4 degrees (the smallest ARCL of all the
//     sightings his criterion is fitted to, stated with it), a crescent is
//     not visible whatever V.
//  16 MABIMS 2021. The criterion adopted by the religious-affairs ministers of
//     Brunei, Indonesia, Malaysia and Singapore (2021): at sunset the Moon's
//     altitude at least 3 degrees and the elongation at least 6.4 degrees. The
//     altitude is taken above the horizon of the place (topocentric, centre of
//     the disc, airless), the elongation geocentric, at apparent sunset.
//  17 Turkey 2016. Decision of the International Hijri Calendar Union Congress,
//     Istanbul, 2016 (unified calendar): elongation at least 8 degrees and
//     altitude at least 5 degrees at sunset, taken as for MABIMS. As a place
//     criterion it tests the place; crescent/unified_calendar.hpp applies
//     it to the whole Earth with its provisions.
//  18 Umm al-Qura. The rule of the Saudi calendar since 1420 AH: at Makkah, on
//     the evening examined, the conjunction before sunset and the moonset
//     after sunset. It is tested at Makkah whatever the place.
#pragma once
#include <cstdint>

#include "common/criterion_id.hpp"
#include "common/real6.hpp"

namespace hilalix {

inline constexpr long double kYallopQNotComputed = -999.0L;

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
    Verdict verdict = Verdict::NotVisible;
    Real6 q = kYallopQNotComputed;
};
// Yallop's polynomial P of the crescent width W (arc-minutes), 6-byte real.
Real6 YallopPolynomial(Real6 width) noexcept;
// Yallop's width W = (1 - cos ARCL) x s (ARCL degrees, s arc-minutes).
Real6 YallopCrescentWidth(long double elongation, long double semiDiameterArcmin) noexcept;
// Category and q from the relative altitude ARCV (degrees) and W; ARCV < 0
// gives 0 with q left at -999.
YallopResult YallopVerdict(long double relativeAltitude, Real6 width) noexcept;

// Yallop's topocentric width W' (arc-minutes) from the geocentric elongation
// ARCL (degrees), the Moon's horizontal parallax pi (radians) and its
// geocentric altitude h (degrees).
long double YallopPublishedWidth(long double arcl, long double moonParallax, long double moonAltitude) noexcept;

// Odeh's zones as verdicts: A 1, B 2, C 3, D 0.
struct OdehResult {
    Verdict verdict = Verdict::NotVisible;
    long double v = 0;
};
// The ARCV of Odeh's curve for a width W (arc-minutes): V = ARCV - this.
long double OdehCurve(long double width) noexcept;
// V and the zone; zone D (not visible) for an ARCL (degrees) below the
// Danjon limit, V still given.
OdehResult OdehVerdict(long double arcv, long double width, long double arcl) noexcept;
inline constexpr long double kOdehZoneA = 5.65L, kOdehZoneB = 2.0L, kOdehZoneC = -0.96L;
inline constexpr long double kOdehDanjonLimit = 6.4L;  // degrees of ARCL

inline constexpr long double kMabimsAltitude = 3.0L, kMabimsElongation = 6.4L;
inline constexpr long double kTurkeyAltitude = 5.0L, kTurkeyElongation = 8.0L;
Verdict MabimsVerdict(long double altitude, long double elongation) noexcept;
Verdict Turkey2016Verdict(long double altitude, long double elongation) noexcept;

// The conjunction before sunset (age at sunset > 0) and the moonset after it.
Verdict UmmAlQuraVerdict(long double ageAtSunsetHours, bool moonSets, long double lagMinutes) noexcept;

}  // namespace hilalix
