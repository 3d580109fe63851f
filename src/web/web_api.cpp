#include "web/web_api.hpp"

#include <nlohmann/json.hpp>

#include <cmath>
#include <sstream>

#include "common/files.hpp"
#include "scan/world_map_file.hpp"
#include "web/web_assets.hpp"
#include "web/web_query.hpp"

namespace hilalix {
namespace {

using Params = std::map<std::string, std::string>;

// A parameter check that failed: the answer names the parameter.
struct BadParameter {
    std::string name, message;
};

const std::string* Find(const Params& params, const char* name) {
    const auto it = params.find(name);
    return it == params.end() ? nullptr : &it->second;
}

// Each endpoint takes only the parameters it knows.
void OnlyKnown(const Params& params, std::initializer_list<const char*> known) {
    for (const auto& [name, value] : params) {
        bool ok = false;
        for (const char* k : known) ok = ok || name == k;
        if (!ok) throw BadParameter{name, "unknown parameter"};
    }
}

template <typename Check>
void Option(std::vector<std::string>& args, const Params& params, const char* name, const char* option, Check check,
            const char* shape, bool required = false) {
    const std::string* value = Find(params, name);
    if (!value) {
        if (required) throw BadParameter{name, std::string("required: ") + shape};
        return;
    }
    const std::optional<std::string> checked = check(*value);
    if (!checked) throw BadParameter{name, std::string("expected ") + shape};
    args.push_back(option);
    args.push_back(*checked);
}

void DateOption(std::vector<std::string>& args, const Params& params, const char* name, const char* option,
                bool required = false) {
    Option(args, params, name, option, CheckedDate, "a date YYYY-MM-DD", required);
}

void CriterionOption(std::vector<std::string>& args, const Params& params, bool allowAll) {
    Option(
        args, params, "criterion", "--criterion", [allowAll](std::string_view v) { return CheckedCriterion(v, allowAll); },
        allowAll ? "a criterion number or all" : "a criterion number");
}

// place=NAME, or lat= and lon= (with zone= and height=).
void PlaceOptions(std::vector<std::string>& args, const Params& params) {
    const bool named = Find(params, "place") != nullptr;
    const bool typed = Find(params, "lat") || Find(params, "lon");
    if (named && typed) throw BadParameter{"place", "give place or lat and lon, not both"};
    if (named) Option(args, params, "place", "--place", CheckedPlaceName, "a place name of the atlas");
    if (typed) {
        Option(args, params, "lat", "--lat", [](std::string_view v) { return CheckedDegrees(v, -90, 90); },
               "a latitude -90..90", true);
        Option(args, params, "lon", "--lon", [](std::string_view v) { return CheckedDegrees(v, -180, 180); },
               "a longitude -180..180", true);
        Option(args, params, "zone", "--zone", [](std::string_view v) { return CheckedDegrees(v, -14, 14); },
               "a zone -14..14 hours");
        Option(args, params, "height", "--height", [](std::string_view v) { return CheckedWhole(v, -500, 9000); },
               "a height -500..9000 m");
    } else {
        for (const char* n : {"zone", "height"})
            if (Find(params, n)) throw BadParameter{n, "needs lat and lon"};
    }
}

std::string Key(const std::vector<std::string>& args) {
    std::string key;
    for (const std::string& a : args) key += a + '\x1f';
    return key;
}

// The parameter a batch error line names ("hilalix map: --criterion 13: ..."):
// the option's name without its dashes, else "query".
std::string ParameterOf(const std::string& message) {
    static const std::pair<const char*, const char*> kOptions[] = {
        {"--criterion", "criterion"}, {"--resolution", "resolution"}, {"--date", "date"},     {"--place", "place"},
        {"--lat", "lat"},             {"--lon", "lon"},               {"--zone", "zone"},     {"--height", "height"},
        {"--from", "from"},           {"--months", "months"},         {"--at", "at"},         {"--year-ah", "year_ah"},
        {"--basis", "basis"},         {"--year", "year"}};
    std::size_t best = std::string::npos;
    std::string name = "query";
    for (const auto& [option, parameter] : kOptions) {
        const std::size_t at = message.find(option);
        if (at != std::string::npos && (best == std::string::npos || at < best)) {
            best = at;
            name = parameter;
        }
    }
    return name;
}

// Coastline polylines as GeoJSON, longitudes brought into -180..180 and a
// line broken where it crosses the date line.
std::string CoastlineGeoJson(const WorldMap& map) {
    nlohmann::json lines = nlohmann::json::array();
    nlohmann::json line = nlohmann::json::array();
    double lastLon = 0;
    auto flush = [&] {
        if (line.size() >= 2) lines.push_back(line);
        line = nlohmann::json::array();
    };
    for (const WorldMapPoint& pt : map.points) {
        double lon = static_cast<double>(pt.longitude);
        while (lon > 180) lon -= 360;
        while (lon < -180) lon += 360;
        const double lat = static_cast<double>(pt.latitude);
        if (pt.count == 1 || (!line.empty() && std::fabs(lon - lastLon) > 180)) flush();
        line.push_back({std::nearbyint(lon * 100) / 100, std::nearbyint(lat * 100) / 100});
        lastLon = lon;
    }
    flush();
    nlohmann::json doc = {{"type", "Feature"},
                          {"properties", {{"source", "worldmap.dat"}}},
                          {"geometry", {{"type", "MultiLineString"}, {"coordinates", lines}}}};
    return doc.dump();
}

}  // namespace

WebAnswer WebError(int status, const std::string& parameter, const std::string& message) {
    WebAnswer a;
    a.status = status;
    a.body = nlohmann::json{{"error", message}, {"parameter", parameter}}.dump();
    return a;
}

WebApi::WebApi(WebApiOptions options)
    : options_(std::move(options)), computations_(std::max(1, std::min(64, options_.concurrentComputations))) {}

WebAnswer WebApi::Get(std::string_view target) {
    const WebTargetParse parse = ParseWebTarget(target);
    if (!parse.target) return WebError(400, parse.errorParameter, parse.error);
    const WebTarget& t = *parse.target;
    if (t.path.rfind("/api/", 0) == 0) return Api(t.path, t.params);
    if (const WebAsset* asset = FindWebAsset(t.path)) {
        WebAnswer a;
        a.contentType = std::string(asset->contentType);
        a.body = std::string(asset->bytes);
        return a;
    }
    return WebError(404, "path", "no such page: " + t.path);
}

WebAnswer WebApi::Api(const std::string& path, const Params& params) {
    std::vector<std::string> args;
    try {
        if (path == "/api/map") {
            OnlyKnown(params, {"date", "criterion", "resolution"});
            args = {"map"};
            DateOption(args, params, "date", "--date", true);
            CriterionOption(args, params, false);
            Option(args, params, "resolution", "--resolution", CheckedResolution, "a resolution 0.25, 0.5, 1, 2 or 5");
            args.insert(args.end(), {"--geojson", "-"});  // the zones on standard output
            return Cached(true, args, "application/geo+json");
        }
        if (path == "/api/visibility") {
            OnlyKnown(params, {"place", "lat", "lon", "zone", "height", "date", "criterion"});
            args = {"visibility"};
            PlaceOptions(args, params);
            DateOption(args, params, "date", "--date", true);
            if (Find(params, "criterion"))
                CriterionOption(args, params, true);
            else
                args.insert(args.end(), {"--criterion", "all"});
            return Cached(true, args, "application/json");
        }
        if (path == "/api/moon") {
            OnlyKnown(params, {"place", "lat", "lon", "zone", "height", "at", "ut", "criterion"});
            args = {"moon"};
            PlaceOptions(args, params);
            Option(args, params, "at", "--at", CheckedInstant, "an instant YYYY-MM-DDTHH:MM[:SS]");
            if (const std::string* ut = Find(params, "ut")) {
                if (*ut != "0" && *ut != "1") throw BadParameter{"ut", "expected 0 or 1"};
                if (*ut == "1") args.push_back("--ut");
            }
            CriterionOption(args, params, false);
            return Cached(Find(params, "at") != nullptr, args, "application/json");
        }
        if (path == "/api/hijri") {
            OnlyKnown(params, {"place", "lat", "lon", "zone", "height", "from", "months", "criterion", "zones"});
            args = {"hijri"};
            PlaceOptions(args, params);
            DateOption(args, params, "from", "--from");
            Option(args, params, "months", "--months", [](std::string_view v) { return CheckedWhole(v, 1, 36); },
                   "a number of months 1..36");
            CriterionOption(args, params, false);
            if (const std::string* z = Find(params, "zones")) {
                if (*z != "0" && *z != "1") throw BadParameter{"zones", "expected 0 or 1"};
                if (*z == "1") args.push_back("--zones");
            }
            return Cached(Find(params, "from") != nullptr, args, "application/json");
        }
        if (path == "/api/calendar" || path == "/api/calendar.ics") {
            if (BatchCommandList().find("  calendar ") == std::string::npos)
                return WebError(404, "path", "this build has no calendar");
            OnlyKnown(params, {"place", "lat", "lon", "zone", "height", "year_ah", "basis", "criterion"});
            args = {"calendar"};
            PlaceOptions(args, params);
            Option(args, params, "year_ah", "--year-ah", [](std::string_view v) { return CheckedWhole(v, 1, 2000); },
                   "a Hijri year 1..2000", true);
            Option(
                args, params, "basis", "--basis",
                [](std::string_view v) -> std::optional<std::string> {
                    for (const char* b : {"predicted", "umm-al-qura", "turkey-2016", "tabular"})
                        if (v == b) return std::string(v);
                    return std::nullopt;
                },
                "predicted, umm-al-qura, turkey-2016 or tabular");
            CriterionOption(args, params, false);
            if (path == "/api/calendar") return Cached(true, args, "application/json");
            args.insert(args.end(), {"--ics", "-"});  // the iCalendar file on standard output
            WebAnswer a = Cached(true, args, "text/calendar; charset=utf-8");
            if (a.status == 200) a.downloadName = "hijri-" + params.at("year_ah") + ".ics";
            return a;
        }
        if (path == "/api/coastlines") {
            OnlyKnown(params, {});
            return Coastlines();
        }
    } catch (const BadParameter& bad) {
        return WebError(400, bad.name, bad.message);
    }
    return WebError(404, "path", "no such endpoint: " + path);
}

WebAnswer WebApi::Cached(bool cacheable, const std::vector<std::string>& args, const std::string& contentType) {
    const std::string key = Key(args);
    if (cacheable) {
        std::lock_guard<std::mutex> lock(mutex_);
        for (auto it = cache_.begin(); it != cache_.end(); ++it)
            if (it->first == key) {
                cache_.splice(cache_.begin(), cache_, it);
                return it->second;
            }
    }
    WebAnswer a = RunCommand(args, contentType);
    if (cacheable && a.status == 200 && a.body.size() < options_.cacheBytes / 4) {
        std::lock_guard<std::mutex> lock(mutex_);
        cache_.emplace_front(key, a);
        cacheSize_ += key.size() + a.body.size();
        while (cacheSize_ > options_.cacheBytes && !cache_.empty()) {
            cacheSize_ -= cache_.back().first.size() + cache_.back().second.body.size();
            cache_.pop_back();
        }
    }
    return a;
}

WebAnswer WebApi::RunCommand(std::vector<std::string> args, const std::string& contentType) {
    if (options_.threads > 0) args.insert(args.end(), {"--threads", std::to_string(options_.threads)});
    BatchEnvironment env = options_.env;
    if (options_.now) env.now = options_.now();
    env.progressToTerminal = false;
    std::ostringstream out, err;
    int code;
    {
        computations_.acquire();
        struct Release {
            std::counting_semaphore<64>& s;
            ~Release() { s.release(); }
        } release{computations_};
        try {
            code = RunBatch(args, env, out, err);
        } catch (const std::exception& e) {
            err << e.what();
            code = 1;
        }
    }
    if (code != 0) {
        std::string message = err.str();
        while (!message.empty() && message.back() == '\n') message.pop_back();
        return WebError(code == 2 ? 400 : 500, ParameterOf(message), message);
    }
    WebAnswer a;
    a.contentType = contentType;
    a.body = out.str();
    return a;
}

WebAnswer WebApi::Coastlines() {
    std::lock_guard<std::mutex> lock(mutex_);
    if (coastlines_.empty()) {
        const WorldMapLoad load = LoadWorldMapFile(FindDataFile(options_.env.dataDirectory, "worldmap.dat"));
        coastlines_ = CoastlineGeoJson(*load.map);
    }
    WebAnswer a;
    a.contentType = "application/geo+json";
    a.body = coastlines_;
    return a;
}

}  // namespace hilalix
