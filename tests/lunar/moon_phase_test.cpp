// The phase figure on the graphics screen: how much of the disc it lights at
// new, quarter and full Moon, on which side, and the arc length it leaves.
#include "lunar/ui/moon_phase.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "lunar/lunar_screen_support.hpp"
#include "platform/colors.hpp"
#include "support/test_program.hpp"

namespace hilalix::test {
namespace {

constexpr long double kDeg = 3.141592653589793238462643383279502884L / 180.0L;
constexpr int kR = 100, kX = 300, kY = 240;

struct PhaseScreen {
    HeadlessProgram h;
    PhaseScreen() {
        h.graphics.InitGraph(GraphDriver::Detect, 0);
        h.graphics.SetColor(White);
        h.graphics.SetFillStyle(FillStyle::Solid, White);
    }
    // The figure of a longitude difference (degrees), unturned.
    void Draw(long double longitudeDifference, long double elongation = 60.0L) {
        DrawMoonPhase(h.p, kR, kX, kY, 2, 0.0L, 0.0L, longitudeDifference * kDeg, elongation);
    }
    // Lit pixels over the disc's area.
    double LitFraction() const {
        return CountColour(h.graphics, kX - kR, kY - kR, kX + kR, kY + kR, White) / (M_PI * kR * kR);
    }
    // Lit pixels right of the centre minus those left of it.
    int RightMinusLeft() const {
        return CountColour(h.graphics, kX + 1, kY - kR, kX + kR, kY + kR, White) -
               CountColour(h.graphics, kX - kR, kY - kR, kX - 1, kY + kR, White);
    }
};

TEST(DrawMoonPhase, LitFractionFollowsThePhase) {
    const struct {
        long double longitudeDifference;  // degrees
        double lit, tolerance;
    } cases[] = {
        {0.0L, 0.0, 0.02},     // new: the polygon collapses onto the limb
        {360.0L, 0.0, 0.02},
        {-0.5L, 0.0, 0.02},
        {90.0L, 0.5, 0.02},    // first quarter
        {270.0L, 0.5, 0.02},   // last quarter
        {-90.0L, 0.5, 0.02},
        {179.9L, 1.0, 0.02},   // full, from either side
        {180.1L, 1.0, 0.02},
        {180.0L, 1.0, 0.02},
        {60.0L, 0.25, 0.02},   // (1 - cos D) / 2
        {300.0L, 0.25, 0.02},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.longitudeDifference);
        PhaseScreen s;
        s.Draw(c.longitudeDifference);
        EXPECT_NEAR(s.LitFraction(), c.lit, c.tolerance);
        EXPECT_EQ(s.h.p.lunar.ArcLength, 180.0L);
    }
}

// Celestial north up, the bright limb lies where chi points: towards the west
// (right) for a waxing Moon, the east (left) for a waning one. The shape
// depends on the phase alone.
TEST(DrawMoonPhase, WaxingAndWaningSides) {
    for (const long double d : {30.0L, 90.0L, 150.0L}) {
        PhaseScreen waxing, waning;
        DrawMoonPhase(waxing.h.p, kR, kX, kY, 1, 270.0L * kDeg, 0.0L, d * kDeg, 60.0L);
        DrawMoonPhase(waning.h.p, kR, kX, kY, 1, 90.0L * kDeg, 0.0L, (360.0L - d) * kDeg, 60.0L);
        EXPECT_GT(waxing.RightMinusLeft(), 0) << d;
        EXPECT_LT(waning.RightMinusLeft(), 0) << d;
        EXPECT_NEAR(waxing.LitFraction(), waning.LitFraction(), 0.01) << d;
    }
}

// Zenith up, the figure turns by chi - q; celestial north up, by chi alone.
TEST(DrawMoonPhase, ModesTurnTheBrightLimb) {
    const long double chi = 270.0L * kDeg;  // the bright limb towards the west
    auto litBelow = [&](int mode, long double q) {
        PhaseScreen s;
        DrawMoonPhase(s.h.p, kR, kX, kY, mode, chi, q, 40.0L * kDeg, 60.0L);
        return CountColour(s.h.graphics, kX - kR, kY + 1, kX + kR, kY + kR, White) -
               CountColour(s.h.graphics, kX - kR, kY - kR, kX + kR, kY - 1, White);
    };
    auto litRight = [&](int mode, long double q) {
        PhaseScreen s;
        DrawMoonPhase(s.h.p, kR, kX, kY, mode, chi, q, 40.0L * kDeg, 60.0L);
        return s.RightMinusLeft();
    };
    EXPECT_GT(litRight(1, 0.0L), 0);           // west is on the right with north up
    EXPECT_GT(litRight(0, 0.0L), 0);           // the same with the pole straight above the zenith
    EXPECT_GT(litBelow(0, 90.0L * kDeg), 0);   // north turned to the right: west goes down
}

TEST(DrawMoonPhase, ArcLengthShortensTheHorns) {
    const struct {
        long double elongationDegrees;
        long double arcLength;
    } cases[] = {{5.0L, 0.0L}, {7.0L, 0.0L}, {50.0L, 180.0L}, {80.0L, 180.0L}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.elongationDegrees);
        PhaseScreen s;
        s.h.p.lunar.UseArcLength = 1;
        s.Draw(c.elongationDegrees, c.elongationDegrees * kDeg);
        EXPECT_EQ(s.h.p.lunar.ArcLength, c.arcLength);
        if (c.arcLength == 0.0L) {
            EXPECT_LT(s.LitFraction(), 0.001);
        }
    }
    // A 20 degree crescent keeps part of its horns.
    PhaseScreen full, shortened;
    full.Draw(20.0L, 20.0L * kDeg);
    shortened.h.p.lunar.UseArcLength = 1;
    shortened.Draw(20.0L, 20.0L * kDeg);
    EXPECT_GT(shortened.h.p.lunar.ArcLength, 0.0L);
    EXPECT_LT(shortened.h.p.lunar.ArcLength, 180.0L);
    EXPECT_LT(shortened.LitFraction(), full.LitFraction());
    EXPECT_GT(shortened.LitFraction(), 0.0);
}

}  // namespace
}  // namespace hilalix::test
