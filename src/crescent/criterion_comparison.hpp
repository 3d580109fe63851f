// Every criterion side by side for one evening: its verdict, the quantities
// it compared and the thresholds they were compared with. Summary page 2
// shows it on a second screen; the batch command prints it.
#pragma once
#include <string>
#include <vector>

#include "crescent/criteria.hpp"
#include "crescent/criterion_names.hpp"
#include "crescent/sunset_verdict.hpp"
#include "state/crescent_state.hpp"

namespace hilalix {

struct Program;

// One comparison of a criterion: value relation threshold, e.g. Alt 7.12 > 9.50.
struct ComparedQuantity {
    std::string name;      // "Alt", "Lag", "q", ...
    long double value = 0;
    std::string relation;  // ">", ">=", "<"
    long double threshold = 0;
    std::string unit;      // "d" degrees, "m" minutes, "h" hours, "'" arc-minutes, "" none
};

struct CriterionComparisonRow {
    CriterionId id = CriterionId::Babylonian;  // RGO 67 is judged on altitude alone, as on page 2
    std::string name;              // the short name ("RGO67:Alt>10.0" for RGO 67)
    bool hasTest = true;
    Verdict verdict = Verdict::NotVisible;
    bool seen = false;             // verdict 1 or 2
    std::string verdictText;       // "Not visible", "A: Easily visible", ...
    std::vector<ComparedQuantity> quantities;  // empty when the test stopped early
    std::string at;                // the place the quantities are of, when not the current one ("Makkah")
    std::string note;              // why it stopped early, or "no test"

    // What a report of the row needs besides (valid when the test ran with a sunset).
    CriterionInputs inputs;        // at the criterion's own sunset
    CriterionQuantities tested;    // the test's further quantities (its sunset, lag, width, ...)
    SunsetVerdict sunset;          // page 2's words and score for the verdict
    // The evening at the criterion's own sunset, whatever the test needed.
    long double sunsetUt = 0;      // hours UT from 0 h of the date
    long double ageDays = 0;       // the Moon's age at that sunset
    bool moonSets = false;         // the Moon sets this evening after the Sun
    long double lagMinutes = 0;    // moonset - sunset, when moonSets
    long double bestTimeUt = 0;    // sunset + 4/9 lag (Yallop's best time), when moonSets
};

struct EveningComparison {
    bool noSunset = false;
    std::vector<CriterionComparisonRow> rows;  // criteria 0..18 in order
};

// Judges every criterion on the evening of p's current date and place, each
// on its own copy of p with the summary page's protocol (p is not changed).
// p must be set up for the evening as the summary sets it: date, Delta T and
// the lunation of the date.
EveningComparison CompareCriteria(const Program& p);

// Sets up the evening of p's current date and place as the summary does
// before it judges: summer time and the hours of the entered time, 0 h of
// the date, Delta T, the lunation, and the sunset of the settings' kind with
// the Moon's age there (p.crescent.SituationAtSunset.moonAge), which page 2
// reads. CompareCriteria then needs nothing else.
void SetUpEvening(Program& p);

// The comparisons of Schaefer's model (the two margins) and of the altitude
// and elongation rules (MABIMS, Turkey 2016), shared by evening and morning.
void AddSchaeferQuantities(std::vector<ComparedQuantity>& out, long double eyeMargin, long double aidMargin);
void AddAltitudeElongationQuantities(std::vector<ComparedQuantity>& out, CriterionId c, long double altitude,
                                     long double elongation);

// "Alt 7.12d > 9.50d"-style text of one comparison.
std::string QuantityText(const ComparedQuantity& q);

}  // namespace hilalix
