// Every number the Moon data summary shows, computed in one pass after each
// change of date, time or place: the fixed frame and the bands of the four
// pages. The screens only lay these out.
#pragma once
#include <cstdint>
#include <string>

#include "common/criterion_id.hpp"
#include "crescent/sunset_verdict.hpp"
#include "hijri/hijri_page.hpp"
#include "state/crescent_state.hpp"

namespace hilalix {

struct Program;

// What stands in place of a rise or set time.
enum class EventText : std::uint8_t { Time, NextDay, NeverRises, NeverSets };

struct SummaryFrame {
    long double julianDay = 0;           // of 0 h of the date
    bool topocentric = false, refraction = false;

    enum class Magnetic : std::uint8_t { Value, FileMissing, NotValid } magnetic = Magnetic::Value;
    long double magneticDeclination = 0; // degrees east
    bool magneticApprox = false;

    std::string weekday;                 // first three letters
    int day = 0, month = 0, year = 0;    // the displayed date
    long double deltaTHours = 0;
    const char* deltaTMark = "";         // "", " approx", " guess!"
    long double displayHours = 0;        // the displayed time
    bool summerTime = false;             // "*" after displayed times
    bool universalMode = false;          // "UT" rather than "LT"

    bool apparentSunset = true;          // the sunset kind of the settings
    EventText sun = EventText::Time;     // Time, NeverRises or NeverSets
    long double sunriseShown = 0, sunsetShown = 0;  // display clock

    EventText moonrise = EventText::Time, moonset = EventText::Time;
    long double moonriseShown = 0, moonsetShown = 0;          // display clock
    // "*" after each event's time: summerTime, except on a day a place's
    // time-zone name changes its clocks, when each event has its own.
    bool sunriseSummer = false, sunsetSummer = false, moonriseSummer = false, moonsetSummer = false;
    long double riseAzimuth = 0, setAzimuth = 0;              // degrees
    // The same events in hours UT from 0 h of the date (for Time events).
    long double sunriseUt = 0, sunsetUt = 0, moonriseUt = 0, moonsetUt = 0;

    // The two intervals: shown, "??" (event on the next day) or blank.
    enum class Interval : std::uint8_t { Value, Unknown, Blank };
    Interval sunriseMoonrise = Interval::Blank, sunsetMoonset = Interval::Blank;
    long double sunriseToMoonrise = 0, moonsetLag = 0;        // hours

    // Julian Ephemeris Days of the month's events.
    long double newMoonJde = 0, fullMoonJde = 0, perigeeJde = 0, apogeeJde = 0;
};

// The Sun and Moon at one instant, as the bands show them (degrees, hours).
struct SituationFigures {
    long double moonAltitude = 0, moonAzimuth = 0, sunAltitude = 0, sunAzimuth = 0;
    long double moonDeclination = 0, moonRightAscension = 0;  // degrees, hours
    long double sunDeclination = 0, sunRightAscension = 0;
    long double elongation = 0;     // degrees
    long double ageDays = 0;
    long double phase = 0;          // illuminated fraction
    long double magnitude = 0;
    long double width = 0;          // arc-minutes
    long double semiDiameter = 0;   // degrees
    long double distanceKm = 0;
};

struct SunsetBand {
    bool noSunset = false;
    bool apparentSunset = true;      // of the settings: the band's title
    std::string criterionLabel;      // inside the brackets
    SituationFigures at;
    Verdict verdict = Verdict::NotVisible;
    bool yallop = false;             // Yallop's q beside the label (criteria 12 and 14)
    bool showQ = false;
    long double q = 0;
    const char* scoreName = "q";     // "V" for Odeh, "dm" for Schaefer's model
    using Text = SunsetVerdict::Text;
    Text text = Text::NotVisible;
    std::string verdictText;         // for Text::OwnWords
    CriterionInputs inputs;          // what the criterion compared at its sunset
    CriterionQuantities compared;    // and its own further quantities
};

struct Minus5Band {
    bool unreachable = false;        // no sunset, or the Sun stays above -5 degrees
    long double timeShown = 0;       // display clock
    bool starred = false;            // "*" after the time
    bool universalMode = false;
    bool showBestTime = false;
    long double bestTime = 0;
    bool bestTimeStarred = false;
    long double timeUt = 0, bestTimeUt = 0;  // hours UT from 0 h of the date
    SituationFigures at;
};

struct SummaryPage {
    SummaryFrame frame;
    SituationFigures atTime;         // page 1
    SunsetBand sunset;               // page 2
    Minus5Band minus5;               // page 3
    HijriPage hijri;                 // page 4
};

// Runs the summary's whole recomputation on p, leaving the program-wide
// results where the operations put them, and returns what the pages show.
// Expects the entered date and time converted (summer-time hour removed).
SummaryPage RecomputeSummary(Program& p);

// The same on a copy of p: p is left untouched.
SummaryPage ComputeSummaryPage(const Program& p);

}  // namespace hilalix
