// The batch command line: the commands and their options (CLI11), the
// read-only start of the core, the command itself, then the files and the
// answer, in that order, so that a failure writes nothing.
#include "cli/batch.hpp"

#include <CLI/CLI.hpp>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <utility>

#include "cli/argument_parsers.hpp"
#include "cli/batch_run.hpp"
#include "cli/error_report.hpp"
#include "cli/output_file.hpp"
#include "program/read_only_session.hpp"

namespace hilalix {
namespace {

using CommandFunction = BatchDocument (*)(BatchRun&);

struct CommandInfo {
    const char* name;
    const char* help;
    CommandFunction run;
};

constexpr CommandInfo kCommands[] = {
    {"moon", "Everything the Moon data summary shows for a place and an instant", RunMoonCommand},
    {"visibility", "The crescent's visibility on the evening of a date, by one criterion or all", RunVisibilityCommand},
    {"hijri", "Hijri month starts by predicted visibility, for a place or the three zones", RunHijriCommand},
    {"scan", "The global first-sighting search from the conjunction near a date", RunScanCommand},
    {"map", "A full-evening visibility zone map, as PNG, SVG, GeoJSON, KML or HTML", RunMapCommand},
    {"atlas", "Zone maps of many evenings and criteria, one file each, with a checksummed index", RunAtlasCommand},
    {"eclipses", "The solar and lunar eclipses of a year", RunEclipsesCommand},
    {"phases", "New moon, quarters, full moon, perigee and apogee between two dates", RunPhasesCommand},
    {"sky", "Sun, Moon and planets: right ascension, declination, altitude and azimuth", RunSkyCommand},
    {"score", "Every criterion scored against the sighting records of a CSV file", RunScoreCommand},
    {"calendar", "Hijri months by each rule side by side, the adopted calendar, observances, iCalendar", RunCalendarCommand},
};

// Options of the command line, each bound to its text and remembered, so
// that "given" can be read after the parse.
class OptionBinder {
public:
    explicit OptionBinder(CLI::App* app) : app_(app) {}
    void Add(const char* name, Arg& arg, const char* type, const char* help) {
        bound_.emplace_back(app_->add_option(name, arg.value, help)->type_name(type), &arg);
    }
    // An option that may be given again and again; first is the first value.
    void AddList(const char* name, std::vector<std::string>& values, Arg& first, const char* type, const char* help) {
        CLI::Option* option = app_->add_option(name, values, help)->type_name(type)->expected(1)->take_all();
        lists_.push_back({option, &values, &first});
    }
    void Flag(const char* name, bool& flag, const char* help) { app_->add_flag(name, flag, help); }
    void Repeated(const char* name, std::vector<std::string>& values, const char* type, const char* help) {
        app_->add_option(name, values, help)->type_name(type)->allow_extra_args(false);
    }
    void Settle() {
        for (auto& [option, arg] : bound_) arg->given = option->count() > 0;
        for (const List& l : lists_) {
            l.first->given = !l.values->empty();
            if (l.first->given) l.first->value = l.values->front();
        }
    }

private:
    struct List {
        CLI::Option* option;
        std::vector<std::string>* values;
        Arg* first;
    };
    CLI::App* app_;
    std::vector<std::pair<CLI::Option*, Arg*>> bound_;
    std::vector<List> lists_;
};

void AddPlace(OptionBinder& b, BatchOptions& o, bool many = false) {
    if (many) {
        b.AddList("--place", o.places, o.place, "NAME", "A place of the atlas (any case); may be given again");
        b.Add("--places", o.placesFile, "FILE",
              "Places one a line: an atlas name, or LAT,LON,ZONE[,HEIGHT]; '#' starts a comment");
    } else {
        b.AddList("--place", o.places, o.place, "NAME", "A place of the atlas (any case)");
    }
    b.Add("--lat", o.lat, "DEG", "Latitude, north positive");
    b.Add("--lon", o.lon, "DEG", "Longitude, east positive");
    b.Add("--zone", o.zone, "HOURS", "Time zone, east positive (default: from the longitude)");
    b.Add("--height", o.height, "M", "Height above sea level in metres (default 0)");
    b.Add("--summer", o.summer, "0|1", "The place keeps summer time by the rule of the settings (default 0)");
}

void AddRun(OptionBinder& b, BatchOptions& o) {
    b.Add("--format", o.format, "json|csv|text", "Form of the answer on standard output (default json)");
    b.Add("--settings", o.settings, "FILE", "Settings file to read instead of DEFAULTS.HX");
    b.Add("--atlas", o.atlas, "FILE", "Atlas to read instead of TOWNS.DAT");
    b.Add("--threads", o.threads, "N", "Worker threads (default: all cores)");
    b.Add("--errors", o.errors, "text|json", "Form of an error on standard error (default text)");
}

void AddCriterion(OptionBinder& b, BatchOptions& o, const char* help) { b.Add("--criterion", o.criterion, "NAME|ID", help); }

void AddTurkeyAtPlace(OptionBinder& b, BatchOptions& o) {
    b.Flag("--turkey-at-place", o.turkeyAtPlace, "Judge Turkey 2016 (17) at the place alone, not by its rule for the whole Earth");
}

void AddCommandOptions(const std::string& name, OptionBinder& b, BatchOptions& o) {
    if (name == "moon") {
        AddPlace(b, o, true);
        b.Add("--at", o.at, "YYYY-MM-DDTHH:MM[:SS]", "The instant, local civil time (default: now)");
        b.Add("--from", o.from, "YYYY-MM-DD", "First date of a range of days, each at --time");
        b.Add("--to", o.to, "YYYY-MM-DD", "Last date of the range (default: --from)");
        b.Add("--time", o.time, "HH:MM[:SS]", "The time of day on every date of the range (default: now's)");
        b.Flag("--ut", o.ut, "The instant is in Universal Time");
        AddCriterion(b, o, "Criterion of the sunset page (default: the settings')");
    } else if (name == "visibility") {
        AddPlace(b, o, true);
        b.Add("--date", o.date, "YYYY-MM-DD", "The evening, or with --morning the morning (default: today)");
        b.Add("--from", o.from, "YYYY-MM-DD", "First evening (or morning) of a range, instead of --date");
        b.Add("--to", o.to, "YYYY-MM-DD", "Last evening (or morning) of the range (default: --from)");
        AddCriterion(b, o, "A criterion by number or name, or all (default: the settings')");
        AddTurkeyAtPlace(b, o);
        b.Flag("--morning", o.morning, "The old crescent before sunrise (last visibility before new moon)");
    } else if (name == "hijri") {
        AddPlace(b, o, true);
        b.Add("--from", o.from, "YYYY-MM-DD", "A date in the first month (default: today)");
        b.Add("--to", o.to, "YYYY-MM-DD", "The months up to the one this date is in, instead of --months");
        b.Add("--months", o.months, "N", "How many months (default 12)");
        b.Flag("--zones", o.zones, "The three zones of the trizonal calendar instead of the place");
        AddCriterion(b, o, "Criterion (default: the settings')");
        AddTurkeyAtPlace(b, o);
    } else if (name == "calendar") {
        AddPlace(b, o);
        b.Add("--year-ah", o.yearAh, "YEAR", "The Hijri year (default: this year)");
        b.Add("--from", o.from, "YYYY-MM-DD", "The months from this date ...");
        b.Add("--to", o.to, "YYYY-MM-DD", "... to this one, instead of a Hijri year");
        b.Add("--basis", o.basis, "predicted|umm-al-qura|turkey-2016|tabular", "The rule the adopted calendar follows (default predicted)");
        AddCriterion(b, o, "Criterion of the predicted rule (default: the settings')");
        AddTurkeyAtPlace(b, o);
        b.Repeated("--override", o.monthOverrides, "YYYY-MM=YYYY-MM-DD", "An announced first day: Hijri year and month = civil date (repeatable)");
        b.Add("--overrides", o.overridesFile, "FILE", "Announced first days, one YYYY-MM=YYYY-MM-DD a line (# comments)");
        b.Add("--adjust", o.adjust, "N", "Shift the basis by N days, -3 to 3 (default 0)");
        b.Add("--ics", o.ics, "FILE", "The month starts and observances as an iCalendar file");
    } else if (name == "scan") {
        b.Add("--date", o.date, "YYYY-MM-DD", "A date near the conjunction (default: today)");
        AddCriterion(b, o, "Criterion (default: the settings')");
        b.Add("--start", o.start, "auto|1|2", "Start on the day of conjunction (1) or after (2); default: as suggested");
        b.Add("--scan-file", o.scanFile, "FILE", "Write the visible points as scan.dat records");
    } else if (name == "map") {
        b.Add("--date", o.date, "YYYY-MM-DD", "The evening (default: today)");
        AddCriterion(b, o, "Criterion (default: the settings')");
        b.Add("--resolution", o.resolution, "DEG", "Degrees between grid points, 0.05 to 10 (default 1)");
        b.Add("--lat-range", o.latRange, "LOW:HIGH", "Latitudes of the grid (default -60:60)");
        b.Add("--png", o.png, "FILE", "The map drawn as the scan screen draws it");
        b.Add("--map-type", o.mapType, "flat|split|globe", "Presentation of the PNG (default: the settings')");
        b.Add("--size", o.size, "WxH", "Size of the PNG: a screen size, or 640x350 to 4096x2048 (default 640x480)");
        b.Add("--globe-rotation", o.globeRotation, "DEG", "Added to every longitude on the globe, as its arrow keys turn it (default 0)");
        b.Add("--globe-tilt", o.globeTilt, "DEG", "Latitude at the centre of the globe (default 0)");
        b.Add("--svg", o.svg, "FILE", "The map as SVG");
        b.Add("--geojson", o.geojson, "FILE", "The zones as GeoJSON");
        b.Add("--kml", o.kml, "FILE", "The zones as KML");
        b.Add("--html", o.html, "FILE", "One self-contained page: map, legend, sightings, inputs");
        b.Flag("--every-point", o.everyPoint, "Judge every grid point instead of refining the map from a coarse grid (the same map, slower)");
    } else if (name == "atlas") {
        b.Add("--from", o.from, "YYYY-MM-DD", "First date of the range (default: today)");
        b.Add("--to", o.to, "YYYY-MM-DD", "Last date (default: 29 days after --from)");
        b.Add("--criteria", o.criteria, "LIST", "Criteria by number or name, separated by commas, or all (default all)");
        b.Add("--resolution", o.resolution, "DEG", "Degrees between grid points, 0.1 to 10 (default 1)");
        b.Add("--lat-range", o.latRange, "LOW:HIGH", "Latitudes of the grid (default -60:60)");
        b.Add("--out", o.out, "DIR", "The folder of the files and of index.json (made when missing)");
        b.Add("--formats", o.formats, "LIST", "Any of geojson, png, svg, kml, html, separated by commas (default geojson)");
        b.Add("--size", o.size, "WxH", "Size of the PNG maps: a graphics screen size (default 640x480)");
        b.Add("--map-type", o.mapType, "flat|split|globe", "Presentation of the PNG maps (default: the settings')");
        b.Add("--shard", o.shard, "K/N", "Only the K-th of N equal shares of the work (default 1/1)");
    } else if (name == "eclipses") {
        b.Add("--year", o.year, "YYYY", "The year (default: this year)");
    } else if (name == "phases") {
        b.Add("--from", o.from, "YYYY-MM-DD", "First date (default: today)");
        b.Add("--to", o.to, "YYYY-MM-DD", "Last date (default: 29 days after --from)");
    } else if (name == "sky") {
        AddPlace(b, o);
        b.Add("--at", o.at, "YYYY-MM-DDTHH:MM[:SS]", "The instant, local civil time (default: now)");
        b.Flag("--ut", o.ut, "The instant is in Universal Time");
    } else if (name == "score") {
        b.Add("--records", o.records, "FILE.csv",
              "Sighting records: columns date, latitude, longitude, height, seen (naked eye / optical aid / not seen)");
    }
    AddRun(b, o);
}

OutputFormat FormatOption(const Arg& a) {
    if (!a.given || a.value == "json") return OutputFormat::JSON;
    if (a.value == "csv") return OutputFormat::CSV;
    if (a.value == "text") return OutputFormat::Text;
    throw ArgumentError("--format " + a.value + ": expected json, csv or text");
}

// A file can be written there: a temporary file beside it can be made.
void CheckWritable(const OutputFile& f) {
    if (f.path.empty()) throw ArgumentError(f.option + ": needs a file name");
    if (f.path == kStandardOutput) return;
    const std::string probe = f.path + ".tmp";
    const bool existed = ::access(probe.c_str(), F_OK) == 0;
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) throw ArgumentError(f.option + " " + f.path + ": cannot be written");
    ::close(fd);
    if (!existed) ::unlink(probe.c_str());
}

std::vector<OutputFile> OutputOptions(const BatchOptions& o) {
    std::vector<OutputFile> out;
    const std::pair<const char*, const Arg*> all[] = {{"--scan-file", &o.scanFile}, {"--ics", &o.ics}, {"--png", &o.png},
                                                      {"--svg", &o.svg},            {"--geojson", &o.geojson},
                                                      {"--kml", &o.kml},            {"--html", &o.html}};
    for (const auto& [name, arg] : all)
        if (arg->given) out.push_back({name, arg->value, {}, {}});
    return out;
}

// Standard output carries one thing: the answer, or the one file named "-".
void CheckOneStandardOutput(const std::vector<OutputFile>& files) {
    const OutputFile* first = nullptr;
    for (const OutputFile& f : files) {
        if (f.path != kStandardOutput) continue;
        if (first) throw ArgumentError(f.option + " -: standard output already carries " + first->option);
        first = &f;
    }
}

const CommandInfo* FindCommand(std::string_view name) {
    for (const CommandInfo& c : kCommands)
        if (name == c.name) return &c;
    return nullptr;
}

// The command a mistyped name most likely meant: within two edits, or the
// one it begins.
const CommandInfo* NearestCommand(std::string_view typed) {
    const CommandInfo* best = nullptr;
    std::size_t bestDistance = 3;
    for (const CommandInfo& c : kCommands) {
        const std::string_view name = c.name;
        if (typed.size() >= 3 && name.substr(0, typed.size()) == typed) return &c;
        std::vector<std::size_t> row(name.size() + 1);
        for (std::size_t j = 0; j <= name.size(); ++j) row[j] = j;
        for (std::size_t i = 1; i <= typed.size(); ++i) {
            std::size_t diagonal = row[0];
            row[0] = i;
            for (std::size_t j = 1; j <= name.size(); ++j) {
                const std::size_t above = row[j];
                row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (typed[i - 1] == name[j - 1] ? 0 : 1)});
                diagonal = above;
            }
        }
        if (row[name.size()] < bestDistance) {
            bestDistance = row[name.size()];
            best = &c;
        }
    }
    return best;
}

std::string CommandNames() {
    std::string names;
    for (const CommandInfo& c : kCommands) names += (names.empty() ? "" : ", ") + std::string(c.name);
    return names;
}

}  // namespace

bool IsBatchCommand(std::string_view first) {
    if (first == "--version") return true;
    // The old single letter of the graphics driver still starts the program.
    if (first == "s" || first == "S" || first == "h" || first == "H") return false;
    return !first.empty() && first[0] != '-';
}

std::string BatchCommandList() {
    std::string list;
    for (const CommandInfo& c : kCommands) {
        std::string name = c.name;
        name.resize(std::max<std::size_t>(name.size() + 2, 12), ' ');
        list += "  " + name + c.help + "\n";
    }
    return list;
}

int RunBatch(const std::vector<std::string>& args, const BatchEnvironment& env, std::ostream& out, std::ostream& err) {
    if (!args.empty() && args[0] == "--version") {
        out << kVersionLine << '\n';
        return 0;
    }
    ErrorReport report(err, args.empty() ? "" : args[0], ErrorsOption(args));
    if (args.empty() || !IsBatchCommand(args[0])) return report.Fail("expected a command (" + CommandNames() + ")");
    const CommandInfo* info = FindCommand(args[0]);
    if (!info) {
        const CommandInfo* nearest = NearestCommand(args[0]);
        return report.Fail("unknown command" + (nearest ? "; did you mean " + std::string(nearest->name) + "?" : "") +
                           " (commands: " + CommandNames() + ")");
    }

    BatchOptions o;
    o.command = info->name;
    CLI::App app{info->help, std::string("hilalix ") + info->name};
    app.set_version_flag("--version", kVersionLine, "The program's version");
    OptionBinder binder(&app);
    AddCommandOptions(o.command, binder, o);
    std::vector<std::string> rest(args.begin() + 1, args.end());
    std::vector<const char*> argv{"hilalix"};
    for (const std::string& a : rest) argv.push_back(a.c_str());
    try {
        app.parse(static_cast<int>(argv.size()), argv.data());
    } catch (const CLI::CallForHelp&) {
        out << app.help();
        return 0;
    } catch (const CLI::CallForVersion& v) {
        out << v.what() << '\n';
        return 0;
    } catch (const CLI::ParseError& e) {
        return report.Fail(e.what());
    }
    binder.Settle();

    try {
        const OutputFormat format = FormatOption(o.format);
        const std::vector<OutputFile> named = OutputOptions(o);
        for (const OutputFile& f : named) CheckWritable(f);
        CheckOneStandardOutput(named);

        Program p;
        p.run.dataDirectory = env.dataDirectory;
        if (o.threads.given) p.run.threads = static_cast<int>(ParseWhole("--threads", o.threads.value, 0, 1024, "the thread count"));
        const ReadOnlySessionStart start = StartReadOnlySession(
            p, env.now, {o.settings.given ? o.settings.value : "", o.atlas.given ? o.atlas.value : ""});
        if (!start.ok) throw ArgumentError(start.error);
        if (!start.warning.empty()) report.Warn(start.warning);

        BatchRun run{p, o, env, env.progressToTerminal ? &err : nullptr, {}, {}};
        BatchDocument document = info->run(run);
        bool answerToOutput = true;
        for (const OutputFile& f : run.files)
            if (f.path == kStandardOutput) answerToOutput = false;
        if (const OutputFile* f = WriteOutputFiles(run.files, out))
            throw ArgumentError(f->option + " " + f->path + ": cannot be written");
        StampVersions(document);
        if (answerToOutput) RenderTo(document, format, out);
        for (const std::string& w : run.warnings) report.Warn(w);
        return 0;
    } catch (const ArgumentError& e) {
        return report.Fail(e.what());
    }
}

}  // namespace hilalix
