// Program-wide state of this subsystem: one value inside Program, copied with it.
#pragma once
#include <cstdint>

#include "common/real6.hpp"

namespace hilalix {

// The Sun and Moon quantities of one instant of the current date.
struct MoonSunSituation {
    long double instantUt = 0;            // hours UT on the current date
    long double sunRightAscension = 0;    // radians, apparent geocentric
    long double sunDeclination = 0;
    long double moonRightAscension = 0;   // radians, apparent; topocentric when the option is on
    long double moonDeclination = 0;
    Real6 distanceKm;                     // Earth-Moon distance
    Real6 semiDiameter;                   // radians
    long double elongation = 0;           // radians (ARCL)
    Real6 phaseAngle;                     // radians, Sun-Moon-Earth
    long double illuminatedFraction = 0;  // 0..1
    long double moonAge = 0;              // days since the conjunction
    long double moonAltitude = 0, moonAzimuth = 0;  // degrees
    long double sunAltitude = 0, sunAzimuth = 0;    // degrees
};

// What the visibility criteria compare, at the evening's sunset.
struct CriterionInputs {
    long double elongation = 0;           // radians (ARCL)
    long double moonAltitude = 0, moonAzimuth = 0;  // degrees
    long double sunAltitude = 0, sunAzimuth = 0;    // degrees
    Real6 relativeAzimuth;                // degrees, |sun azimuth - moon azimuth| (DAZ)
    Real6 moonDistance;                   // km
};

// What the last test of a criterion judged in its own frame compared (Yallop
// as published, Odeh, MABIMS, Turkey 2016, Umm al-Qura: see
// crescent/evening_tests.hpp); `computed` is false when it stopped early.
struct OwnFrameFigures {
    bool computed = false;
    long double instantUt = 0;           // hours UT: best time or sunset
    long double arcv = 0, arcl = 0;      // degrees, in the criterion's own frame
    long double daz = 0;                 // degrees, Sun azimuth - Moon azimuth
    long double width = 0;               // arc-minutes (W' or W)
    long double score = 0;               // Yallop's q or Odeh's V
    long double moonAltitude = 0;        // degrees, topocentric airless, at sunset
    long double elongation = 0;          // degrees, geocentric, at sunset
    long double ageHours = 0;            // at sunset (Umm al-Qura: at Makkah)
    long double lagMinutes = 0;          // moonset - sunset
    bool moonSets = false;               // a moonset was found for the lag
};

// What the last test of Schaefer's model found through the evening (or the
// morning); `computed` is false when the Moon was never up with the Sun down.
struct SchaeferFigures {
    bool computed = false;
    long double bestTimeUt = 0;          // hours UT: the naked eye's best instant
    long double eyeMargin = -99;         // magnitudes: limit - crescent, at the best time
    long double aidMargin = -99;         // the optical aid's, at its own best instant
    long double aidBestTimeUt = 0;
    long double skyBrightness = 0;       // nL at the Moon's place, at the best time
    long double extinction = 0;          // magnitudes toward the Moon, at the best time
    long double crescentMagnitude = 0;   // above the atmosphere
};

// What the last EvaluateCriterion compared besides the prepared inputs, so
// that a report can show each criterion's own quantities. A group is valid
// only when its flag is set (the test reached it).
struct CriterionQuantities {
    long double sunsetUt = 0, sunsetLocal = 0;  // hours: the sunset the test was made at
    bool hasAge = false;
    long double ageDays = 0;                    // Babylonian: the Moon's age at sunset
    bool hasLag = false;
    long double lagMinutes = 0;                 // moonset - sunset (lag-based tests)
    bool hasLowerLimb = false;
    long double lowerLimbAltitude = 0;          // degrees (SAAO, Shaukat)
    bool hasWidth = false;
    long double widthArcmin = 0;                // the criterion's own crescent width (Bruin, Shaukat, Yallop)
    bool hasYallopInstant = false;              // Yallop: its own instant and the quantities there
    long double yallopInstantUt = 0;            // hours UT
    long double yallopSunAltitude = 0, yallopMoonAltitude = 0;  // degrees, airless
    long double yallopElongation = 0, yallopRelativeAltitude = 0;  // ARCL, ARCV, degrees
    bool hasSchaefer = false;                   // Schaefer's model: its evening
    SchaeferFigures schaefer;
};

struct CrescentState {
    MoonSunSituation SituationAtTime;     // the entered instant
    MoonSunSituation SituationAtSunset;
    MoonSunSituation SituationAtMinus5;   // the Sun 5 degrees below the horizon
    long double MoonsetLag = 0;           // hours, moonset - sunset
    Real6 BestTime;                       // hours on the display clock
    long double Minus5Time = 0;           // hours, local standard time
    std::uint8_t Minus5Flag = 0;          // 1: the Sun does not get 5 degrees down this evening
    // From the entered instant (radians).
    long double LongitudeDifference = 0;  // Moon's apparent ecliptic longitude minus the Sun's
    long double BrightLimbPositionAngle = 0;  // 0..2 pi
    long double MoonParallacticAngle = 0;     // 0..2 pi

    CriterionInputs criterionInputs;      // written by PrepareCriterionInputs
    Real6 YallopQ = -999.0L;              // q of the last Yallop test, -999 when not computed
    long double YallopLagHours = 0;       // moonset - sunset of the last best-time Yallop test, 0 without a moonset
    OwnFrameFigures ownFrame;             // of the last test of a criterion in its own frame
    CriterionQuantities lastTest;         // written by EvaluateCriterion
    SchaeferFigures schaefer;             // of the last test of Schaefer's model
};

}  // namespace hilalix
