// `atlas`: full-evening maps of many evenings and criteria, one file per
// evening, criterion and format, each the same bytes `map` writes for it,
// and index.json naming every file with its evening, criterion and SHA-256.
//
// --shard K/N takes every N-th job, so that N independent processes (the
// tasks of a job array) together write exactly the files of one run. Beside
// each file a record under .checksums/ keeps what was asked for and the
// file's checksum: a run started again skips every file that still matches
// its record, so a shard that was stopped resumes where it was. The shard that
// finishes last finds every file of the run in place and writes the index.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <mutex>
#include <new>
#include <set>
#include <thread>

#include "cli/argument_parsers.hpp"
#include "cli/atlas_plan.hpp"
#include "cli/batch_run.hpp"
#include "cli/checksum.hpp"
#include "cli/progress_bar.hpp"
#include "common/files.hpp"
#include "common/worker_threads.hpp"
#include "crescent/criteria.hpp"
#include "crescent/criterion_names.hpp"
#include "scan/global_search.hpp"
#include "scan/world_map_file.hpp"
#include "shell/settings_record.hpp"
#include "time/calendar.hpp"

namespace hilalix {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> SplitList(const std::string& text) {
    std::vector<std::string> items;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = text.find(',', start);
        items.push_back(text.substr(start, comma - start));
        if (comma == std::string::npos) return items;
        start = comma + 1;
    }
}

std::vector<int> CriteriaOption(const Arg& a) {
    std::vector<int> ids;
    for (const std::string& item : SplitList(a.given ? a.value : "all")) {
        const int id = ParseCriterion("--criteria", item, true);
        if (id != kAllCriteria) {
            ids.push_back(id);
            continue;
        }
        for (const CriterionInfo& c : Criteria())
            if (c.HasTest()) ids.push_back(CriterionNumber(c.id));
    }
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    return ids;
}

std::vector<std::string> FormatsOption(const BatchRun& run, const Arg& a) {
    std::vector<std::string> wanted = SplitList(a.given ? a.value : "geojson");
    std::vector<std::string> formats;
    for (const std::string& w : wanted) {
        if (std::find(std::begin(kAtlasFormats), std::end(kAtlasFormats), w) == std::end(kAtlasFormats))
            throw ArgumentError("--formats " + a.value + ": expected a list of geojson, png, svg, kml and html");
    }
    for (const char* f : kAtlasFormats)
        if (std::find(wanted.begin(), wanted.end(), f) != wanted.end()) formats.push_back(f);
    if (std::find(formats.begin(), formats.end(), "png") != formats.end() && !run.env.png.write)
        throw ArgumentError("--formats " + a.value + ": this build cannot draw PNG maps");
    return formats;
}

AtlasShard ShardOption(const Arg& a) {
    if (!a.given) return {};
    const std::size_t slash = a.value.find('/');
    if (slash == std::string::npos) throw ArgumentError("--shard " + a.value + ": expected K/N, such as 3/8");
    AtlasShard s;
    s.count = static_cast<int>(ParseWhole("--shard", a.value.substr(slash + 1), 1, 1000000, "the shard count N"));
    s.index = static_cast<int>(ParseWhole("--shard", a.value.substr(0, slash), 1, s.count, "the shard K"));
    return s;
}

// One file of a job: where it goes and what identifies its content.
struct JobFile {
    std::string format, path;  // path relative to --out
    std::string key;           // what was asked for, for the checksum record
};

struct Outcome {
    std::atomic<long long> written{0}, skipped{0}, jobsDone{0};
    std::mutex mutex;
    std::string error;                      // the first failure
    std::set<std::string> skippedPaths;     // the files that still matched
};

class AtlasRunner {
public:
    AtlasRunner(BatchRun& run, fs::path out, std::vector<AtlasJob> jobs, std::vector<std::string> formats,
                std::string commonKey)
        : run_(run), out_(std::move(out)), jobs_(std::move(jobs)), formats_(std::move(formats)),
          commonKey_(std::move(commonKey)) {}

    std::vector<JobFile> FilesOf(const AtlasJob& job) const {
        std::vector<JobFile> files;
        const std::string name(CriterionShortNameText(static_cast<std::uint8_t>(job.criterion), 0xFF));
        for (const std::string& f : formats_) {
            const std::string date = DateText(job.evening.year, job.evening.month, job.evening.day);
            files.push_back({f, AtlasFilePath(job, name, f),
                             commonKey_ + " --date " + date + " --criterion " + std::to_string(job.criterion) +
                                 " --" + f});
        }
        return files;
    }

    // Whether the file is in place with the checksum its record holds.
    bool StillMatches(const JobFile& f) const {
        const auto record = ReadWholeFile((out_ / ChecksumRecordPath(f.path)).string());
        if (!record) return false;
        const std::string sum = ChecksumOfRecord(std::string(record->begin(), record->end()), f.key);
        if (sum.empty()) return false;
        const auto bytes = ReadWholeFile((out_ / f.path).string());
        return bytes && Sha256Hex(*bytes) == sum;
    }

    // The maps of one job, as `map` makes them, for the files that do not match.
    void RunJob(const Program& base, const AtlasJob& job, Outcome& outcome) {
        std::vector<JobFile> todo;
        for (const JobFile& f : FilesOf(job)) {
            if (StillMatches(f)) {
                ++outcome.skipped;
                std::lock_guard lock(outcome.mutex);
                outcome.skippedPaths.insert(f.path);
            } else {
                todo.push_back(f);
            }
        }
        if (todo.empty()) return;

        BatchOptions mo;
        mo.command = "map";
        mo.date = {DateText(job.evening.year, job.evening.month, job.evening.day), true};
        mo.criterion = {std::to_string(job.criterion), true};
        mo.resolution = run_.o.resolution;
        mo.latRange = run_.o.latRange;
        mo.size = run_.o.size;
        mo.mapType = run_.o.mapType;
        for (const JobFile& f : todo) {
            const Arg target{(out_ / f.path).string(), true};
            if (f.format == "geojson") mo.geojson = target;
            if (f.format == "png") mo.png = target;
            if (f.format == "svg") mo.svg = target;
            if (f.format == "kml") mo.kml = target;
            if (f.format == "html") mo.html = target;
        }
        Program p = base;
        p.run.threads = 1;  // the jobs run side by side, each on one thread
        BatchRun jobRun{p, mo, run_.env, nullptr, {}, {}};
        RunMapCommand(jobRun);

        for (const JobFile& f : todo) {
            const fs::path target = out_ / f.path;
            std::error_code ec;
            fs::create_directories(target.parent_path(), ec);
            fs::create_directories((out_ / ChecksumRecordPath(f.path)).parent_path(), ec);
            const auto it = std::find_if(jobRun.files.begin(), jobRun.files.end(),
                                         [&](const OutputFile& o) { return o.path == target.string(); });
            if (it == jobRun.files.end()) throw ArgumentError(target.string() + ": the map made no such file");
            std::string sum;
            if (it->write) {
                if (!it->write(target.string())) throw ArgumentError(target.string() + ": cannot be written");
                const auto bytes = ReadWholeFile(target.string());
                if (!bytes) throw ArgumentError(target.string() + ": cannot be read back");
                sum = Sha256Hex(*bytes);
            } else {
                if (!WriteFileAtomically(target.string(), std::vector<std::uint8_t>(it->bytes.begin(), it->bytes.end())))
                    throw ArgumentError(target.string() + ": cannot be written");
                sum = Sha256Hex(it->bytes);
            }
            const std::string record = ChecksumRecord(f.key, sum);
            if (!WriteFileAtomically((out_ / ChecksumRecordPath(f.path)).string(),
                                     std::vector<std::uint8_t>(record.begin(), record.end())))
                throw ArgumentError((out_ / ChecksumRecordPath(f.path)).string() + ": cannot be written");
            ++outcome.written;
        }
    }

    // Runs the jobs on worker threads (or this one when none can start).
    void RunJobs(const Program& base, const std::vector<std::size_t>& mine, Outcome& outcome) {
        std::atomic<std::size_t> next{0};
        std::atomic<int> running{0};
        std::atomic<bool> stop{false};
        auto work = [&](int) {
            try {
                for (std::size_t i = next++; i < mine.size() && !stop; i = next++) {
                    RunJob(base, jobs_[mine[i]], outcome);
                    ++outcome.jobsDone;
                }
            } catch (const std::exception& e) {
                std::lock_guard lock(outcome.mutex);
                if (outcome.error.empty()) outcome.error = e.what();
                stop = true;
            }
            --running;
        };
        const int wanted = static_cast<int>(std::min<std::size_t>(static_cast<std::size_t>(ScanThreadCount(base.run.threads)),
                                                                  std::max<std::size_t>(mine.size(), 1)));
        running = wanted;
        ProgressBar bar(run_.progress, "atlas");
        {
            WorkerThreads pool(wanted, work, base.run.startThread);
            running -= wanted - pool.Started();
            if (const std::string note = ThreadShortageNote(pool.Started(), wanted); !note.empty())
                run_.warnings.push_back(note);
            while (running.load() > 0 && outcome.jobsDone.load() < static_cast<long long>(mine.size())) {
                bar.Update(outcome.jobsDone.load(), static_cast<long long>(mine.size()));
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
            pool.Join();
            if (pool.Started() == 0) {
                running = 1;
                work(0);
            }
        }
        bar.Update(outcome.jobsDone.load(), static_cast<long long>(mine.size()));
        if (!outcome.error.empty()) throw ArgumentError(outcome.error);
    }

    // The index, when every file of the run is in place: null otherwise.
    Json IndexIfComplete(const Program& p, const Json& runJson) const {
        // A shard that ends before the others finds files missing: it says
        // so without reading and hashing the ones that are there.
        for (const AtlasJob& job : jobs_)
            for (const JobFile& f : FilesOf(job)) {
                std::error_code ec;
                if (!fs::is_regular_file(out_ / f.path, ec)) return nullptr;
            }
        Json files = Json::array();
        for (const AtlasJob& job : jobs_) {
            for (const JobFile& f : FilesOf(job)) {
                const auto bytes = ReadWholeFile((out_ / f.path).string());
                if (!bytes) return nullptr;
                files.push_back({{"path", f.path},
                                 {"evening", DateText(job.evening.year, job.evening.month, job.evening.day)},
                                 {"criterion_id", job.criterion},
                                 {"criterion", CriterionName(p, job.criterion)},
                                 {"format", f.format},
                                 {"bytes", bytes->size()},
                                 {"sha256", Sha256Hex(*bytes)}});
            }
        }
        Json index;
        index["program"] = kVersionLine;
        index["run"] = runJson;
        index["files"] = std::move(files);
        return index;
    }

private:
    BatchRun& run_;
    fs::path out_;
    std::vector<AtlasJob> jobs_;
    std::vector<std::string> formats_;
    std::string commonKey_;
};

}  // namespace

BatchDocument RunAtlasCommand(BatchRun& run) {
    const BatchOptions& o = run.o;
    Program& p = run.p;
    if (!o.out.given || o.out.value.empty()) throw ArgumentError("--out: needs the folder the atlas is written to");
    const DateTime from = DateOption(run, o.from, "--from");
    DateTime to = from;
    if (o.to.given) {
        to = ParseDate("--to", o.to.value);
    } else {
        const CalendarDate c = CalendarDateFromDayNumber(DayNumberFromDate(from.year, from.month, from.day) + 29.0L);
        to = DateTime{static_cast<std::int16_t>(c.year), static_cast<std::int16_t>(c.month), c.day, 0, 0, 0};
    }
    const long double span = DayNumberFromDate(to.year, to.month, to.day) - DayNumberFromDate(from.year, from.month, from.day);
    if (span < 0) throw ArgumentError("--to " + o.to.value + ": must not be before --from");
    if (span > 366.0L * 100) throw ArgumentError("--to " + o.to.value + ": at most a hundred years after --from");
    const std::vector<int> criteria = CriteriaOption(o.criteria);
    const std::vector<std::string> formats = FormatsOption(run, o.formats);
    const double resolution = o.resolution.given ? ParseNumber("--resolution", o.resolution.value, 0.1, 10, "the resolution") : 1.0;
    const LatitudeRange range = o.latRange.given ? ParseLatitudeRange("--lat-range", o.latRange.value) : LatitudeRange{};
    if (o.size.given) {
        const PictureSize size = ParsePictureSize("--size", o.size.value);
        if (run.env.png.write && !run.env.png.supportsSize(size.width, size.height))
            throw ArgumentError("--size " + o.size.value + ": the graphics screen has " + run.env.png.sizes);
    }
    const AtlasShard shard = ShardOption(o.shard);

    const fs::path out(o.out.value);
    std::error_code ec;
    fs::create_directories(out, ec);
    if (!fs::is_directory(out, ec)) throw ArgumentError("--out " + o.out.value + ": not a folder that can be made");

    const std::vector<DateTime> evenings = AtlasEvenings(from, to);
    const std::vector<AtlasJob> jobs = AtlasJobs(evenings, criteria);
    const std::vector<std::size_t> mine = ShardJobs(jobs.size(), shard);

    // What every file's content depends on besides its evening, criterion
    // and format: the program, the settings and the map's options.
    const SettingsRecord settings = EncodeSettingsRecord(p.settings);
    std::string commonKey = std::string(kVersionLine) + " map --resolution " + Json(resolution).dump() +
                            " --lat-range " + Json(range.low).dump() + ":" + Json(range.high).dump();
    if (o.size.given) commonKey += " --size " + o.size.value;
    if (o.mapType.given) commonKey += " --map-type " + o.mapType.value;
    commonKey += " settings " + Sha256Hex(settings.data(), settings.size());

    Json runJson;
    runJson["from"] = DateText(from.year, from.month, from.day);
    runJson["to"] = DateText(to.year, to.month, to.day);
    runJson["criteria"] = criteria;
    runJson["resolution_deg"] = resolution;
    runJson["lat_range_deg"] = {range.low, range.high};
    runJson["formats"] = formats;
    Json eveningTexts = Json::array();
    for (const DateTime& e : evenings) eveningTexts.push_back(DateText(e.year, e.month, e.day));
    runJson["evenings"] = eveningTexts;

    LoadedWorldMap(p);  // once, for every job's copy of the state
    AtlasRunner runner(run, out, jobs, formats, commonKey);
    Outcome outcome;
    runner.RunJobs(p, mine, outcome);

    const Json index = runner.IndexIfComplete(p, runJson);
    const fs::path indexPath = out / "index.json";
    if (!index.is_null()) {
        const std::string text = index.dump(2) + "\n";
        if (!WriteFileAtomically(indexPath.string(), std::vector<std::uint8_t>(text.begin(), text.end())))
            throw ArgumentError(indexPath.string() + ": cannot be written");
    }

    BatchDocument d;
    d.table = "files";
    d.data["command"] = "atlas";
    d.data["out"] = o.out.value;
    d.data["run"] = runJson;
    d.data["shard"] = {{"index", shard.index}, {"count", shard.count}};
    d.data["jobs"] = jobs.size();
    d.data["shard_jobs"] = mine.size();
    d.data["written"] = outcome.written.load();
    d.data["skipped"] = outcome.skipped.load();
    d.data["index"] = index.is_null() ? Json(nullptr) : Json(indexPath.string());
    Json files = Json::array();
    for (std::size_t j : mine)
        for (const JobFile& f : runner.FilesOf(jobs[j]))
            files.push_back({{"path", f.path},
                             {"evening", DateText(jobs[j].evening.year, jobs[j].evening.month, jobs[j].evening.day)},
                             {"criterion_id", jobs[j].criterion},
                             {"format", f.format},
                             {"status", outcome.skippedPaths.count(f.path) ? "skipped" : "written"}});
    d.data["files"] = std::move(files);
    return d;
}

}  // namespace hilalix
