// The request target is read strictly: only the program's own paths, known
// shapes of values, and a refusal that names the part at fault.
#include "web/web_query.hpp"

#include <gtest/gtest.h>

namespace hilalix {
namespace {

TEST(WebTarget, SplitsAndDecodesPathAndQuery) {
    const WebTargetParse p = ParseWebTarget("/api/visibility?place=LOS+ANGELES&date=2025-03-01&lat=%2D33.9");
    ASSERT_TRUE(p.target) << p.error;
    EXPECT_EQ(p.target->path, "/api/visibility");
    EXPECT_EQ(p.target->params.at("place"), "LOS ANGELES");
    EXPECT_EQ(p.target->params.at("date"), "2025-03-01");
    EXPECT_EQ(p.target->params.at("lat"), "-33.9");
    EXPECT_TRUE(ParseWebTarget("/").target);
}

TEST(WebTarget, RefusesWhatIsNotOurs) {
    struct Case {
        std::string target, parameter;
    };
    const Case cases[] = {
        {"", "path"},
        {"api/map", "path"},
        {"/../etc/passwd", "path"},
        {"/leaflet/%2e%2e/%2e%2e/etc/passwd", "path"},
        {"/leaflet\\..\\x", "path"},
        {"//etc/passwd", "path"},
        {"/a%00b", "path"},
        {"/a%0d%0aSet-Cookie:x", "path"},
        {"/a%zz", "path"},
        {"/a%4", "path"},
        {"/api/map?date=1&date=2", "date"},
        {"/api/map?date=%1b[31m", "date"},
        {"/api/map?=x", "query"},
        {"/api/map?date=" + std::string(kMaxValueLength + 1, '1'), "date"},
        {"/" + std::string(kMaxTargetLength, 'a'), "path"},
    };
    for (const Case& c : cases) {
        const WebTargetParse p = ParseWebTarget(c.target);
        EXPECT_FALSE(p.target) << c.target;
        EXPECT_EQ(p.errorParameter, c.parameter) << c.target;
        EXPECT_FALSE(p.error.empty()) << c.target;
    }
    std::string many = "/api/map?";
    for (std::size_t i = 0; i <= kMaxQueryParameters; ++i) many += "p" + std::to_string(i) + "=1&";
    EXPECT_EQ(ParseWebTarget(many).errorParameter, "query");
}

TEST(WebValues, OnlyTheirShapesPass) {
    EXPECT_EQ(CheckedDate("2024-02-29"), "2024-02-29");
    for (const char* bad : {"2023-02-29", "2025-13-01", "2025-00-10", "0000-01-01", "2025-1-01", "2025-01-01x", "--help", ""})
        EXPECT_FALSE(CheckedDate(bad)) << bad;
    EXPECT_EQ(CheckedInstant("2025-03-01T18:30"), "2025-03-01T18:30");
    EXPECT_EQ(CheckedInstant("2025-03-01T18:30:59"), "2025-03-01T18:30:59");
    for (const char* bad : {"2025-03-01T24:00", "2025-03-01 18:30", "2025-03-01T18:60", "2025-03-01T18:30:5"})
        EXPECT_FALSE(CheckedInstant(bad)) << bad;

    EXPECT_EQ(CheckedCriterion("12", false), "12");
    EXPECT_EQ(CheckedCriterion("all", true), "all");
    for (const char* bad : {"-1", "1.5", "1-2", "1 8", "100", "", "all"}) EXPECT_FALSE(CheckedCriterion(bad, false)) << bad;
    EXPECT_EQ(CheckedCriterion("007", false), "7");

    EXPECT_EQ(CheckedResolution("0.25"), "0.25");
    for (const char* bad : {"0.1", "3", "1.0", "-1"}) EXPECT_FALSE(CheckedResolution(bad)) << bad;

    EXPECT_EQ(CheckedDegrees("-33.9249", -90, 90), "-33.9249");
    EXPECT_EQ(CheckedDegrees("+12.5", -90, 90), "12.5");
    for (const char* bad : {"91", "1e2", "nan", "inf", "0x10", "12.", ".", "-", "1.123456789", "--lat"})
        EXPECT_FALSE(CheckedDegrees(bad, -90, 90)) << bad;
    EXPECT_TRUE(CheckedDegrees(".5", -90, 90));

    EXPECT_EQ(CheckedWhole("-400", -500, 9000), "-400");
    for (const char* bad : {"9001", "1.0", "", "-", "12345678901"}) EXPECT_FALSE(CheckedWhole(bad, -500, 9000)) << bad;

    EXPECT_EQ(CheckedPlaceName("ST. JOHN'S"), "ST. JOHN'S");
    for (const std::string bad : {"--atlas", "A;rm -rf", "A\"B", "A<script>", "A$B", "", "A\x1b[2J"})
        EXPECT_FALSE(CheckedPlaceName(bad)) << bad;
    EXPECT_FALSE(CheckedPlaceName(std::string(41, 'A')));
}

}  // namespace
}  // namespace hilalix
