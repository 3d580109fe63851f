// Greatest eclipse, gamma, u, kind and magnitudes of single lunations: the
// worked examples of Meeus's method and the limits between the kinds.
#include "eclipses/eclipse_terms.hpp"

#include <gtest/gtest.h>

#include "ephemeris/phases.hpp"

namespace hilalix {
namespace {

// Meeus, Astronomical Algorithms, the partial solar eclipse of 1993 May 21
// (lunation -82): greatest eclipse JDE 2449129.0979, gamma +1.1348,
// u 0.0097, magnitude 0.740.
TEST(SolarEclipseAtNewMoon, PartialEclipseOf1993May21) {
    const std::optional<SolarEclipse> e = SolarEclipseAtNewMoon(ComputePhaseTerms(-82.0L, false));
    ASSERT_TRUE(e.has_value());
    EXPECT_NEAR(e->terms.t + kJulianDayOfDayNumberZero, 2449129.0979L, 0.0001L);
    EXPECT_NEAR(e->terms.gamma, 1.1348L, 0.00005L);
    EXPECT_NEAR(e->terms.u, 0.0097L, 0.00005L);
    EXPECT_FALSE(e->central);
    EXPECT_EQ(e->kind, SolarEclipseKind::Partial);
    EXPECT_NEAR(e->magnitude, 0.740L, 0.0005L);
}

// Meeus's lunar example, the penumbral eclipse of 1973 June 15 (k -328.5):
// greatest eclipse JDE 2441849.3687, gamma -1.3249, u 0.0197, penumbral
// magnitude 0.4625, the umbra missed (umbral magnitude negative).
TEST(LunarEclipseAtFullMoon, PenumbralEclipseOf1973June15) {
    const std::optional<LunarEclipse> e = LunarEclipseAtFullMoon(ComputePhaseTerms(-329.0L, true));
    ASSERT_TRUE(e.has_value());
    EXPECT_EQ(e->k, -328.5L);
    EXPECT_NEAR(e->terms.t + kJulianDayOfDayNumberZero, 2441849.3687L, 0.0001L);
    EXPECT_NEAR(e->terms.gamma, -1.3249L, 0.00005L);
    EXPECT_NEAR(e->terms.u, 0.0197L, 0.00005L);
    EXPECT_NEAR(e->penumbralMagnitude, 0.4625L, 0.0005L);
    EXPECT_LT(e->umbralMagnitude, 0.0L);
    EXPECT_EQ(e->kind, LunarEclipseKind::Penumbral);
}

TEST(EclipseTerms, NoEclipseAwayFromTheNodes) {
    // 2024 January: new moon of the 11th and full moon of the 25th, far from a node.
    EXPECT_FALSE(SolarEclipseAtNewMoon(ComputePhaseTerms(297.0L, false)).has_value());
    EXPECT_FALSE(LunarEclipseAtFullMoon(ComputePhaseTerms(297.0L, true)).has_value());
}

TEST(ClassifySolarEclipse, KindsAtTheirLimits) {
    struct Case {
        const char* name;
        long double gamma, u;
        SolarEclipseKind kind;
    } cases[] = {
        {"umbra reaches the plane", 0.3431L, -0.0102L, SolarEclipseKind::Total},
        {"antumbra wide", 0.3753L, 0.0183L, SolarEclipseKind::Annular},
        {"just above the band", 0.0L, 0.00471L, SolarEclipseKind::Annular},
        {"top of the band, above the surface limit", 0.0L, 0.0047L, SolarEclipseKind::Annular},
        {"in the band, below the surface limit at the centre", 0.0L, 0.0046L, SolarEclipseKind::AnnularTotal},
        {"in the band, below the limit", -0.3952L, 0.0007L, SolarEclipseKind::AnnularTotal},
        // 0.00464 x sqrt(1 - 0.6^2) = 0.003712: the same u is hybrid nearer the centre.
        {"in the band, above the limit off-centre", 0.6L, 0.0040L, SolarEclipseKind::Annular},
        {"in the band, below the limit near the centre", 0.2L, 0.0040L, SolarEclipseKind::AnnularTotal},
        {"u exactly zero", 0.5L, 0.0L, SolarEclipseKind::AnnularTotal},
        {"central up to 0.9972", -0.9972L, 0.02L, SolarEclipseKind::Annular},
        {"non-central, inside |u| of the limit", 1.0004L, 0.0044L, SolarEclipseKind::TotalOrAnnular},
        {"non-central total side", -0.9990L, -0.0024L, SolarEclipseKind::TotalOrAnnular},
        {"non-central, just beyond |u|", 1.0073L, -0.0100L, SolarEclipseKind::Partial},
        {"non-central, far", 1.1348L, 0.0097L, SolarEclipseKind::Partial},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ClassifySolarEclipse(c.gamma, c.u), c.kind) << "gamma " << static_cast<double>(c.gamma)
                                                              << " u " << static_cast<double>(c.u);
    }
}

}  // namespace
}  // namespace hilalix
