#include "sky/chart_texts.hpp"

#include <gtest/gtest.h>

#include "ephemeris/coordinates.hpp"
#include "sky/chart_bodies.hpp"

namespace hilalix {
namespace {

ChartBodies SomeBodies() {
    ChartBodies b;
    b.moon = {23.5123L, -3.25L, 7.1254L, 265.5L};
    b.sun = {0.05L, 0.3L, -12.5L, 270.0004L};
    b.moonIlluminatedFraction = 0.00124L;
    b.brightLimbAngle = 264.1126L * kDegree;
    return b;
}

TEST(ChartTexts, StarChart) {
    ChartTextInputs in;
    in.shown = {2024, 3, 9, 7, 5, 0};
    in.topocentric = true;
    in.universal = true;
    const StarChartTexts t = ComputeStarChartTexts(in, SomeBodies());
    EXPECT_EQ(t.timeLine, "7h 5m 0s UT");
    EXPECT_EQ(t.dateLine, "     9 Mar 2024");
    EXPECT_EQ(t.modelLine, "Topocentric");
    EXPECT_EQ(t.moonLine, "Moon Dec: -3.250, RA: 23.512 ");
    EXPECT_EQ(t.sunLine, "Sun  Dec: 0.300, RA: 0.050 ");
    EXPECT_EQ(t.phaseLine, "Phase: 0.0012");
    EXPECT_EQ(t.limbLine, "Bright limb angle: 264.113");
}

TEST(ChartTexts, LocalSky) {
    ChartTextInputs in;
    in.shown = {1999, 12, 31, 24, 0, 0};  // the end of the day, as the entry allows
    in.summerTime = true;
    in.refraction = true;
    const LocalSkyTexts t = ComputeLocalSkyTexts(in, SomeBodies());
    EXPECT_EQ(t.timeLine, "24h 0m 0s * LT");
    EXPECT_EQ(t.dateLine, "31 Dec 1999");
    EXPECT_EQ(t.modelLine, "Geocentric");
    EXPECT_EQ(t.refractionLine, "Refraction ON");
    EXPECT_EQ(t.moonAltitude, "Moon Alt: 7.125");
    EXPECT_EQ(t.moonAzimuth, "Moon Azi: 265.500");
    EXPECT_EQ(t.sunAltitude, "Sun Alt: -12.500");
    EXPECT_EQ(t.sunAzimuth, "Sun Azi: 270.000");
    in.refraction = false;
    EXPECT_EQ(ComputeLocalSkyTexts(in, SomeBodies()).refractionLine, "Refraction OFF");
}

}  // namespace
}  // namespace hilalix
