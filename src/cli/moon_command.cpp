// `moon`: everything the four pages of the Moon data summary show, for each
// place and instant asked (one record each, computed on all cores, in order).
#include "cli/argument_parsers.hpp"
#include "cli/batch_run.hpp"
#include "cli/summary_json.hpp"
#include "crescent/criteria.hpp"
#include "cli/calendar_records.hpp"
#include "cli/record_tasks.hpp"
#include "lunar/close_up_page.hpp"
#include "magnetic/magnetic_model.hpp"
#include "time/local_time.hpp"

namespace hilalix {
namespace {

constexpr long double kDegreesPerRadian = 57.295779513082320876798154814105170332L;

// The physical ephemeris as the Moon close-up shows it for the same instant
// (the librations are the optical and physical ones added, as there).
Json LibrationJson(const Program& p) {
    Program copy = p;
    const MoonCloseUpPage page = RecomputeMoonCloseUp(copy);
    Json j;
    j["libration_lat_deg"] = Rounded(page.librationLatitude * kDegreesPerRadian);
    j["libration_lon_deg"] = Rounded(page.librationLongitude * kDegreesPerRadian);
    j["axis_position_angle_deg"] = Rounded(page.axisPositionAngle * kDegreesPerRadian);
    j["sun_selenographic_lat_deg"] = Rounded(page.sunLatitude);
    j["sun_selenographic_lon_deg"] = Rounded(page.sunLongitude);
    j["sun_colongitude_deg"] = Rounded(page.sunColongitude);
    return j;
}

}  // namespace

void EnterInstant(BatchRun& run, const DateTime& instant) {
    Program& p = run.p;
    p.settings.timeMode = run.o.ut ? 1 : 0;
    p.time.CurrentDateTime = instant;
    ConvertEnteredTime(p);
}

Json MoonRecord(Program& p) {
    Json physical = LibrationJson(p);
    const SummaryPage page = RecomputeSummary(p);
    Json j;
    j["place"] = PlaceJson(p);
    j.update(SummaryJson(p, page));
    j["physical_ephemeris"] = std::move(physical);
    return j;
}

BatchDocument RunMoonCommand(BatchRun& run) {
    const std::vector<Place> places = PlaceListOptions(run);
    ApplyCriterionOption(run);
    std::vector<DateTime> instants;
    if (run.o.from.given || run.o.to.given) {
        if (run.o.at.given) throw ArgumentError("--at " + run.o.at.value + ": give either it or --from and --to");
        DateTime time = run.env.now;
        if (run.o.time.given) time = ParseTimeOfDay("--time", run.o.time.value);
        instants = DateRangeOptions(run, run.o.at, "--at");
        for (DateTime& d : instants) {
            d.hour = time.hour;
            d.minute = time.minute;
            d.second = time.second;
        }
    } else {
        if (run.o.time.given) throw ArgumentError("--time " + run.o.time.value + ": needs --from");
        instants.push_back(run.o.at.given ? ParseInstant("--at", run.o.at.value) : run.env.now);
    }

    BatchDocument d;
    d.data["command"] = "moon";
    d.data["places"] = places.size();
    d.data["instants"] = instants.size();
    d.textBlocks = true;
    const Program base = run.p;
    const bool ut = run.o.ut;
    const int threads = run.p.run.threads;
    std::ostream* progress = run.progress;
    d.records = [base, places, instants, ut, threads, progress](RecordSink& sink) {
        WriteRecordsInOrder(sink, static_cast<long long>(places.size() * instants.size()), threads, progress, "moon",
                            [&](long long i) {
                                Program p = base;
                                p.CurrentPlace = places[static_cast<std::size_t>(i) / instants.size()];
                                p.settings.timeMode = ut ? 1 : 0;
                                p.time.CurrentDateTime = instants[static_cast<std::size_t>(i) % instants.size()];
                                ConvertEnteredTime(p);
                                return std::vector<Json>{MoonRecord(p)};
                            });
    };
    return d;
}

}  // namespace hilalix
