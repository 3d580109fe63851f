// `hilalix serve`: the local web application on cpp-httplib. It answers GET
// only, from the program's own assets and the API of web_api.hpp; requests
// are bounded in size and, per client, in rate. It listens on 127.0.0.1
// unless told otherwise.
#pragma once
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "web/web_api.hpp"

namespace hilalix {

struct WebServerOptions {
    std::string bind = "127.0.0.1";
    int port = 8080;                 // 0: any free port
    int connectionThreads = 128;     // connections served at once
    int readTimeoutSeconds = 3;      // a client that sends nothing for this long is dropped
    double requestsPerSecond = 100;  // per client address, sustained
    double burst = 400;              // per client address, at once
};

class WebServer {
public:
    WebServer(WebApiOptions api, WebServerOptions options);
    ~WebServer();
    WebServer(const WebServer&) = delete;
    WebServer& operator=(const WebServer&) = delete;

    // Binds the address; the port bound (options' port, or the one found
    // for 0), or -1 with `error` set.
    int Bind(std::string& error);
    // Serves until Stop (from any thread). False when it could not listen.
    bool Serve();
    void Stop();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// The command line of `serve` (without "serve"): 0 after a clean stop on
// SIGINT or SIGTERM, 2 for a bad command line or an address that cannot be
// bound (one line on err).
int RunServe(const std::vector<std::string>& args, WebApiOptions api, std::ostream& out, std::ostream& err);

}  // namespace hilalix
