// `moon`: everything the four pages of the Moon data summary show for a
// place and an instant; `visibility`: page 2's verdict for one criterion or
// for every criterion side by side.
#include "cli/argument_parsers.hpp"
#include "cli/batch_run.hpp"
#include "cli/summary_json.hpp"
#include "crescent/criteria.hpp"
#include "time/local_time.hpp"

namespace hilalix {
namespace {

// The instant of --at (local time, or UT with --ut) made current, as the
// summary's date entry and conversion leave it.
void EnterInstant(BatchRun& run, const DateTime& instant) {
    Program& p = run.p;
    p.settings.timeMode = run.o.ut ? 1 : 0;
    p.time.CurrentDateTime = instant;
    ConvertEnteredTime(p);
}

}  // namespace

BatchDocument RunMoonCommand(BatchRun& run) {
    ApplyPlaceOptions(run);
    ApplyCriterionOption(run);
    DateTime instant = run.env.now;
    if (run.o.at.given) instant = ParseInstant("--at", run.o.at.value);
    EnterInstant(run, instant);
    const SummaryPage page = RecomputeSummary(run.p);
    BatchDocument d;
    d.data["command"] = "moon";
    d.data["place"] = PlaceJson(run.p.CurrentPlace);
    d.data.update(SummaryJson(run.p, page));
    return d;
}

BatchDocument RunVisibilityCommand(BatchRun& run) {
    ApplyPlaceOptions(run);
    int which = run.p.settings.criterion;
    if (run.o.criterion.given) which = ParseCriterion("--criterion", run.o.criterion.value, true);
    DateTime date = DateOption(run, run.o.date, "--date");
    date.hour = 12;  // the evening's verdict does not depend on the hour
    EnterInstant(run, date);

    BatchDocument d;
    d.table = "criteria";
    d.data["command"] = "visibility";
    d.data["place"] = PlaceJson(run.p.CurrentPlace);
    d.data["date"] = DateText(date.year, date.month, date.day);
    Json rows = Json::array();
    const int first = which == kAllCriteria ? kBabylonian : which;
    const int last = which == kAllCriteria ? kYallop : which;
    for (int c = first; c <= last; ++c) {
        // Each criterion on its own copy, exactly as the summary judges it on page 2.
        Program copy = run.p;
        copy.settings.criterion = static_cast<std::uint8_t>(c);
        const SummaryPage page = RecomputeSummary(copy);
        if (c == first) {
            d.data["no_sunset"] = page.sunset.noSunset;
            d.data["age_at_sunset_h"] = page.sunset.noSunset ? Json(nullptr) : Json(Rounded(page.sunset.at.ageDays * 24.0L));
        }
        rows.push_back(VerdictJson(copy, page.sunset));
    }
    d.data["criteria"] = std::move(rows);
    return d;
}

}  // namespace hilalix
