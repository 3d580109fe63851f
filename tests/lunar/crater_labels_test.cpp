// Which craters are named on the close-up: over 200 km, and of more than 21
// the 21 largest.
#include "lunar/crater_labels.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "lunar/crater_overlay.hpp"
#include "lunar/moonface_file.hpp"
#include "state/program.hpp"

namespace hilalix {
namespace {

std::vector<Crater> CratersOf(std::initializer_list<long double> diameters) {
    std::vector<Crater> craters;
    for (long double d : diameters) craters.push_back({"C" + std::to_string(craters.size()), 0, 0, d});
    return craters;
}

TEST(CraterLabels, OnlyCratersOver200Kilometres) {
    EXPECT_FALSE(CraterWantsLabel(200.0L));
    EXPECT_TRUE(CraterWantsLabel(200.1L));
    const std::vector<std::size_t> chosen = SelectCraterLabels(CratersOf({200.0L, 200.1L, 50, 536.37L, 199.99L}));
    EXPECT_EQ(chosen, (std::vector<std::size_t>{1, 3}));
}

TEST(CraterLabels, MoreThanTwentyOneKeepTheLargest) {
    // 25 qualifying craters of 201..225 km, smallest first, with small ones between.
    std::vector<Crater> craters;
    for (int i = 0; i < 25; ++i) {
        craters.push_back({"big" + std::to_string(i), 0, 0, 201.0L + i});
        craters.push_back({"small" + std::to_string(i), 0, 0, 20.0L});
    }
    const std::vector<std::size_t> chosen = SelectCraterLabels(craters);
    ASSERT_EQ(chosen.size(), static_cast<std::size_t>(kCraterLabelCapacity));
    // The four smallest (201..204 km, indices 0, 2, 4, 6) lose their names;
    // the rest keep file order.
    for (std::size_t k = 0; k < chosen.size(); ++k) EXPECT_EQ(chosen[k], 8 + 2 * k);
}

TEST(CraterLabels, TieAtTheCutGoesToTheEarlierCrater) {
    std::vector<Crater> craters = CratersOf({});
    for (int i = 0; i < 20; ++i) craters.push_back({"x", 0, 0, 300.0L});
    craters.push_back({"first tie", 0, 0, 250.0L});
    craters.push_back({"second tie", 0, 0, 250.0L});
    const std::vector<std::size_t> chosen = SelectCraterLabels(craters);
    ASSERT_EQ(chosen.size(), 21u);
    EXPECT_EQ(chosen.back(), 20u);
}

TEST(CraterLabels, NamesAreCutToTwentyCharacters) {
    EXPECT_EQ(CraterLabelName("Tycho"), "Tycho");
    EXPECT_EQ(CraterLabelName("Esnault-Pelterie Crater X"), "Esnault-Pelterie Cra");
    EXPECT_EQ(CraterLabelName("").size(), 0u);
}

// Far-side craters (Lorentz at 97 W, Harkhebi at 99 E) get no name on the
// disc; a libration that turns one round to the Earth names it at the limb.
TEST(CraterOverlay, FarSideCratersNamedOnlyWhenTurnedIntoView) {
    const std::vector<Crater> craters = {{"Lorentz", 34.59L, -97.19L, 378.42L}, {"Harkhebi", 40.87L, 98.74L, 337.14L},
                                         {"Tycho near side", -43.3L, -11.2L, 250.0L}};
    constexpr long double kDeg = 3.14159265358979323846L / 180.0L;
    struct Case { long double l; std::vector<std::string> names; } cases[] = {
        {0.0L, {"Tycho near side"}},
        {-8.0L * kDeg, {"Lorentz", "Tycho near side"}},  // the west limb turned towards the Earth
        {9.5L * kDeg, {"Harkhebi", "Tycho near side"}},
    };
    for (const Case& c : cases) {
        const CraterOverlay o = ComputeCraterOverlay(craters, 320, 240, 160, 0, c.l, 0, true);
        std::vector<std::string> names;
        for (int i = 0; i < o.labelCount; ++i) names.push_back(o.labels[i].name);
        EXPECT_EQ(names, c.names) << static_cast<double>(c.l / kDeg);
        if (names.size() == 2) {  // the far-side name stands at the limb, within a tenth of the radius
            const double dx = o.labels[0].x - 320.0, dy = o.labels[0].y - 240.0;
            EXPECT_GT(std::sqrt(dx * dx + dy * dy), 144.0);
        }
    }
}

TEST(CraterOverlay, OutlinesAndTheLargestNames) {
    std::vector<Crater> craters;
    for (int i = 0; i < 30; ++i) {
        craters.push_back({"Crater number " + std::to_string(i) + " long", 0, 2.0L * i - 30, 201.0L + i});
    }
    craters.push_back({"Small", 10, 10, 30});
    const CraterOverlay named = ComputeCraterOverlay(craters, 320, 240, 160, 0, 0, 0, true);
    EXPECT_EQ(named.pixels.size(), 30u * 32u + 8u);
    ASSERT_EQ(named.labelCount, kCraterLabelCapacity);
    EXPECT_EQ(named.labels[0].name, "Crater number 9 long");  // 9 smallest left unnamed
    EXPECT_EQ(named.labels[0].y, 240);
    EXPECT_LT(named.labels[0].x, 320);  // 12 degrees west
    EXPECT_EQ(ComputeCraterOverlay(craters, 320, 240, 160, 0, 0, 0, false).labelCount, 0);

    // The operation takes the librations and the names switch from the program.
    Program p;
    p.lunar.ShowCraterNames = 1;
    p.lunar.PhysicalEphemeris.lPrime = 0.1L;
    const CraterOverlay shifted = PlotCratersGeometry(p, craters, 320, 240, 160, 0);
    EXPECT_EQ(p.lunar.CraterLabelCount, kCraterLabelCapacity);
    EXPECT_EQ(p.lunar.CraterLabels[0].name, named.labels[0].name);
    EXPECT_LT(shifted.labels[0].x, named.labels[0].x);  // the libration turns the craters west
    p.lunar.ShowCraterNames = -1;
    PlotCratersGeometry(p, craters, 320, 240, 160, 0);
    EXPECT_EQ(p.lunar.CraterLabelCount, 0);
}

}  // namespace
}  // namespace hilalix
