// Program-wide results of the Sun and Moon theories, the coordinate chain,
// rising and setting, and the lunar phases and apsides. Each computing
// operation overwrites its own results; a caller copies what it needs right
// after the call.
#pragma once
#include <cstdint>

#include "common/real6.hpp"
#include "state/rise_set_status.hpp"

namespace hilalix {

// The intermediate quantities of one phase (new or full moon) of a lunation;
// the eclipse list reuses them.
struct PhaseTerms {
    long double phaseK = 0;               // k for the new moon, k + 0.5 for the full moon
    long double phaseT = 0;               // phaseK / 1236.85, centuries from 2000
    long double phaseE = 0;               // eccentricity factor
    long double phaseM = 0;               // Sun's mean anomaly, radians (not reduced)
    long double phaseMprime = 0;          // Moon's mean anomaly, radians
    long double phaseF = 0;               // Moon's argument of latitude, radians
    long double phaseOmega = 0;           // longitude of the ascending node, radians
    long double meanPhaseJDE = 0;         // mean phase, Julian Ephemeris Day
    long double phaseCorrection = 0;      // periodic terms, days
    long double planetaryCorrection = 0;  // planetary terms, days
    long double phaseDayNumber = 0;       // corrected instant, JDE - 2415020
};

struct Lunation {
    long double k = 0;  // lunation number (an integer value; 0 = 2000 January 6)
    PhaseTerms newMoon;
    PhaseTerms fullMoon;
};

// What the start of a rise/set search (the body at local noon) leaves of
// the coordinate chain, with the instant asked for: a pure function of the
// instant, so the searches of one evening and the neighbouring points of a
// scan start from the same one.
struct NoonKept {
    bool valid = false;
    long double day = 0, hours = 0;
    long double obliquity = 0, rightAscension = 0, declination = 0;
};

struct NoonSunPlace {
    NoonKept kept;
    long double longitude = 0, distance = 0, trueAnomaly = 0, eccentricAnomaly = 0;
};

struct NoonMoonPlace {
    NoonKept kept;
    long double longitude = 0, latitude = 0, parallax = 0;
    Real6 distanceKm;
    long double sunMeanAnomaly = 0, moonMeanAnomaly = 0;
    long double depression = 0;  // of the centre at moonrise and moonset
};

// One day's nutation, a pure function of the day.
struct NutationOfDay {
    bool valid = false;
    long double day = 0, longitude = 0, obliquity = 0;
};

struct EphemerisState {
    // Sun (radians, astronomical units).
    long double SunLongitude = 0;         // geometric, mean equinox of date, 0..2 pi
    long double SunDistance = 0;
    long double SunTrueAnomaly = 0;
    long double SunEccentricAnomaly = 0;

    // Moon (radians; distance in km).
    long double MoonLongitude = 0;        // 0..2 pi
    long double MoonLatitude = 0;
    long double MoonParallax = 0;         // equatorial horizontal parallax
    Real6 MoonDistanceKm;
    long double SunMeanAnomaly = 0;       // corrected M of the lunar theory
    long double MoonMeanAnomaly = 0;      // corrected M' of the lunar theory

    // Nutation and obliquity (degrees).
    long double NutationLongitude = 0;
    long double NutationObliquity = 0;
    long double Obliquity = 0;            // true obliquity
    // The last days Nutation(p, dn) computed and their results: one
    // evening's searches ask for the same two or three UT days (an event's
    // UT day may be the date before or after) a dozen times. A copied
    // Program (one per scan thread) keeps valid copies.
    NutationOfDay nutationDays[3];
    std::uint8_t nutationNext = 0;        // the entry to replace next

    // Equatorial coordinates (radians); topocentric after a correction.
    long double RightAscension = 0;
    long double Declination = 0;
    long double GeocentricRightAscension = 0;
    long double GeocentricDeclination = 0;
    long double ParallaxInRightAscension = 0;
    long double TopocentricDeclination = 0;
    long double MoonTopocentricSemiDiameter = 0;

    // Horizon coordinates (degrees) and hour angle (hours).
    long double Altitude = 0;
    long double Azimuth = 0;              // from north through east, 0..360
    long double HourAngle = 0;

    // 1 while the crescent calculations compute positions for a criterion:
    // the criterion, not the topocentric setting, then chooses the frame.
    std::uint8_t CriterionPositionMode = 0;
    // The criterion's frame while CriterionPositionMode is 1, from its row of
    // the criterion table (set with the mode by EnterCriterionFrame).
    bool CriterionFrameTopocentric = true;

    // Rising and setting.
    RiseSet RiseSetStatus = RiseSet::kRisesAndSets;
    long double RiseLST = 0;              // local sidereal times, hours
    long double SetLST = 0;
    long double RiseAzimuth = 0;          // radians
    long double SetAzimuth = 0;
    long double EventRise = 0;            // sidereal during a search; moonrise/moonset after MoonRiseSet
    long double EventSet = 0;
    Real6 SunriseLocal;                   // hours, local standard time
    Real6 SunriseUT;
    Real6 SunsetLocal;
    Real6 SunsetUT;
    Real6 SunsetInTimeMode;
    RiseSet SunRiseSetStatus = RiseSet::kRisesAndSets;
    RiseSet DepressionStatus = RiseSet::kRisesAndSets;  // of the last Sun-at-minus-5-degrees search
    RiseSet MoonRiseSetStatus = RiseSet::kRisesAndSets;
    NoonSunPlace noonSunPlace;            // kept by the Sun searches
    NoonMoonPlace noonMoonPlace;          // kept by the Moon searches
    std::uint8_t MoonriseNextDay = 0;
    std::uint8_t MoonsetNextDay = 0;

    // Lunar phases (the last lunation found).
    Lunation LunationPhases;
    long double NewMoonDayNumber = 0;     // = LunationPhases.newMoon.phaseDayNumber
    long double FullMoonDayNumber = 0;    // = LunationPhases.fullMoon.phaseDayNumber
};

}  // namespace hilalix
