// Scoring the criteria against sighting records: for each criterion, how
// often its verdict agreed with what was seen.
//
// A record counts as seen when the crescent was seen by naked eye or with
// optical aid; a criterion predicts it seen when its verdict is positive
// (any of Yallop's A to D, Odeh's A to C, SAAO's visible or improbable).
// hit: predicted and seen; miss: seen but not predicted; false alarm:
// predicted but not seen; correct rejection: neither.
#pragma once
#include <string>
#include <vector>

#include "crescent/criteria.hpp"
#include "crescent/sighting_records.hpp"

namespace hilalix {

struct Program;

struct CriterionScore {
    CriterionId id = 0;
    std::string name;
    int hits = 0, misses = 0, falseAlarms = 0, correctRejections = 0;
    // Fraction of the records judged right: (hits + correct rejections) / records.
    double Accuracy() const noexcept;
};

struct ScoreReport {
    int records = 0;
    int seen = 0;                          // records seen by any means
    std::vector<CriterionScore> criteria;  // those with a test, in number order
};

// Puts p on the evening of a record, as the summary does for an entered date
// at noon: the place (zone by the nearest 15-degree meridian, no summer
// time), the date, Delta T, the day's sunrise and sunset and the lunation.
void SetUpSightingEvening(Program& p, const SightingRecord& r);

// A positive verdict of criterion c.
constexpr bool PredictsSeen(Verdict v) noexcept { return v >= 1 && v <= 4; }

// Scores every criterion with a test over the records, with the settings of
// base (its criterion is ignored).
ScoreReport ScoreCriteria(const Program& base, const std::vector<SightingRecord>& records);

// The report as an aligned text table and as JSON.
std::string ScoreTable(const ScoreReport& report);
std::string ScoreJson(const ScoreReport& report);

}  // namespace hilalix
