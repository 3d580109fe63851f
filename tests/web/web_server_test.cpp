// The server on a real socket: GET only, hostile requests refused while it
// keeps answering, slow clients and many connections, a bounded rate, and a
// clean stop on SIGINT and SIGTERM.
#include "web/web_server.hpp"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "web_support.hpp"

namespace hilalix::test {
namespace {

int Connect(int port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<std::uint16_t>(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Sends the bytes and reads until the server closes or `seconds` pass.
std::string Exchange(int port, const std::string& request, int seconds = 20) {
    const int fd = Connect(port);
    if (fd < 0) return "";
    std::size_t sent = 0;
    while (sent < request.size()) {
        const ssize_t n = ::send(fd, request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) break;
        sent += static_cast<std::size_t>(n);
    }
    std::string answer;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    char buffer[65536];
    while (std::chrono::steady_clock::now() < end) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 200) <= 0) continue;
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0) break;
        answer.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return answer;
}

std::string Get(int port, const std::string& target) {
    return Exchange(port, "GET " + target + " HTTP/1.1\r\nHost: localhost\r\nConnection: close\r\n\r\n");
}

int StatusOf(const std::string& response) {
    if (response.rfind("HTTP/1.1 ", 0) != 0) return 0;
    return std::stoi(response.substr(9, 3));
}

class ServerTest : public ::testing::Test {
protected:
    void Start(WebServerOptions o = {}) {
        o.port = 0;
        server_ = std::make_unique<WebServer>(TestWebApiOptions(), o);
        std::string error;
        port_ = server_->Bind(error);
        ASSERT_GT(port_, 0) << error;
        thread_ = std::thread([this] { server_->Serve(); });
    }
    void TearDown() override {
        if (server_) server_->Stop();
        if (thread_.joinable()) thread_.join();
    }
    int port_ = -1;
    std::unique_ptr<WebServer> server_;
    std::thread thread_;
};

TEST_F(ServerTest, ServesGetOnly) {
    Start();
    const std::string page = Get(port_, "/");
    EXPECT_EQ(StatusOf(page), 200);
    EXPECT_NE(page.find("Content-Type: text/html; charset=utf-8"), std::string::npos);
    EXPECT_NE(page.find("<title>Hilalix"), std::string::npos);
    const std::string missing = Get(port_, "/nowhere");
    EXPECT_EQ(StatusOf(missing), 404);
    EXPECT_NE(missing.find("\"parameter\":\"path\""), std::string::npos);
    for (const char* method : {"POST", "PUT", "DELETE", "HEAD", "OPTIONS", "PATCH"}) {
        const std::string r = Exchange(port_, std::string(method) +
                                                  " /api/map HTTP/1.1\r\nHost: x\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        EXPECT_EQ(StatusOf(r), 405) << method;
        EXPECT_NE(r.find("Allow: GET"), std::string::npos) << method;
    }
}

TEST_F(ServerTest, HostileRequestsAreRefusedAndItKeepsAnswering) {
    WebServerOptions o;
    o.readTimeoutSeconds = 1;
    Start(o);
    const std::string big(20000, 'a');
    const std::string hostile[] = {
        "GARBAGE\r\n\r\n",
        "GET\r\n\r\n",
        "GET / HTTP/9.9\r\n\r\n",
        "GET /" + big + " HTTP/1.1\r\nHost: x\r\n\r\n",
        "GET / HTTP/1.1\r\nHost: x\r\nX-Big: " + big + "\r\n\r\n",
        "GET / HTTP/1.1\r\nHost: x\r\nContent-Length: 99999999\r\n\r\nabc",
        "GET / HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\nffffffffffff\r\n",
        std::string("GET /\0/ HTTP/1.1\r\n\r\n", 21),
        "GET /api/map?date=%ff%fe HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n",
        "GET /api/visibility?place=%00 HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n",
        "\x16\x03\x01\x02\x00\x01\x00\x01\xfc\x03\x03",  // a TLS hello
    };
    for (const std::string& request : hostile) {
        const std::string r = Exchange(port_, request, 6);
        const int status = StatusOf(r);
        EXPECT_TRUE(status == 0 || (status >= 400 && status < 500)) << status << " for " << request.substr(0, 40);
        EXPECT_EQ(StatusOf(Get(port_, "/style.css")), 200) << "after " << request.substr(0, 40);
    }
}

TEST_F(ServerTest, SlowClientsAndManyConnectionsDoNotStopIt) {
    Start();
    std::vector<int> idle;
    for (int i = 0; i < 200; ++i) {
        const int fd = Connect(port_);
        ASSERT_GE(fd, 0) << "connection " << i;
        if (i % 2) ::send(fd, "GET / HTTP/1.1\r\nHo", 18, MSG_NOSIGNAL);  // half a request, then nothing
        idle.push_back(fd);
    }
    for (int i = 0; i < 5; ++i) EXPECT_EQ(StatusOf(Get(port_, "/api/coastlines")), 200) << i;
    for (int fd : idle) ::close(fd);

    std::atomic<int> answered{0};
    std::vector<std::thread> clients;
    for (int i = 0; i < 40; ++i)
        clients.emplace_back([&, i] {
            const std::string date = "2025-03-0" + std::to_string(1 + i % 9);
            if (StatusOf(Get(port_, "/api/visibility?lat=21.4&lon=39.8&date=" + date)) == 200) ++answered;
        });
    for (std::thread& t : clients) t.join();
    EXPECT_EQ(answered.load(), 40);
}

TEST_F(ServerTest, RateIsBoundedPerClient) {
    WebServerOptions o;
    o.requestsPerSecond = 0.5;
    o.burst = 5;
    Start(o);
    int ok = 0, limited = 0;
    for (int i = 0; i < 8; ++i) {
        const std::string r = Get(port_, "/style.css");
        ok += StatusOf(r) == 200;
        if (StatusOf(r) == 429) {
            ++limited;
            EXPECT_NE(r.find("Retry-After"), std::string::npos);
        }
    }
    EXPECT_EQ(ok, 5);
    EXPECT_EQ(limited, 3);
}

// The program itself: `hilalix serve --port 0` prints its address, answers,
// and stops with status 0 on each signal.
TEST(ServeCommand, StopsCleanlyOnSigintAndSigterm) {
    for (int signal : {SIGINT, SIGTERM}) {
        int errPipe[2];
        ASSERT_EQ(::pipe(errPipe), 0);
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::dup2(errPipe[1], STDERR_FILENO);
            ::close(errPipe[0]);
            ::execl(HILALIX_BINARY, HILALIX_BINARY, "serve", "--port", "0", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(errPipe[1]);
        std::string err;
        char c;
        while (err.find('\n') == std::string::npos && ::read(errPipe[0], &c, 1) == 1) err += c;
        const std::size_t colon = err.rfind(':', err.find("/  "));
        ASSERT_NE(colon, std::string::npos) << err;
        const int port = std::stoi(err.substr(colon + 1));
        EXPECT_NE(err.find("http://127.0.0.1:"), std::string::npos) << err;
        EXPECT_EQ(StatusOf(Get(port, "/")), 200);
        ::kill(pid, signal);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status)) << "signal " << signal;
        EXPECT_EQ(WEXITSTATUS(status), 0) << "signal " << signal;
        while (::read(errPipe[0], &c, 1) == 1) err += c;
        ::close(errPipe[0]);
        EXPECT_NE(err.find("stopped"), std::string::npos) << err;
    }
}

}  // namespace
}  // namespace hilalix::test
