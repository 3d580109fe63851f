// The page in a real browser: headless Chromium loads it from the server,
// the zone map and the coastlines draw, a click on the map shows the
// evening's values and every criterion's verdict, and the console stays free
// of errors. The page reports what it saw when asked with ?selftest=1.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <unistd.h>

#include <cstring>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "support/command_output.hpp"
#include "web/web_server.hpp"
#include "web_support.hpp"

namespace hilalix::test {
namespace {

namespace fs = std::filesystem;

TEST(WebPage, DrawsTheMapAndAClickShowsThePointsValues) {
    const std::string chromium = FindChromium();
    ASSERT_FALSE(chromium.empty()) << "Chromium is needed (bash build.sh test installs it)";
    WebServerOptions o;
    o.port = 0;
    WebServer server(TestWebApiOptions(), o);
    std::string error;
    const int port = server.Bind(error);
    ASSERT_GT(port, 0) << error;
    std::thread serving([&] { server.Serve(); });

    const fs::path profile = fs::temp_directory_path() / ("hx-chromium-" + std::to_string(::getpid()));
    const std::string url =
        "http://127.0.0.1:" + std::to_string(port) + "/?selftest=1&date=2025-03-01&criterion=12&resolution=2";
    // The sandbox cannot start as root; users' runs keep it.
    const std::string command = chromium + " --headless --disable-gpu --disable-quic --no-first-run" +
                                " --disable-background-networking --disable-component-update --disable-sync" +
                                (::geteuid() == 0 ? " --no-sandbox" : "") + " --user-data-dir=" + profile.string() +
                                " --window-size=1200,900 --virtual-time-budget=30000 --dump-dom '" + url +
                                "' 2>/dev/null";
    const std::string dom = CommandOutput(command);
    server.Stop();
    serving.join();
    std::error_code ec;
    fs::remove_all(profile, ec);

    const std::size_t at = dom.find("SELFTEST ");
    ASSERT_NE(at, std::string::npos) << "the page did not finish its self-test:\n" << dom.substr(0, 2000);
    const std::size_t end = dom.find("</pre>", at);
    std::string report = dom.substr(at + 9, end - at - 9);
    for (const auto& [entity, text] : {std::pair{"&amp;", "&"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}})
        for (std::size_t p; (p = report.find(entity)) != std::string::npos;) report.replace(p, std::strlen(entity), text);
    const nlohmann::json r = nlohmann::json::parse(report, nullptr, false);
    ASSERT_TRUE(r.is_object()) << report;
    EXPECT_TRUE(r["errors"].empty()) << r["errors"].dump();
    EXPECT_GT(r.value("zones", 0), 0) << "zones on the map";
    EXPECT_EQ(r.value("coastlines", 0), 1) << "the coastline layer";
    const std::string popup = r["popup"].is_string() ? r["popup"].get<std::string>() : "";
    for (const char* shown : {"Sunset", "Moonset", "Lag (min)", "Age at sunset (h)", "ARCL", "ARCV", "DAZ", "W (arcmin)",
                              "Yallop", "Odeh", "Babylonian"})
        EXPECT_NE(popup.find(shown), std::string::npos) << shown << " in: " << popup;
    EXPECT_NE(popup.find("2025-03-01"), std::string::npos) << popup;
}

}  // namespace
}  // namespace hilalix::test
