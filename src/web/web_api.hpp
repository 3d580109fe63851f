// The answers of the local web application: the program's own pages and
// assets, and a JSON API whose every answer is what the batch command behind
// it writes (the API runs that command, with options built only from checked
// values). Thread-safe: one WebApi serves every connection.
#pragma once
#include <cstddef>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <semaphore>
#include <string>
#include <string_view>
#include <vector>

#include "cli/batch.hpp"

namespace hilalix {

struct WebAnswer {
    int status = 200;
    std::string contentType = "application/json";
    std::string body;
    std::string downloadName;  // set: offered as a download under this name
};

struct WebApiOptions {
    BatchEnvironment env;               // data directory and the rest of a batch run's environment
    std::function<DateTime()> now;      // the local date and time of each request (null: env.now)
    int threads = 0;               // worker threads of each computation (0: all cores)
    int concurrentComputations = 4;  // batch computations at once (each may use every core)
    std::size_t cacheBytes = 64u << 20;
};

class WebApi {
public:
    explicit WebApi(WebApiOptions options);
    WebApi(const WebApi&) = delete;
    WebApi& operator=(const WebApi&) = delete;

    // The answer to a GET of this request target ("/api/map?date=...").
    WebAnswer Get(std::string_view target);

private:
    WebAnswer Api(const std::string& path, const std::map<std::string, std::string>& params);
    // Runs one batch command line; its standard output is the answer.
    WebAnswer RunCommand(std::vector<std::string> args, const std::string& contentType);
    WebAnswer Cached(bool cacheable, const std::vector<std::string>& args, const std::string& contentType);
    WebAnswer Coastlines();

    WebApiOptions options_;
    std::counting_semaphore<64> computations_;
    std::mutex mutex_;  // guards what follows
    std::list<std::pair<std::string, WebAnswer>> cache_;  // most recent first
    std::size_t cacheSize_ = 0;
    std::string coastlines_;
};

// {"error": message, "parameter": name}
WebAnswer WebError(int status, const std::string& parameter, const std::string& message);

}  // namespace hilalix
