#include "app/score_command.hpp"

#include "crescent/criterion_scoring.hpp"
#include "crescent/sighting_records.hpp"
#include "program/program.hpp"

namespace hilalix {

int RunScoreCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::string records;
    bool json = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--records" && i + 1 < args.size()) {
            records = args[++i];
        } else if (args[i] == "--json") {
            json = true;
        } else if (args[i] == "--help" || args[i] == "-h") {
            out << kScoreUsageText;
            return 0;
        } else {
            err << "hilalix score: " << args[i] << " is not understood\n" << kScoreUsageText;
            return 2;
        }
    }
    if (records.empty()) {
        err << "hilalix score: --records FILE.csv is needed\n" << kScoreUsageText;
        return 2;
    }
    const SightingRecordsRead read = ReadSightingRecordsFile(records);
    if (!read.ok) {
        err << "hilalix score: " << read.message << '\n';
        return 1;
    }
    const ScoreReport report = ScoreCriteria(Program{}, read.records);
    out << (json ? ScoreJson(report) : ScoreTable(report));
    return 0;
}

}  // namespace hilalix
