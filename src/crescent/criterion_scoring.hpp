// Scoring the criteria against sighting records: for each criterion, how
// often its verdict agreed with what was seen.
//
// A verdict predicts the crescent seen by naked eye (a plain "visible",
// SAAO's visible or improbable, Yallop's A to C, Odeh's A and B), seen with
// optical aid only (Yallop's D, Odeh's C) or not seen. Against a record:
//   seen by naked eye:   hit when naked eye was predicted, else a miss;
//   seen with optics:    hit when either was predicted, else a miss;
//   not seen:            false alarm when naked eye was predicted, else a
//                        correct rejection (the record does not say that
//                        optical aid was used).
#pragma once
#include <string>
#include <vector>

#include "crescent/criteria.hpp"
#include "crescent/sighting_records.hpp"

namespace hilalix {

struct Program;

struct CriterionScore {
    CriterionId id = CriterionId::Babylonian;
    std::string name;
    int hits = 0, misses = 0, falseAlarms = 0, correctRejections = 0;
    // Fraction of the records judged right: (hits + correct rejections) / records.
    double Accuracy() const noexcept;
};

struct ScoreReport {
    int records = 0;
    int seen = 0;                          // records seen by any means
    std::vector<CriterionScore> criteria;  // those with a test but Umm al-Qura, in number order
};

// Puts p on the evening of a record, as the summary does for an entered date
// at noon: the place (zone by the nearest 15-degree meridian, no summer
// time), the date, Delta T, the day's sunrise and sunset and the lunation.
void SetUpSightingEvening(Program& p, const SightingRecord& r);

enum class Prediction : std::uint8_t { NakedEye, OpticalAid, NotSeen };
Prediction PredictionOf(CriterionId c, Verdict v) noexcept;

// Adds one record to a score.
void Count(CriterionScore& score, Sighting observed, Prediction predicted) noexcept;

// Scores every criterion with a test over the records, with the settings of
// base (its criterion is ignored).
ScoreReport ScoreCriteria(const Program& base, const std::vector<SightingRecord>& records);

// The report as an aligned text table (the batch command `score` writes it
// as JSON, CSV or text).
std::string ScoreTable(const ScoreReport& report);

}  // namespace hilalix
