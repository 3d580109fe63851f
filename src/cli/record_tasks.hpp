// The records of many pieces of work (place x evening, place x instant, a
// place's months) computed on all cores and written in their order, with a
// progress bar on a terminal for long runs.
#pragma once
#include <functional>
#include <iosfwd>
#include <vector>

#include "cli/json_values.hpp"
#include "cli/record_stream.hpp"

namespace hilalix {

// compute(i) gives the records of piece i of `count`; they reach the sink in
// the order of i. progress: a terminal for the bar, or null.
void WriteRecordsInOrder(RecordSink& sink, long long count, int threads, std::ostream* progress, const char* label,
                         const std::function<std::vector<Json>(long long)>& compute);

}  // namespace hilalix
