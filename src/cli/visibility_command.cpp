// `visibility`: page 2's verdict for one criterion or every criterion side
// by side, for each place and evening asked, one record each, written as
// they are computed (on all cores, in order).
#include "cli/argument_parsers.hpp"
#include "cli/batch_run.hpp"
#include "cli/record_tasks.hpp"
#include "cli/visibility_record.hpp"
#include "time/local_time.hpp"

namespace hilalix {

BatchDocument RunVisibilityCommand(BatchRun& run) {
    const std::vector<Place> places = PlaceListOptions(run);
    int which = run.p.settings.criterion;
    if (run.o.criterion.given) which = ParseCriterion("--criterion", run.o.criterion.value, true);
    const std::vector<DateTime> dates = DateRangeOptions(run, run.o.date, "--date");

    BatchDocument d;
    d.data["command"] = "visibility";
    d.data["criterion"] = which == kAllCriteria ? Json("all") : Json(which);
    d.data["from"] = DateText(dates.front().year, dates.front().month, dates.front().day);
    d.data["to"] = DateText(dates.back().year, dates.back().month, dates.back().day);
    d.data["places"] = places.size();
    d.arrays = VisibilityArrays();
    run.p.hijri.turkeyAtPlace = run.o.turkeyAtPlace;
    const Program base = run.p;
    const int threads = run.p.run.threads;
    std::ostream* progress = run.progress;
    const bool morning = run.o.morning;
    d.data["morning"] = morning;
    d.records = [base, places, dates, which, threads, progress, morning](RecordSink& sink) {
        WriteRecordsInOrder(sink, static_cast<long long>(places.size() * dates.size()), threads, progress, "visibility",
                            [&](long long i) {
                                Program p = base;
                                p.CurrentPlace = places[static_cast<std::size_t>(i) / dates.size()];
                                DateTime date = dates[static_cast<std::size_t>(i) % dates.size()];
                                date.hour = 12;  // the evening's verdict does not depend on the hour
                                p.settings.timeMode = 0;
                                p.time.CurrentDateTime = date;
                                ConvertEnteredTime(p);
                                return morning ? MorningRecords(p, which) : VisibilityRecords(p, which);
                            });
    };
    return d;
}

}  // namespace hilalix
