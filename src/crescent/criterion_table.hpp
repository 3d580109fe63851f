// The one place that knows the criteria: a CriterionInfo row per criterion,
// in number order. Whatever asks "which criterion is this" (names and menus,
// sunset kind, frame, refraction, verdict texts, the scan's label, graph and
// map, scoring, comparison) asks its row.
//
// A new criterion is its kernel (crescent/criterion_kernels.hpp, or a model
// of its own beside it), its evening test (crescent/evening_tests.hpp), one
// row here (criterion_table.cpp), a case in the scan's graph when it draws a
// curve (crescent/ui/graph.cpp), and its number in the settings' list
// (shell/settings_ranges.hpp).
// tests/crescent/criterion_table_test.cpp checks the table as a whole.
#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "common/criterion_id.hpp"
#include "common/real6.hpp"

namespace hilalix {

struct Program;
class EveningEvents;

enum class CriterionFrame : std::uint8_t { Geocentric, Topocentric };

// How the verdicts of a criterion are graded and named.
enum class VerdictScale : std::uint8_t {
    VisibleOrNot,      // "Should be visible" or "Not visible"
    WithImprobable,    // SAAO: also "Improbable", which the map draws as a dot
    YallopCategories,  // A..D ("A: Easily visible" ..), D seen with optical aid only
    OdehZones,         // A..C, C seen with optical aid only
    SchaeferZones,     // A..C as Odeh's, named by the eye's and the aid's margins
    MonthBegins,       // Umm al-Qura: "Month begins" or "Month does not begin"
};

// What the global scan may skip for the criterion (scan/scan_evaluator.hpp).
enum class ScanShortcut : std::uint8_t {
    None,            // the calling protocol step by step at every point
    Quick,           // the quick judgement and the sunset alone
    QuickNoInputs,   // as Quick; the verdict reads the age and events only
};

// The small graph beside the scan's map: which quantities it plots, over
// which ranges (crescent/ui/graph.cpp draws it).
struct CriterionGraphLayout {
    std::string_view xCaption, yCaption;
    int xMin, xMax, yMin, yMax;
    int xStep, yStep;
    bool captionBelowNumbers = false;  // the x caption below the end values
};

// A line of the scan's label block: text, pixels below the panel's base
// row, and a verdict symbol drawn beside it (0 none).
struct CriterionLabelLine {
    std::string_view text;
    int offset = 0;
    int legendVerdict = 0;
};
struct CriterionLabel {
    std::string_view title, subtitle;
    int titleShift = 0, subtitleShift = 0;  // pixels left of the panel's x0
    std::span<const CriterionLabelLine> notes;
};

// A value the criterion's rule compares with, by the name of the quantity.
struct NamedThreshold {
    std::string_view quantity;
    long double value;
};

// The test of a criterion on the evening of the current date, once the
// calling protocol has prepared the inputs at sunset (crescent/criteria.hpp).
using EveningTest = Verdict (*)(Program& p, Real6 latitude, EveningEvents& events);

// What a criterion asks of the settings and of the rest of the program
// besides its test; a row names only those it has (designated: .traits.usesRgoLimits = true).
struct CriterionTraits {
    bool usesYallopTime = false;  // the Yallop time setting picks its instant
    bool usesRgoLimits = false;   // the RGO altitude and azimuth settings are its limits
    bool usesHumidityAndAid = false;  // the humidity and binocular settings enter its model
    // The scan's most eastern sighting is the visible point itself, not the
    // middle of its column's band (RGO 67: its optimum is a line).
    bool scanEastTipAtPoint = false;
    // A rule of one place (Umm al-Qura: Makkah), judged there wherever the
    // user stands and not scored against sightings made elsewhere.
    bool judgedAtMakkah = false;
    // A rule with a whole-Earth form for the calendar (Turkey 2016:
    // crescent/unified_calendar.hpp), which the Hijri search uses unless
    // asked to test the place.
    bool wholeEarthRule = false;
    // Judged also for the old crescent before sunrise (crescent/morning_crescent.hpp).
    bool hasMorningForm = false;
    // A note the batch answers give with the criterion (which Yallop is which).
    std::string_view note = {};
};

struct CriterionInfo {
    CriterionId id;
    std::string_view shortName;  // text screens; Yallop adds its time ("/BT")
    std::string_view longName;   // graphics screens
    std::string_view menuLine;   // the advanced settings' summary line
    std::string_view askLine;    // its entry in the criterion question
    char sunsetKind;             // 'A' apparent, 'T' geometric: the sunset it is defined on
    CriterionFrame frame;        // of the Moon in the criterion frame mode
    bool refraction;             // altitudes refracted in the inputs at sunset
    EveningTest test;            // nullptr: listed, but no test (always not visible)
    VerdictScale scale;
    ScanShortcut scanShortcut;
    std::optional<CriterionGraphLayout> graph;
    CriterionLabel label;        // empty title: no label
    std::span<const NamedThreshold> thresholds;
    CriterionTraits traits = {};

    bool HasTest() const noexcept { return test != nullptr; }
};

// Every criterion, row i for number i.
std::span<const CriterionInfo> Criteria() noexcept;

// The row of a criterion, RGO 67 on altitude alone sharing RGO 67's;
// nullptr for a number without a row.
const CriterionInfo* FindCriterion(CriterionId c) noexcept;
inline const CriterionInfo* FindCriterion(int number) noexcept {
    return number >= 0 && number <= 255 ? FindCriterion(CriterionIdOf(number)) : nullptr;
}

// False for the numbers whose verdict is always 0: a row without a test and
// every number outside the table.
bool CriterionHasTest(CriterionId c) noexcept;
inline bool CriterionHasTest(std::uint8_t number) noexcept { return CriterionHasTest(CriterionIdOf(number)); }

// The sunset kind the criterion is defined on ('A' for a number without a row).
char SunsetKindForCriterion(CriterionId c) noexcept;
inline char SunsetKindForCriterion(std::uint8_t number) noexcept {
    return SunsetKindForCriterion(CriterionIdOf(number));
}

// The threshold of a criterion by quantity name; the row must have it.
long double ThresholdOf(CriterionId c, std::string_view quantity) noexcept;

}  // namespace hilalix
