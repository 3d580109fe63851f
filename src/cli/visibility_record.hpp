// The records of `visibility` (one place x evening x criterion) and the
// verdict inside `moon`, built from the core's results alone, without the
// command line, so that the web front end serves the very same JSON.
#pragma once
#include <string>
#include <vector>

#include "cli/iso_time.hpp"
#include "cli/json_values.hpp"
#include "cli/record_stream.hpp"
#include "crescent/criterion_comparison.hpp"

namespace hilalix {

struct Program;

// A criterion's verdict on one evening and what it rests on; times are
// hours UT from 0 h of the date.
struct VerdictFacts {
    int criterionId = 0;
    std::string criterion;        // the short name the screens show
    bool noSunset = false;
    Verdict verdict = Verdict::NotVisible;
    SunsetVerdict words;
    char sunsetKind = 'A';        // of the criterion's own sunset
    long double sunsetUt = 0;
    CriterionInputs inputs;
    CriterionQuantities tested;
    long double ageDays = 0;      // at that sunset
    bool moonSets = false;        // after the Sun, this evening
    long double lagMinutes = 0, bestTimeUt = 0;
};

// The facts of a row of the comparison.
VerdictFacts FactsOfRow(const CriterionComparisonRow& row);

// Where and when the facts stand: the clocks of the place, 0 h of the date.
struct EveningClock {
    PlaceClock clock;
    long double midnight = 0;  // day number of 0 h of the date
};

// criterion_id .. yallop_arcv_deg: the verdict, the criterion's sunset, the
// Moon's set, lag, age and best time, and the quantities compared; every key
// is present, null where it does not apply.
Json VerdictJson(const VerdictFacts& f, const EveningClock& at);

// The rows of `visibility` for one place and evening: p is the program with
// the place and the date entered; `which` a criterion id or -1 for every one
// with a test. Sets the evening up once and compares every criterion in one go.
std::vector<Json> VisibilityRecords(const Program& p, int which);

// The rows of `visibility --morning`: the old crescent before sunrise on the
// date, for each criterion with a morning form (or `which`); the morning's
// sunrise, moonrise and best time in each row.
std::vector<Json> MorningRecords(const Program& p, int which);

// How CSV spreads the records' arrays ("quantities").
std::vector<ArrayColumns> VisibilityArrays();

}  // namespace hilalix
