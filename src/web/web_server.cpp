#include "web/web_server.hpp"

#include <CLI/CLI.hpp>
#include <httplib.h>

#include <pthread.h>
#include <signal.h>

#include <chrono>
#include <map>
#include <mutex>
#include <ostream>
#include <thread>

#include "cli/batch.hpp"
#include "cli/error_report.hpp"

namespace hilalix {
namespace {

// Token buckets by client address; the table is bounded, the longest idle
// client is forgotten first.
class RateLimiter {
public:
    RateLimiter(double perSecond, double burst) : perSecond_(perSecond), burst_(burst) {}
    bool Allow(const std::string& client) {
        const auto now = std::chrono::steady_clock::now();
        std::lock_guard<std::mutex> lock(mutex_);
        auto it = buckets_.find(client);
        if (it == buckets_.end()) {
            if (buckets_.size() >= kMaxClients) Forget();
            it = buckets_.emplace(client, Bucket{burst_, now}).first;
        }
        Bucket& b = it->second;
        const double elapsed = std::chrono::duration<double>(now - b.last).count();
        b.tokens = std::min(burst_, b.tokens + elapsed * perSecond_);
        b.last = now;
        if (b.tokens < 1) return false;
        b.tokens -= 1;
        return true;
    }

private:
    static constexpr std::size_t kMaxClients = 4096;
    struct Bucket {
        double tokens;
        std::chrono::steady_clock::time_point last;
    };
    void Forget() {
        auto oldest = buckets_.begin();
        for (auto it = buckets_.begin(); it != buckets_.end(); ++it)
            if (it->second.last < oldest->second.last) oldest = it;
        buckets_.erase(oldest);
    }
    double perSecond_, burst_;
    std::mutex mutex_;
    std::map<std::string, Bucket> buckets_;
};

void Send(httplib::Response& res, const WebAnswer& a) {
    res.status = a.status;
    res.set_header("X-Content-Type-Options", "nosniff");
    res.set_header("Cache-Control", "no-store");
    res.set_header("Content-Security-Policy",
                   "default-src 'self'; img-src 'self' data:; style-src 'self' 'unsafe-inline'; connect-src 'self'");
    if (!a.downloadName.empty()) res.set_header("Content-Disposition", "attachment; filename=\"" + a.downloadName + "\"");
    res.set_content(a.body, a.contentType.c_str());
}

}  // namespace

struct WebServer::Impl {
    Impl(WebApiOptions api, WebServerOptions o)
        : options(std::move(o)), web(std::move(api)), limiter(options.requestsPerSecond, options.burst) {}
    WebServerOptions options;
    WebApi web;
    RateLimiter limiter;
    httplib::Server server;
};

WebServer::WebServer(WebApiOptions api, WebServerOptions options)
    : impl_(std::make_unique<Impl>(std::move(api), std::move(options))) {
    Impl& m = *impl_;
    const int threads = std::max(2, m.options.connectionThreads);
    m.server.new_task_queue = [threads] { return new httplib::ThreadPool(static_cast<std::size_t>(threads)); };
    m.server.set_read_timeout(m.options.readTimeoutSeconds, 0);
    m.server.set_write_timeout(m.options.readTimeoutSeconds, 0);
    m.server.set_keep_alive_timeout(2);
    m.server.set_keep_alive_max_count(100);
    m.server.set_payload_max_length(1024);  // GET only: no request body worth reading
    m.server.set_pre_routing_handler([&m](const httplib::Request& req, httplib::Response& res) {
        if (req.method != "GET") {
            res.set_header("Allow", "GET");
            Send(res, WebError(405, "method", "only GET is served"));
            return httplib::Server::HandlerResponse::Handled;
        }
        // A GET has no body; one that says it has is refused, so that no
        // unread bytes are ever taken for the next request.
        if ((req.has_header("Content-Length") && req.get_header_value("Content-Length") != "0") ||
            req.has_header("Transfer-Encoding")) {
            Send(res, WebError(400, "request", "a GET request has no body"));
            res.set_header("Connection", "close");
            return httplib::Server::HandlerResponse::Handled;
        }
        if (!m.limiter.Allow(req.remote_addr)) {
            res.set_header("Retry-After", "1");
            Send(res, WebError(429, "rate", "too many requests: try again in a moment"));
            return httplib::Server::HandlerResponse::Handled;
        }
        return httplib::Server::HandlerResponse::Unhandled;
    });
    m.server.Get(".*", [&m](const httplib::Request& req, httplib::Response& res) { Send(res, m.web.Get(req.target)); });
    m.server.set_error_handler([](const httplib::Request&, httplib::Response& res) {
        if (res.body.empty()) Send(res, WebError(res.status, "request", "the request cannot be served (HTTP " + std::to_string(res.status) + ")"));
    });
    m.server.set_exception_handler([](const httplib::Request&, httplib::Response& res, std::exception_ptr) {
        Send(res, WebError(500, "request", "internal error"));
    });
}

WebServer::~WebServer() { Stop(); }

int WebServer::Bind(std::string& error) {
    Impl& m = *impl_;
    const int port = m.options.port == 0 ? m.server.bind_to_any_port(m.options.bind)
                                         : (m.server.bind_to_port(m.options.bind, m.options.port) ? m.options.port : -1);
    if (port < 0) error = "cannot listen on " + m.options.bind + ":" + std::to_string(m.options.port);
    return port;
}

bool WebServer::Serve() { return impl_->server.listen_after_bind(); }

void WebServer::Stop() { impl_->server.stop(); }

int RunServe(const std::vector<std::string>& args, WebApiOptions api, std::ostream& out, std::ostream& err) {
    const ErrorReport report(err, "serve", ErrorsOption(args));
    WebServerOptions options;
    CLI::App app{"The local web application: the visibility map, a place's evening and the calendars",
                 "hilalix serve"};
    // The help names the values as the batch commands do: no checker's own type text.
    bool version = false;
    app.add_flag("--version", version, "The program's version");
    app.add_option("--port", options.port, "Port to listen on (default 8080; 0: any free port)")
        ->type_name("PORT")
        ->check(CLI::Range(0, 65535).description(""));
    app.add_option("--bind", options.bind, "Address to listen on (default 127.0.0.1: this machine only)")
        ->type_name("ADDRESS");
    app.add_option("--threads", api.threads, "Worker threads of each computation (default: all cores)")
        ->type_name("N")
        ->check(CLI::Range(1, 1024).description(""));
    std::string errors;
    app.add_option("--errors", errors, "Form of the error lines on standard error (default text)")
        ->type_name("text|json")
        ->check(CLI::IsMember({"text", "json"}).description(""));
    std::vector<const char*> argv{"hilalix serve"};
    for (const std::string& a : args) argv.push_back(a.c_str());
    try {
        app.parse(static_cast<int>(argv.size()), argv.data());
    } catch (const CLI::CallForHelp&) {
        out << app.help();
        return 0;
    } catch (const CLI::ParseError& e) {
        return report.Fail(e.what());
    }
    if (version) {
        out << kVersionLine << '\n';
        return 0;
    }

    // SIGINT and SIGTERM go to one thread that stops the server; every other
    // thread (started after this) has them blocked.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    WebServer server(std::move(api), options);
    std::string error;
    const int port = server.Bind(error);
    if (port < 0) return report.Fail(error);
    err << "hilalix serve: http://" << (options.bind.find(':') != std::string::npos ? "[" + options.bind + "]" : options.bind)
        << ":" << port << "/  (Ctrl-C stops)" << std::endl;
    std::thread watcher([&server, stopSignals] {
        int signal = 0;
        sigwait(&stopSignals, &signal);
        server.Stop();
    });
    const bool served = server.Serve();
    // Served ends only on Stop; wake the watcher if it has not fired.
    pthread_kill(watcher.native_handle(), SIGTERM);
    watcher.join();
    err << "hilalix serve: stopped" << std::endl;
    return served ? 0 : 2;
}

}  // namespace hilalix
