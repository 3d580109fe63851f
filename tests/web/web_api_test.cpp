// Every API answer is what the batch command behind it writes; bad
// parameters are refused with 400 naming the parameter; nothing but the
// program's own assets is served.
#include "web/web_api.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>

#include "web/web_assets.hpp"
#include "web_support.hpp"

namespace hilalix::test {
namespace {

TEST(WebApi, AnswersAreTheBatchCommandsOwn) {
    WebApi api(TestWebApiOptions());
    struct Case {
        std::string target;
        std::vector<std::string> batch;
    };
    const Case cases[] = {
        {"/api/visibility?lat=21.4225&lon=39.8262&date=2025-03-01",
         {"visibility", "--lat", "21.4225", "--lon", "39.8262", "--date", "2025-03-01", "--criterion", "all"}},
        {"/api/visibility?place=LONDON&date=2025-06-26&criterion=15",
         {"visibility", "--place", "LONDON", "--date", "2025-06-26", "--criterion", "15"}},
        {"/api/moon?place=MAKKAH&at=2025-03-01T18:30",
         {"moon", "--place", "MAKKAH", "--at", "2025-03-01T18:30"}},
        {"/api/hijri?lat=-33.9&lon=18.4&zone=2&from=2025-01-01&months=3",
         {"hijri", "--lat", "-33.9", "--lon", "18.4", "--zone", "2", "--from", "2025-01-01", "--months", "3"}},
    };
    for (const Case& c : cases) {
        const WebAnswer a = api.Get(c.target);
        EXPECT_EQ(a.status, 200) << c.target << ": " << a.body;
        EXPECT_EQ(a.contentType, "application/json");
        EXPECT_EQ(a.body, BatchOutput(c.batch)) << c.target;
    }
    const WebAnswer map = api.Get("/api/map?date=2025-03-01&criterion=12&resolution=2");
    ASSERT_EQ(map.status, 200) << map.body;
    EXPECT_EQ(map.contentType, "application/geo+json");
    EXPECT_EQ(map.body, BatchOutput({"map", "--date", "2025-03-01", "--criterion", "12", "--resolution", "2", "--geojson", "-"}));
    EXPECT_EQ(api.Get("/api/map?date=2025-03-01&criterion=12&resolution=2").body, map.body) << "cached";
}

TEST(WebApi, BadParametersAreNamed) {
    WebApi api(TestWebApiOptions());
    struct Case {
        std::string target, parameter;
    };
    const Case cases[] = {
        {"/api/map?date=2025-02-30&criterion=12", "date"},
        {"/api/map?criterion=12", "date"},
        {"/api/map?date=2025-03-01&criterion=-1", "criterion"},
        {"/api/map?date=2025-03-01&criterion=all", "criterion"},
        {"/api/map?date=2025-03-01&resolution=0.01", "resolution"},
        {"/api/map?date=2025-03-01&png=/etc/passwd", "png"},
        {"/api/visibility?lat=91&lon=0&date=2025-03-01", "lat"},
        {"/api/visibility?lat=10&date=2025-03-01", "lon"},
        {"/api/visibility?place=MAKKAH&lat=1&lon=2&date=2025-03-01", "place"},
        {"/api/visibility?place=--atlas&date=2025-03-01", "place"},
        {"/api/visibility?place=NOWHERE%20AT%20ALL&date=2025-03-01", "place"},
        {"/api/visibility?lat=1&lon=2&date=2025-03-01&criterion=99", "criterion"},
        {"/api/moon?place=MAKKAH&at=tomorrow", "at"},
        {"/api/moon?place=MAKKAH&ut=yes", "ut"},
        {"/api/hijri?place=MAKKAH&months=400", "months"},
        {"/api/visibility?zone=3&date=2025-03-01", "zone"},
        {"/api/coastlines?x=1", "x"},
    };
    for (const Case& c : cases) {
        const WebAnswer a = api.Get(c.target);
        EXPECT_EQ(a.status, 400) << c.target << ": " << a.body;
        const nlohmann::json error = nlohmann::json::parse(a.body, nullptr, false);
        ASSERT_TRUE(error.is_object()) << a.body;
        EXPECT_EQ(error.value("parameter", ""), c.parameter) << c.target << ": " << a.body;
        EXPECT_FALSE(error.value("error", "").empty());
    }
}

TEST(WebApi, ServesOnlyItsOwnAssets) {
    WebApi api(TestWebApiOptions());
    for (const char* path : {"/", "/app.js", "/style.css", "/leaflet/leaflet.js", "/leaflet/leaflet.css",
                             "/leaflet/images/marker-icon.png"}) {
        const WebAnswer a = api.Get(path);
        EXPECT_EQ(a.status, 200) << path;
        ASSERT_NE(FindWebAsset(path), nullptr);
        EXPECT_EQ(a.body, std::string(FindWebAsset(path)->bytes)) << path;
        EXPECT_FALSE(a.body.empty()) << path;
    }
    EXPECT_NE(api.Get("/").body.find("/leaflet/leaflet.js"), std::string::npos);
    for (const char* path : {"/index.html", "/etc/passwd", "/leaflet/", "/leaflet/leaflet.js.map", "/api/", "/api/nothing",
                             "/data/TOWNS.DAT", "/DEFAULTS.HX"})
        EXPECT_EQ(api.Get(path).status, 404) << path;
    EXPECT_EQ(api.Get("/../../etc/passwd").status, 400);
}

TEST(WebApi, CoastlinesAreTheWorldMapsLines) {
    WebApi api(TestWebApiOptions());
    const WebAnswer a = api.Get("/api/coastlines");
    ASSERT_EQ(a.status, 200);
    const nlohmann::json doc = nlohmann::json::parse(a.body);
    const nlohmann::json& lines = doc["geometry"]["coordinates"];
    EXPECT_EQ(doc["geometry"]["type"], "MultiLineString");
    EXPECT_GT(lines.size(), 1000u);
    for (const auto& line : lines) {
        ASSERT_GE(line.size(), 2u);
        for (const auto& point : line) {
            EXPECT_LE(std::fabs(point[0].get<double>()), 180.0);
            EXPECT_LE(std::fabs(point[1].get<double>()), 90.0);
        }
        for (std::size_t i = 1; i < line.size(); ++i)
            EXPECT_LE(std::fabs(line[i][0].get<double>() - line[i - 1][0].get<double>()), 180.0) << "a line crosses the map";
    }
}

TEST(WebApi, CalendarIsServedWhenTheProgramHasIt) {
    WebApi api(TestWebApiOptions());
    const WebAnswer a = api.Get("/api/calendar?year_ah=1446&place=MAKKAH");
    if (BatchCommandList().find("  calendar ") == std::string::npos) {
        EXPECT_EQ(a.status, 404);
        return;
    }
    ASSERT_EQ(a.status, 200) << a.body;
    EXPECT_EQ(a.body, BatchOutput({"calendar", "--place", "MAKKAH", "--year-ah", "1446"}));
    const WebAnswer ics = api.Get("/api/calendar.ics?year_ah=1446&place=MAKKAH");
    ASSERT_EQ(ics.status, 200) << ics.body;
    EXPECT_EQ(ics.body.rfind("BEGIN:VCALENDAR\r\n", 0), 0u);
    EXPECT_EQ(ics.downloadName, "hijri-1446.ics");
}

}  // namespace
}  // namespace hilalix::test
