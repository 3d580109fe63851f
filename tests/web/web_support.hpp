// A WebApi over the source tree's data, and the batch command it stands for.
#pragma once
#include <sstream>
#include <string>
#include <vector>

#include "cli/batch.hpp"
#include "web/web_api.hpp"

namespace hilalix::test {

inline WebApiOptions TestWebApiOptions() {
    WebApiOptions o;
    o.env.dataDirectory = HILALIX_SOURCE_DATA_DIR;
    o.env.now = DateTime{2025, 3, 1, 12, 0, 0};
    o.threads = 4;
    return o;
}

// Standard output of the batch command line, as the API should answer it.
inline std::string BatchOutput(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    WebApiOptions o = TestWebApiOptions();
    std::vector<std::string> withThreads = args;
    withThreads.insert(withThreads.end(), {"--threads", "4"});
    const int code = RunBatch(withThreads, o.env, out, err);
    return code == 0 ? out.str() : "status " + std::to_string(code) + ": " + err.str();
}

}  // namespace hilalix::test
