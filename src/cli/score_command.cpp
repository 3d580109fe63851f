// `score`: every criterion with a test scored against the sighting records
// of a CSV file (see crescent/sighting_records.hpp): hits, misses, false
// alarms and correct rejections, with the settings read as the other
// commands read them.
#include <cmath>

#include "cli/argument_parsers.hpp"
#include "cli/batch_run.hpp"
#include "crescent/criterion_scoring.hpp"
#include "crescent/sighting_records.hpp"
#include "state/program.hpp"

namespace hilalix {

BatchDocument RunScoreCommand(BatchRun& run) {
    if (!run.o.records.given) throw ArgumentError("--records: needed (a CSV file of sighting records)");
    if (run.o.records.value.empty()) throw ArgumentError("--records: needs a file name");
    const SightingRecordsRead read = ReadSightingRecordsFile(run.o.records.value);
    if (!read.ok) throw ArgumentError("--records " + read.message);
    // Each evening stands on its own: a program of its own with only the
    // settings read (no current place, its zone name or the session's instant).
    Program base;
    base.settings = run.p.settings;
    const ScoreReport report = ScoreCriteria(base, read.records);

    BatchDocument d;
    d.table = "criteria";
    d.data["command"] = "score";
    d.data["records"] = report.records;
    d.data["seen"] = report.seen;
    Json rows = Json::array();
    for (const CriterionScore& s : report.criteria)
        rows.push_back({{"id", s.id},
                        {"name", s.name},
                        {"hits", s.hits},
                        {"misses", s.misses},
                        {"false_alarms", s.falseAlarms},
                        {"correct_rejections", s.correctRejections},
                        {"accuracy", Rounded(s.Accuracy(), 4)}});
    d.data["criteria"] = std::move(rows);
    return d;
}

}  // namespace hilalix
