// The libration graph's month: its length, its samples against the
// program's own step-by-step operations, the time modes, the plot geometry
// and the month keys.
#include "lunar/libration_track.hpp"

#include <cmath>

#include <gtest/gtest.h>

#include "crescent/geometry.hpp"
#include "ephemeris/coordinates.hpp"
#include "ephemeris/moon.hpp"
#include "lunar/physical_ephemeris.hpp"
#include "state/program.hpp"
#include "time/calendar.hpp"
#include "time/delta_t.hpp"
#include "time/local_time.hpp"
#include "time/sidereal.hpp"

namespace hilalix {
namespace {

Program GraphProgram(std::int16_t year, std::int16_t month, std::uint8_t timeMode, std::uint8_t topocentric) {
    Program p;
    p.CurrentPlace.latitude = 21.4225L;
    p.CurrentPlace.longitude = 39.8262L;
    p.CurrentPlace.zone = 45.0L;  // +3 h
    p.CurrentPlace.height = 277;
    p.settings.timeMode = timeMode;
    p.settings.topocentric = topocentric;
    p.time.CurrentDateTime = {year, month, 1, 0, 0, 0};
    return p;
}

TEST(LibrationTrack, OneEntryForEveryDayOfTheMonth) {
    const struct {
        std::int16_t year, month;
        int days;
    } cases[] = {{2000, 2, 29}, {2004, 2, 29}, {1900, 2, 28}, {2001, 2, 28},
                 {2024, 4, 30}, {2024, 11, 30}, {2024, 1, 31}, {1500, 12, 31}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.year << "-" << c.month);
        const LibrationTrack t = ComputeLibrationTrack(LibrationTrackRequestFor(GraphProgram(c.year, c.month, 1, 0)));
        EXPECT_EQ(t.dayCount, c.days);
        for (int d = 1; d <= kLibrationMaxDays; ++d) {
            const LibrationDay& day = t.days[d - 1];
            if (d <= c.days) {
                EXPECT_EQ(day.day, d);
                EXPECT_EQ(day.midnightDayNumber, DayNumberFromDate(c.year, c.month, d));
                for (const LibrationSample& s : day.samples) {
                    EXPECT_LT(std::fabs(s.l), 9.0L);
                    EXPECT_LT(std::fabs(s.b), 8.0L);
                }
            } else {
                EXPECT_EQ(day.day, 0) << "day " << d << " is not in the month";
            }
        }
    }
    EXPECT_EQ(ComputeLibrationTrack(LibrationTrackRequestFor(GraphProgram(2024, 13, 1, 0))).dayCount, 0);
}

// The graph's loop written with the program's operations, one sample.
struct LoopSample {
    long double l, b;
    long double chi, q, longitudeDifference;
};
LoopSample SampleByOperations(Program& p, int d, int h) {
    const DateTime& c = p.time.CurrentDateTime;
    const long double dn = DayNumberFromDate(c.year, c.month, d);
    p.time.MidnightDayNumber = dn;
    p.time.DeltaTHours = DeltaT(c.year, c.month, static_cast<std::int16_t>(d));  // the graph's Delta T of each day
    Nutation(p, dn);
    Obliquity(p, dn);
    p.time.EnteredHours = h;
    DeriveUniversalAndLocalHours(p);
    const long double ut = p.time.UniversalHours;
    MoonPosition(p, dn, ut);
    const long double lambda = p.eph.MoonLongitude, beta = p.eph.MoonLatitude;
    EclipticToEquatorial(p, lambda, beta, dn, ut, 'x');
    const long double alpha = p.eph.RightAscension, delta = p.eph.Declination;
    const long double H = 15.0L * HourAngleHours(p, dn, alpha / kDegree, p.time.LocalHours) * kDegree;
    ComputeLunarArguments(p, dn, ut);
    ComputeOpticalLibration(p, lambda, beta, p.eph.NutationLongitude, p.eph.MoonParallax, p.CurrentPlace.latitude,
                            delta, alpha, p.eph.Obliquity, H, 0);
    ComputePhysicalLibration(p);
    ComputeAxisPositionAngle(p, lambda, beta, p.eph.NutationLongitude, p.eph.Obliquity, alpha);
    ComputeTopocentricLibration(p);
    LoopSample s{};
    s.l = TotalLibrationLongitude(p.lunar.PhysicalEphemeris) * 57.29577951308232L;
    s.b = TotalLibrationLatitude(p.lunar.PhysicalEphemeris) * 57.29577951308232L;
    if (h == 0) {
        EclipticToEquatorial(p, lambda + p.eph.NutationLongitude * kDegree, beta, dn, ut, 'm');
        ComputeCurrentGeometry(p);
        s.chi = p.crescent.BrightLimbPositionAngle;
        s.q = p.crescent.MoonParallacticAngle;
        s.longitudeDifference = p.crescent.LongitudeDifference;
    }
    return s;
}

TEST(LibrationTrack, SamplesAreThoseOfTheStepByStepLoop) {
    for (std::uint8_t timeMode : {0, 1}) {
        for (std::uint8_t topocentric : {0, 1}) {
            SCOPED_TRACE(testing::Message() << "timeMode " << int(timeMode) << " topocentric " << int(topocentric));
            Program p = GraphProgram(2024, 3, timeMode, topocentric);
            const LibrationTrack t = ComputeLibrationTrack(LibrationTrackRequestFor(p));
            for (int d : {1, 2, 17, 31}) {
                for (int h : {0, 7, 13, 24}) {
                    const LoopSample want = SampleByOperations(p, d, h);
                    const LibrationSample& got = t.days[d - 1].samples[h];
                    EXPECT_NEAR(got.l, want.l, 1e-12L) << "day " << d << " hour " << h;
                    EXPECT_NEAR(got.b, want.b, 1e-12L) << "day " << d << " hour " << h;
                    if (h == 0) {
                        const PhaseFigureAngles& a = t.days[d - 1].phase;
                        EXPECT_NEAR(a.brightLimbAngle, want.chi, 1e-12L) << "day " << d;
                        EXPECT_NEAR(a.parallacticAngle, want.q, 1e-12L) << "day " << d;
                        EXPECT_NEAR(a.longitudeDifference, want.longitudeDifference, 1e-12L) << "day " << d;
                    }
                }
            }
        }
    }
}

TEST(LibrationTrack, TheLastHourOfADayIsTheNextDaysFirst) {
    const LibrationTrack t = ComputeLibrationTrack(LibrationTrackRequestFor(GraphProgram(2024, 5, 1, 1)));
    for (int d = 1; d < t.dayCount; ++d) {
        // Only the day's nutation differs between the two.
        EXPECT_NEAR(t.days[d - 1].samples[24].l, t.days[d].samples[0].l, 1e-3L) << "day " << d;
        EXPECT_NEAR(t.days[d - 1].samples[24].b, t.days[d].samples[0].b, 1e-3L) << "day " << d;
    }
}

TEST(LibrationTrack, LocalHoursCountFromTheZonesMidnight) {
    // Zone +3 h in local time: 0 h is 21 h UT of the day before.
    const LibrationTrack local = ComputeLibrationTrack(LibrationTrackRequestFor(GraphProgram(2024, 3, 0, 0)));
    const LibrationTrack ut = ComputeLibrationTrack(LibrationTrackRequestFor(GraphProgram(2024, 3, 1, 0)));
    EXPECT_EQ(local.days[0].samples[0].universalHours, -3.0L);
    EXPECT_EQ(local.days[0].samples[24].universalHours, 21.0L);
    EXPECT_EQ(ut.days[0].samples[0].universalHours, 0.0L);
    EXPECT_NEAR(local.days[1].samples[3].l, ut.days[1].samples[0].l, 1e-12L);
}

TEST(LibrationTrack, DayColoursAndLabels) {
    const struct {
        int day, colour;
        bool labelled;
    } cases[] = {{1, 12, true},  {5, 14, true},  {10, 6, true},  {15, 11, true}, {20, 9, true},
                 {25, 10, true}, {30, 13, true}, {31, 15, false}, {2, 15, false}, {29, 15, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(LibrationDayColour(c.day), c.colour) << c.day;
        EXPECT_EQ(LibrationDayIsLabelled(c.day), c.labelled) << c.day;
    }
}

TEST(LibrationTrack, PlotGeometry) {
    const LibrationPlotFrame f = LibrationPlotFrameFor(639, 479);
    EXPECT_EQ(f.xc, 319);
    EXPECT_EQ(f.yc, 249);
    EXPECT_EQ(LibrationPlotPoint(f, 0, 0), (PixelPoint{319, 249}));
    // 319 + 639 / 2 = 638.5 and 249 - 459 / 2 = 19.5: halves go to the even pixel.
    EXPECT_EQ(LibrationPlotPoint(f, 10, 10), (PixelPoint{638, 20}));
    EXPECT_EQ(LibrationPlotPoint(f, -10, -10), (PixelPoint{0, 478}));
    EXPECT_EQ(PhaseFigureCentre(1, 479), (PixelPoint{10, 454}));
    EXPECT_EQ(PhaseFigureCentre(31, 479), (PixelPoint{610, 454}));
}

TEST(LibrationTrack, MonthKeysStepFromTheMiddleOfTheMonth) {
    const struct {
        std::int16_t year, month;
        char key;
        std::int16_t wantYear, wantMonth;
    } cases[] = {{2024, 1, '+', 2024, 2}, {2024, 1, '-', 2023, 12}, {2024, 2, '+', 2024, 3},
                 {2023, 12, '+', 2024, 1}, {2024, 3, '-', 2024, 2},  {2024, 1, 'S', 2024, 1},
                 {2024, 1, 'O', 2024, 1}};
    for (const auto& c : cases) {
        Program p = GraphProgram(c.year, c.month, 1, 0);
        EXPECT_TRUE(StepLibrationMonth(p, c.key));
        EXPECT_EQ(p.time.CurrentDateTime.year, c.wantYear) << c.year << "-" << c.month << " " << c.key;
        EXPECT_EQ(p.time.CurrentDateTime.month, c.wantMonth) << c.year << "-" << c.month << " " << c.key;
    }
    Program p = GraphProgram(2024, 1, 1, 0);
    EXPECT_FALSE(StepLibrationMonth(p, 'x'));
}

}  // namespace
}  // namespace hilalix
