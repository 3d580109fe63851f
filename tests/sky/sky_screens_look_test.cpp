// Pictures of both sky charts for a person to look at (saved when
// HILALIX_SKY_PNG_DIR is set).
#include <gtest/gtest.h>

#include "platform/keyboard.hpp"
#include "sky/ui/local_sky.hpp"
#include "sky/ui/star_chart.hpp"
#include "sky/sky_screen_support.hpp"

namespace hilalix {
namespace {

TEST(SkyScreensLook, StarChartAndBothLocalSkyViews) {
    {
        test::SkyScreenRun r;
        r.p.sky.ShowConstellationNames = 1;
        r.Enter("MAKKAH", 2020, 12, 21, 18, 0, 6).Look([&] { test::SaveForLooking(r.h.graphics, "star-chart.png"); }).Type(" ");
        ShowStarChart(r.p);
    }
    {
        test::SkyScreenRun r;
        r.Enter("MAKKAH", 2020, 12, 21, 15, 0, 5)
            .Look([&] { test::SaveForLooking(r.h.graphics, "local-sky-panel.png"); })
            .Type("V")
            .Look([&] { test::SaveForLooking(r.h.graphics, "local-sky-disc.png"); })
            .Type(" ");
        ShowLocalSky(r.p);
    }
    {
        test::SkyScreenRun r;
        r.p.run.graphicsLetter = 'h';
        r.p.sky.ShowConstellationNames = 1;
        r.Enter("LONDON", 2024, 4, 15, 21, 0, 5)
            .Extended(Key::Up)
            .Look([&] { test::SaveForLooking(r.h.graphics, "local-sky-north.png"); })
            .Type("V")
            .Look([&] { test::SaveForLooking(r.h.graphics, "local-sky-north-disc.png"); })
            .Type(" ");
        ShowLocalSky(r.p);
    }
    {
        test::SkyScreenRun r;
        r.p.sky.SkyViewMode = 1;
        r.Enter("LONDON", 2024, 10, 15, 20, 0, 5)
            .Type("n")
            .Look([&] { test::SaveForLooking(r.h.graphics, "local-sky-autumn-north.png"); })
            .Type(" ");
        ShowLocalSky(r.p);
    }
}

}  // namespace
}  // namespace hilalix
