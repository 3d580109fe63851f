// Constellations a person knows at a glance: Orion on the star chart and
// the Plough low in the north of an autumn evening at London, each star of
// the figure labelled where its precessed place falls and joined by the
// figure's lines. The pictures are saved when HILALIX_SKY_PNG_DIR is set.
#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "platform/colors.hpp"
#include "platform/keyboard.hpp"
#include "sky/bright_stars.hpp"
#include "sky/chart_projection.hpp"
#include "sky/precession.hpp"
#include "sky/sky_screen_support.hpp"
#include "sky/star_files.hpp"
#include "sky/ui/local_sky.hpp"
#include "sky/ui/star_chart.hpp"

namespace hilalix {
namespace {

const BrightStar& Named(Program& p, const std::string& name) {
    for (const BrightStar& s : LoadedStarFiles(p).brightStars.stars)
        if (s.name == name) return s;
    throw std::runtime_error(name + " is not in BRIGHTST.DAT");
}

// The star's label is written beside it and a figure line comes near it
// (the star's own symbol and its neighbours' labels cover the last pixels).
void ExpectLabelledAndJoined(const test::SkyScreenRun& r, const ChartPoint& at, const std::string& name) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(test::TextShown(r.h.graphics, at.x + 3, at.y, name.substr(0, 3), White));
    EXPECT_GT(test::CountColour(r.h.graphics, at.x - 10, at.y - 10, at.x + 10, at.y + 10, Blue), 0);
}

TEST(SkyShapes, OrionOnTheStarChart) {
    test::SkyScreenRun r;
    const char* stars[] = {"Betelgeuse", "Bellatrix", "Mintaka", "Alnilam", "Alnitak", "Saiph", "Rigel"};
    r.Enter("MAKKAH", 2024, 1, 15, 20, 0, 5).Look([&] {
        ChartFrame f;
        f.width = 594;
        f.height = 419;
        for (const char* name : stars) {
            const BrightStar& s = Named(r.p, name);
            const PrecessedHoursDegrees at = PrecessHoursDegrees(r.p.sky.precession, s.rightAscension, s.declination, 0);
            ExpectLabelledAndJoined(r, ProjectToChart(f, SkyView{}, at.rightAscension, at.declination), name);
        }
        test::SaveForLooking(r.h.graphics, "star-chart-orion.png");
    }).Type(" ");
    ShowStarChart(r.p);
}

TEST(SkyShapes, ThePloughLowInTheNorthAtLondon) {
    test::SkyScreenRun r;
    const char* stars[] = {"Dubhe", "Merak", "Phecda", "Megrez", "Alioth", "Mizar", "Alkaid"};
    r.Enter("LONDON", 2024, 10, 15, 20, 0, 5).Extended(Key::Up).Look([&] {
        ChartFrame f;
        f.width = 595;
        f.height = 429;
        f.projection = ChartProjection::HorizonPanel;
        f.leftAzimuth = 270;
        f.rightAzimuth = 90;
        SkyView view = SkyViewAt(r.p, r.p.time.LocalHours, 0);
        for (const char* name : stars) {
            const BrightStar& s = Named(r.p, name);
            const PrecessedHoursDegrees at = PrecessHoursDegrees(r.p.sky.precession, s.rightAscension, s.declination, 0);
            const ChartPoint pt = ProjectToChart(f, view, at.rightAscension, at.declination);
            EXPECT_GT(pt.altitude, 5.0L) << name;   // above the horizon,
            EXPECT_LT(pt.altitude, 35.0L) << name;  // but low
            EXPECT_LT(std::abs(pt.x - f.width / 2), f.width / 3) << name;  // in the north
            ExpectLabelledAndJoined(r, pt, name);
        }
        test::SaveForLooking(r.h.graphics, "local-sky-plough.png");
    }).Type("V").Look([&] { test::SaveForLooking(r.h.graphics, "local-sky-london-disc.png"); }).Type(" ");
    ShowLocalSky(r.p);
    EXPECT_EQ(r.p.settings.skyViewDirection, 'N');
}

}  // namespace
}  // namespace hilalix
