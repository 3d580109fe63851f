#include "sky/chart_rules.hpp"

#include <gtest/gtest.h>

namespace hilalix {
namespace {

TEST(ChartRules, MagnitudeLimit) {
    struct Case {
        std::int16_t hundredths, limit;
        bool drawn;
    };
    const Case cases[] = {{99, 1, true}, {100, 1, false}, {-146, 1, true}, {499, 5, true},
                          {500, 5, false}, {699, 7, true}, {700, 7, false}};
    for (const Case& c : cases) {
        StarRecord r;
        r.magnitudeHundredths = c.hundredths;
        EXPECT_EQ(StarWithinMagnitudeLimit(r, c.limit), c.drawn) << c.hundredths << " with limit " << c.limit;
    }
}

TEST(ChartRules, DeclinationLimitsOfTheEquatorialChart) {
    StarRecord r;
    r.decDegrees = 65;
    EXPECT_TRUE(StarChartReadsRecord(r));
    r.decDegrees = 66;
    EXPECT_FALSE(StarChartReadsRecord(r));
    EXPECT_FALSE(OnEquatorialChart(55.0L));
    EXPECT_FALSE(OnEquatorialChart(-55.0L));
    EXPECT_TRUE(OnEquatorialChart(54.99L));
    EXPECT_TRUE(OnEquatorialChart(-54.99L));
    EXPECT_FALSE(FigurePointOnEquatorialChart(-52.0L));
    EXPECT_TRUE(FigurePointOnEquatorialChart(-51.99L));
    EXPECT_TRUE(FigurePointOnEquatorialChart(60.0L));
    EXPECT_FALSE(FigurePointOnEquatorialChart(60.01L));
}

TEST(ChartRules, BrightStarLabels) {
    EXPECT_EQ(BrightStarLabel("Betelgeuse", 3), "Bet");
    EXPECT_EQ(BrightStarLabel("Betelgeuse", 2), "Be");
    EXPECT_EQ(BrightStarLabel("Betelgeuse", 1), "Betelgeuse");
    EXPECT_EQ(BrightStarLabel("Betelgeuse", 0), "");
    EXPECT_EQ(BrightStarLabel("Mu", 3), "Mu");
}

// Labels of a list stand each for one star: "Pol" would be Polaris and Pollux.
TEST(ChartRules, BrightStarLabelsOfAListAreUnique) {
    const std::vector<std::string_view> names = {"Polaris", "Pollux", "Procyon", "Sirius", "Al Na'ir", "Al Nair", "Vega",
                                                 "Vega"};
    struct Case { std::uint8_t length; std::vector<std::string> labels; } cases[] = {
        {3, {"Pola", "Poll", "Pro", "Sir", "Al Na'", "Al Nai", "Veg", "Veg"}},
        {2, {"Pola", "Poll", "Pr", "Si", "Al Na'", "Al Nai", "Ve", "Ve"}},
        {1, {"Polaris", "Pollux", "Procyon", "Sirius", "Al Na'ir", "Al Nair", "Vega", "Vega"}},
        {0, {"", "", "", "", "", "", "", ""}},
    };
    for (const Case& c : cases) EXPECT_EQ(BrightStarLabels(names, c.length), c.labels) << int(c.length);
}

TEST(ChartRules, CompassQuarters) {
    struct Case {
        long double azimuth;
        char direction;
    };
    const Case cases[] = {{0, 'N'},   {45, 'N'},  {45.01L, 'E'}, {135, 'E'}, {135.01L, 'S'}, {225, 'S'},
                          {225.5L, 'W'}, {315, 'W'}, {315.01L, 'N'}, {359.9L, 'N'}};
    for (const Case& c : cases) EXPECT_EQ(ViewDirectionOfAzimuth(c.azimuth), c.direction) << static_cast<double>(c.azimuth);
    const PanelWindow w = HorizonPanelWindow('W');
    EXPECT_EQ(w.centreAzimuth, 270);
    EXPECT_EQ(w.leftAzimuth, 180);
    EXPECT_EQ(w.rightAzimuth, 360);
    EXPECT_EQ(w.leftLabel, "<S");
    EXPECT_EQ(w.rightLabel, "N>");
    EXPECT_EQ(HorizonPanelWindow('N').leftLabel, "<W");
    EXPECT_EQ(HorizonPanelWindow('E').rightLabel, "S>");
    EXPECT_EQ(HorizonPanelWindow('S').leftAzimuth, 90);
}

}  // namespace
}  // namespace hilalix
