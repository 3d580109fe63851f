#include "cli/record_tasks.hpp"

#include "cli/ordered_parallel.hpp"
#include "cli/progress_bar.hpp"
#include "scan/scan_search.hpp"

namespace hilalix {

void WriteRecordsInOrder(RecordSink& sink, long long count, int threads, std::ostream* progress, const char* label,
                         const std::function<std::vector<Json>(long long)>& compute) {
    // A bar only for work long enough to want one.
    ProgressBar bar(count > 50 ? progress : nullptr, label);
    long long done = 0;
    ForEachInOrder<std::vector<Json>>(count, ScanThreadCount(threads), compute, [&](std::vector<Json>& records) {
        for (const Json& r : records) sink.Write(r);
        bar.Update(++done, count);
    });
}

}  // namespace hilalix
