// The web application: a warm 1-degree map request (from the cache, as a
// browser's repeat or a second visitor gets it), a cold one, and 40
// requests at once through the real server.
#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <thread>
#include <vector>

#include "web/web_server.hpp"

namespace hilalix {
namespace {

WebApiOptions BenchOptions() {
    WebApiOptions o;
    o.env.dataDirectory = HILALIX_SOURCE_DATA_DIR;
    o.env.now = DateTime{2025, 3, 1, 12, 0, 0};
    return o;
}

void BM_WebMapWarm(benchmark::State& state) {
    WebApi api(BenchOptions());
    const std::string target = "/api/map?date=2025-03-01&criterion=12&resolution=1";
    if (api.Get(target).status != 200) state.SkipWithError("the map failed");
    for (auto _ : state) benchmark::DoNotOptimize(api.Get(target).body.size());
}
BENCHMARK(BM_WebMapWarm)->Unit(benchmark::kMillisecond);

void BM_WebMapCold(benchmark::State& state) {
    WebApi api(BenchOptions());
    int day = 0;
    for (auto _ : state) {
        const std::string target = "/api/map?date=2025-03-" + std::string(day % 28 < 9 ? "0" : "") +
                                   std::to_string(1 + day % 28) + "&criterion=12&resolution=1";
        ++day;
        benchmark::DoNotOptimize(api.Get(target).body.size());
    }
}
BENCHMARK(BM_WebMapCold)->Unit(benchmark::kMillisecond)->Iterations(10);

int StatusOfGet(int port, const std::string& target) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<std::uint16_t>(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) return (::close(fd), 0);
    const std::string request = "GET " + target + " HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n";
    ::send(fd, request.data(), request.size(), MSG_NOSIGNAL);
    std::string answer;
    char buffer[65536];
    for (ssize_t n; (n = ::recv(fd, buffer, sizeof buffer, 0)) > 0;) answer.append(buffer, static_cast<std::size_t>(n));
    ::close(fd);
    return answer.rfind("HTTP/1.1 ", 0) == 0 ? std::stoi(answer.substr(9, 3)) : 0;
}

// 40 clients at once, each a different evening's visibility at one place
// and the shared map of the day: all must be answered.
void BM_Web40ConcurrentRequests(benchmark::State& state) {
    WebServerOptions o;
    o.port = 0;
    WebServer server(BenchOptions(), o);
    std::string error;
    const int port = server.Bind(error);
    std::thread serving([&] { server.Serve(); });
    int round = 0;
    for (auto _ : state) {
        std::atomic<int> answered{0};
        std::vector<std::thread> clients;
        for (int i = 0; i < 40; ++i)
            clients.emplace_back([&, i] {
                const std::string target =
                    i % 2 ? "/api/map?date=2025-03-01&criterion=12&resolution=1"
                          : "/api/visibility?lat=" + std::to_string(i - 20) + "&lon=39.8&date=2025-03-0" +
                                std::to_string(1 + round % 9);
                if (StatusOfGet(port, target) == 200) ++answered;
            });
        for (std::thread& t : clients) t.join();
        ++round;
        if (answered != 40) state.SkipWithError("a request was not answered");
        state.counters["answered"] = answered.load();
    }
    server.Stop();
    serving.join();
}
BENCHMARK(BM_Web40ConcurrentRequests)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace
}  // namespace hilalix

BENCHMARK_MAIN();
