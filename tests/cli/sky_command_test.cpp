// `sky` against the star chart and the local sky for the same place and
// instant: the figures they write, and the bodies they draw.
#include <gtest/gtest.h>

#include "cli_support.hpp"
#include "platform/colors.hpp"
#include "sky/chart_bodies.hpp"
#include "sky/sky_screen_support.hpp"
#include "sky/ui/local_sky.hpp"
#include "sky/ui/star_chart.hpp"

namespace hilalix::test {
namespace {

using Json = nlohmann::ordered_json;

const Json& Body(const Json& answer, const std::string& name) {
    for (const Json& b : answer["bodies"])
        if (b["body"] == name) return b;
    static const Json none;
    ADD_FAILURE() << name;
    return none;
}

std::string Three(const Json& v) { return Fixed(v.get<double>(), 3); }

TEST(SkyCommand, TheChartsWriteTheSameFigures) {
    struct Case {
        const char* place;
        int year, month, day, hour;
    };
    // The crescent over Makkah after sunset, and a winter night in London with the Moon high.
    for (const Case c : {Case{"MAKKAH", 2024, 3, 11, 16}, Case{"LONDON", 2024, 1, 20, 21}}) {
        SCOPED_TRACE(c.place);
        char at[32];
        std::snprintf(at, sizeof at, "%04d-%02d-%02dT%02d:00", c.year, c.month, c.day, c.hour);
        ScratchDirectory scratch;
        const BatchAnswer a = RunCli({"sky", "--place", c.place, "--at", at, "--ut"});
        ASSERT_EQ(a.status, 0) << a.err;
        const Json &sun = Body(a.json, "sun"), &moon = Body(a.json, "moon");
        ASSERT_EQ(a.json["bodies"].size(), 10u);  // the Sun, the Moon and eight planets

        SkyScreenRun local;
        bool looked = false;
        local.Enter(c.place, c.year, c.month, c.day, c.hour, 0, 4).Look([&] {
            looked = true;
            const Graphics& g = local.h.graphics;
            EXPECT_TRUE(TextShown(g, 1, 24, "Moon Alt: " + Three(moon["alt_deg"]), White));
            EXPECT_TRUE(TextShown(g, 1, 36, "Moon Azi: " + Three(moon["az_deg"]), White));
            EXPECT_TRUE(TextShown(g, 1, 48, "Sun Alt: " + Three(sun["alt_deg"]), Yellow));
            EXPECT_TRUE(TextShown(g, 1, 60, "Sun Azi: " + Three(sun["az_deg"]), Yellow));
            // The planets it draws are the ones reported.
            const ChartBodies drawn = ComputeChartBodies(ChartInstantOf(local.p));
            const auto& rows = a.json["bodies"];
            const int numbers[] = {1, 2, 4, 5, 6, 7, 8, 9};
            for (std::size_t i = 0; i < 8; ++i) {
                const SkyBodyPosition& b = drawn.planets[static_cast<std::size_t>(numbers[i])];
                const Json& r = rows[i + 2];
                EXPECT_NEAR(r["ra_h"].get<double>(), static_cast<double>(b.rightAscension), 1e-6) << r["body"];
                EXPECT_NEAR(r["dec_deg"].get<double>(), static_cast<double>(b.declination), 1e-6) << r["body"];
                EXPECT_NEAR(r["alt_deg"].get<double>(), static_cast<double>(b.altitude), 1e-6) << r["body"];
                EXPECT_NEAR(r["az_deg"].get<double>(), static_cast<double>(b.azimuth), 1e-6) << r["body"];
            }
        }).Type(" ");
        ShowLocalSky(local.p);
        EXPECT_TRUE(looked);

        SkyScreenRun chart;
        looked = false;
        chart.Enter(c.place, c.year, c.month, c.day, c.hour, 0, 4).Look([&] {
            looked = true;
            const Graphics& g = chart.h.graphics;
            EXPECT_TRUE(TextShown(g, 5, 1, "Moon Dec: " + Three(moon["dec_deg"]) + ", RA: " + Three(moon["ra_h"]) + " ",
                                  White));
            EXPECT_TRUE(TextShown(g, 5, 12, "Sun  Dec: " + Three(sun["dec_deg"]) + ", RA: " + Three(sun["ra_h"]) + " ",
                                  Yellow));
        }).Type(" ");
        ShowStarChart(chart.p);
        EXPECT_TRUE(looked);
    }
}

TEST(SkyCommand, CsvAndTextCarryTheSameRows) {
    ScratchDirectory scratch;
    const BatchAnswer csv = RunCli({"sky", "--lat", "-33.9", "--lon", "18.4", "--at", "2024-06-21T18:00", "--format", "csv"});
    ASSERT_EQ(csv.status, 0) << csv.err;
    EXPECT_EQ(csv.out.substr(0, csv.out.find('\n')), "body,ra_h,dec_deg,alt_deg,az_deg");
    EXPECT_EQ(std::count(csv.out.begin(), csv.out.end(), '\n'), 11);
    const BatchAnswer text = RunCli({"sky", "--lat", "-33.9", "--lon", "18.4", "--at", "2024-06-21T18:00", "--format", "text"});
    ASSERT_EQ(text.status, 0) << text.err;
    EXPECT_NE(text.out.find("  jupiter"), std::string::npos);
}

}  // namespace
}  // namespace hilalix::test
