#include "crescent/criterion_scoring.hpp"

#include <cmath>
#include <cstdio>

#include "crescent/criterion_comparison.hpp"
#include "crescent/criterion_names.hpp"
#include "ephemeris/phases.hpp"
#include "ephemeris/rise_set.hpp"
#include "state/program.hpp"
#include "time/calendar.hpp"
#include "time/delta_t.hpp"
#include "time/local_time.hpp"

namespace hilalix {
Prediction PredictionOf(CriterionId c, Verdict v) noexcept {
    if (v == Verdict::NotVisible) return Prediction::NotSeen;
    // The last of the graded categories needs optical aid.
    switch (VerdictScaleOf(static_cast<std::uint8_t>(CriterionNumber(c)))) {
        case VerdictScale::YallopCategories: return v == Verdict::D ? Prediction::OpticalAid : Prediction::NakedEye;
        case VerdictScale::OdehZones:
        case VerdictScale::SchaeferZones: return v == Verdict::C ? Prediction::OpticalAid : Prediction::NakedEye;
        default: return Prediction::NakedEye;
    }
}

void Count(CriterionScore& s, Sighting observed, Prediction predicted) noexcept {
    switch (observed) {
        case Sighting::NakedEye: ++(predicted == Prediction::NakedEye ? s.hits : s.misses); break;
        case Sighting::OpticalAid: ++(predicted != Prediction::NotSeen ? s.hits : s.misses); break;
        case Sighting::NotSeen: ++(predicted == Prediction::NakedEye ? s.falseAlarms : s.correctRejections); break;
    }
}

double CriterionScore::Accuracy() const noexcept {
    const int total = hits + misses + falseAlarms + correctRejections;
    return total > 0 ? static_cast<double>(hits + correctRejections) / total : 0.0;
}

void SetUpSightingEvening(Program& p, const SightingRecord& r) {
    p.CurrentPlace.latitude = r.latitude;
    p.CurrentPlace.longitude = r.longitude;
    p.CurrentPlace.zone = 15.0L * std::nearbyint(r.longitude / 15.0L);
    p.CurrentPlace.height = r.height;
    p.CurrentPlace.summerTime = 0;
    p.CurrentPlace.zoneName.clear();  // the record's clock is its meridian's, never a previous place's zone
    p.settings.timeMode = 0;
    p.time.CurrentDateTime = {r.year, r.month, r.day, 12, 0, 0};
    ConvertEnteredTime(p);
    p.time.DeltaTHours = DeltaT(r.year, r.month, r.day);
    SunRiseSet(p, 2);
    const long double decimalYear =
        r.year + (DayNumberFromDate(r.year, r.month, r.day) - DayNumberFromDate(r.year, 1, 1)) / 365.0L;
    FindLunation(p, decimalYear, 0);
}

namespace {
// Umm al-Qura is a calendar rule tested at Makkah: scored against sightings
// made elsewhere it would measure nothing.
bool Scored(const CriterionComparisonRow& row) noexcept {
    const CriterionInfo* c = FindCriterion(row.id);
    return row.hasTest && !(c && c->traits.judgedAtMakkah);
}
}  // namespace

ScoreReport ScoreCriteria(const Program& base, const std::vector<SightingRecord>& records) {
    ScoreReport report;
    report.records = static_cast<int>(records.size());
    Program p = base;
    bool first = true;
    for (const SightingRecord& r : records) {
        SetUpSightingEvening(p, r);
        const EveningComparison evening = CompareCriteria(p);
        if (first) {
            for (const CriterionComparisonRow& row : evening.rows)
                if (Scored(row)) report.criteria.push_back({row.id, row.name});
            first = false;
        }
        report.seen += Seen(r.seen);
        std::size_t k = 0;
        for (const CriterionComparisonRow& row : evening.rows)
            if (Scored(row)) Count(report.criteria[k++], r.seen, PredictionOf(row.id, row.verdict));
    }
    return report;
}

std::string ScoreTable(const ScoreReport& report) {
    char line[160];
    std::snprintf(line, sizeof line, "%d records, %d seen by naked eye or optical aid\n", report.records, report.seen);
    std::string out = line;
    out += " No  Criterion       Hits Misses  False alarms  Correct rejections  Accuracy\n";
    for (const CriterionScore& s : report.criteria) {
        std::snprintf(line, sizeof line, "%3d  %-14s %5d %6d %13d %19d %8.1f%%\n", CriterionNumber(s.id),
                      s.name.c_str(), s.hits, s.misses, s.falseAlarms, s.correctRejections, 100.0 * s.Accuracy());
        out += line;
    }
    return out;
}

}  // namespace hilalix
