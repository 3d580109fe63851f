// Each visibility criterion at its thresholds and exact boundaries.
#include <cmath>

#include <gtest/gtest.h>

#include "support/criterion_numbers.hpp"

#include "crescent/criteria.hpp"

namespace hilalix {
namespace {

struct TwoInputCase {
    long double a, b;  // the criterion's two quantities, in the order of its kernel
    int expected;
    const char* why;
};

void CheckTable(Verdict (*kernel)(long double, long double) noexcept, const char* name,
                std::initializer_list<TwoInputCase> cases) {
    for (const auto& c : cases)
        EXPECT_EQ(kernel(c.a, c.b), c.expected) << name << " (" << static_cast<double>(c.a) << ", "
                                                << static_cast<double>(c.b) << "): " << c.why;
}

TEST(CriterionKernels, Babylonian) {  // (age days, lag minutes)
    CheckTable(BabylonianVerdict, "Babylonian",
               {{1.0L, 60.0L, 0, "age of exactly one day is not above it"},
                {2.0L, 48.0L, 0, "lag of exactly 48 minutes is not above it"},
                {1.0001L, 48.01L, 1, "just above both"},
                {0.5L, 90.0L, 0, "too young"}});
}

TEST(CriterionKernels, IbnTariq) {  // (lag minutes, elongation)
    CheckTable(IbnTariqVerdict, "Ibn Tariq",
               {{40.0L, 15.0L, 0, "15.0 at lag 40 lies on the line, not above"},
                {40.0L, 15.01L, 1, "just above the line at lag 40"},
                {48.0L, 11.26L, 1, "above the line and the 11.25 floor"},
                {60.0L, 11.24L, 0, "below the 11.25 floor"},
                {60.0L, 11.25L, 1, "the floor itself is allowed"},
                {39.9L, 40.0L, 0, "lag below 40 whatever the elongation"}});
}

TEST(CriterionKernels, Fotheringham) {  // (altitude, relative azimuth)
    CheckTable(FotheringhamVerdict, "Fotheringham",
               {{11.5075L, 10.0L, 0, "D 10 needs more than 11.507512"},
                {11.5076L, 10.0L, 1, "D 10 just above the curve"},
                {8.0098L, 23.0L, 0, "D 23 exactly takes the curve (8.009823)"},
                {8.0099L, 23.0L, 1, "D 23 just above the curve"},
                {7.7L, 23.01L, 1, "wide azimuth rule, altitude 7.7 inclusive"},
                {7.69L, 23.01L, 0, "wide azimuth rule needs 7.7"},
                {6.99L, 40.0L, 0, "below 7 for every D"},
                {6.99L, 0.0L, 0, "below 7 for every D"}});
}

TEST(CriterionKernels, Maunder) {
    CheckTable(MaunderVerdict, "Maunder",
               {{9.4999L, 10.0L, 0, "D 10 needs more than 9.5 (the fitted curve gives 9.5 - 1e-14)"},
                {9.5001L, 10.0L, 1, "D 10 above 9.5"},
                {6.0L, 20.01L, 1, "wide azimuth rule, 6.0 inclusive"},
                {5.99L, 20.01L, 0, "wide azimuth rule needs 6"},
                {2.99L, 60.0L, 0, "below 3"},
                {11.0001L, 0.0L, 1, "D 0 needs more than 11"}});
}

TEST(CriterionKernels, IndianSchoch) {
    CheckTable(IndianSchochVerdict, "Indian/Schoch",
               {{6.2L, 21.0L, 1, "wide azimuth rule before the 3 degree cut-off"},
                {5.75L, 21.0L, 1, "below the wide azimuth rule's 6.2 but above the curve (5.749486)"},
                {5.74L, 21.0L, 0, "below the curve at D 21"},
                {5.74L, 19.0L, 0, "D 19 takes the curve (6.611657)"},
                {2.9L, 10.0L, 0, "below 3"},
                {6.1942L, 20.0L, 0, "D 20 takes the curve (6.194286)"},
                {6.1943L, 20.0L, 1, "D 20 just above the curve"},
                {10.3943L, 0.0L, 1, "D 0 above 10.394286"}});
}

TEST(CriterionKernels, Bruin) {
    struct Case { long double alt; long double width; int expected; const char* why; } cases[] = {
        {6.2856L, 1.0L, 0, "W 1' needs more than 6.285622"},
        {6.28563L, 1.0L, 1, "W 1' just above"},
        {30.0L, 0.249L, 0, "too thin whatever the altitude"},
        {30.0L, 0.25L, 1, "0.25' is thick enough"},
        {4.09L, 4.0L, 0, "below 4.1 even above the curve (4.0894 at 4')"},
        {4.1L, 4.0L, 1, "4.1 above the curve"},
    };
    for (const auto& c : cases) EXPECT_EQ(BruinVerdict(c.alt, c.width), c.expected) << c.why;
    // Width from the elongation and the parallax: semi-diameter 15.5308' for
    // a parallax of 0.95 degrees, times 1 - cos 10 degrees.
    EXPECT_NEAR(BruinCrescentWidth(10.0L, 0.95L * M_PI / 180), 0.2359471, 1e-6);
}

TEST(CriterionKernels, IlyasA) {  // (altitude, elongation)
    CheckTable(IlyasAVerdict, "Ilyas_A",
               {{6.9676L, 20.0L, 0, "E 20 needs more than 6.967665"},
                {6.9677L, 20.0L, 1, "E 20 just above"},
                {30.0L, 10.5L, 0, "E exactly 10.5 is not enough"},
                {3.99L, 40.0L, 0, "below 4"}});
}

TEST(CriterionKernels, IlyasB) {  // (lag minutes, latitude)
    CheckTable(IlyasBVerdict, "Ilyas_B",
               {{45.6132L, 30.0L, 0, "+30 needs more than 45.613284"},
                {45.6133L, 30.0L, 1, "+30 just above"},
                {45.6132L, -30.0L, 0, "-30 is the same as +30"},
                {45.6133L, -30.0L, 1, "-30 just above"},
                {41.0386L, 0.0L, 0, "equator needs more than 41.038674"},
                {41.0387L, 0.0L, 1, "equator just above"}});
}

TEST(CriterionKernels, IlyasC) {
    CheckTable(IlyasCVerdict, "Ilyas_C",
               {{4.0L, 50.01L, 1, "beyond D 50 altitude 4 is enough"},
                {3.99L, 50.01L, 0, "below 4"},
                {4.6521L, 30.0L, 0, "D 30 needs more than 4.652107"},
                {4.6522L, 30.0L, 1, "D 30 just above"}});
}

TEST(CriterionKernels, Rgo67) {
    struct Case { long double alt, daz; int expected; } cases[] = {
        {10.5L, 0.1L, 1}, {10.5L, 0.2L, 0}, {10.0L, 0.1L, 0}, {10.01L, 0.0L, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Rgo67Verdict(c.alt, c.daz, 10.0L, 0.2L), c.expected) << double(c.alt) << " " << double(c.daz);
    for (long double daz : {0.0L, 0.2L, 5.0L, 90.0L}) EXPECT_EQ(RgoAltitudeOnlyVerdict(10.5L, 10.0L), 1) << double(daz);
    EXPECT_EQ(RgoAltitudeOnlyVerdict(10.0L, 10.0L), 0);
}

TEST(CriterionKernels, SaaoCurves) {
    EXPECT_NEAR(SaaoLowerCurve(10.0L), 5.291826L, 1e-9L);
    EXPECT_NEAR(SaaoUpperCurve(10.0L), 6.491826L, 1e-9L);
    EXPECT_NEAR(SaaoUpperCurve(30.0L) - SaaoLowerCurve(30.0L), 1.2L, 1e-12L);
    // (lower-limb altitude, relative azimuth)
    CheckTable(SaaoVerdict, "SAAO",
               {{7.0L, 10.0L, 1, "above t2"},
                {6.0L, 10.0L, 2, "between the curves"},
                {5.0L, 10.0L, 0, "below t1"},
                {SaaoUpperCurve(10.0L), 10.0L, 0, "exactly on t2 is neither"},
                {SaaoLowerCurve(10.0L), 10.0L, 0, "exactly on t1 is neither"},
                {SaaoUpperCurve(30.0L), 30.0L, 2, "on t2, but the D above 25 rule applies (1 < 1.96 < 2.5)"},
                {2.0L, 30.0L, 2, "D above 25: between 1 and 2.5 overrides the curve's 1"},
                {2.6L, 30.0L, 1, "D above 25: above 2.5"},
                {2.5L, 30.0L, 1, "2.5 exactly keeps the curve's verdict (above t2 = 1.96)"},
                {0.9L, 30.0L, 2, "D above 25 below 1: the curves' 2 (t1 = 0.76) stands"},
                {0.5L, 30.0L, 0, "below both"}});
}

TEST(CriterionKernels, Shaukat) {
    EXPECT_NEAR(static_cast<long double>(ShaukatParallaxTerm(384400.0L)) * 180 / M_PI, 1.20977L, 1e-5L);
    struct Case { long double a, elongationDeg; int expected; const char* why; } cases[] = {
        {10.7L, 10.0L, 0, "a / 12.7 + W / 1.2 just below 1 (needs a > 10.7409)"},
        {10.8L, 10.0L, 1, "just above the line"},
        {3.4L, 60.0L, 0, "a must exceed 3.4"},
        {3.41L, 60.0L, 1, "wide crescent above 3.4"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShaukatVerdict(c.a, c.elongationDeg * M_PI / 180, 384400.0L), c.expected) << c.why;
}

TEST(CriterionKernels, YallopCategories) {
    struct Case { long double arcv; long double width; int expected; long double q; const char* why; } cases[] = {
        {9.5171L, 0, 4, -0.232L, "D limit is inclusive"},
        {9.5170L, 0, 0, -0.23201L, "just below D"},
        {10.2371L, 0, 4, -0.160L, "C limit is exclusive"},
        {10.2372L, 0, 3, -0.15999L, "just above C"},
        {11.6971L, 0, 3, -0.014L, "B limit is exclusive"},
        {13.9971L, 0, 2, 0.216L, "A limit is exclusive: B"},
        {13.9972L, 0, 1, 0.21601L, "just above A"},
        {0.0L, 0, 0, -1.18371L, "ARCV 0 is tested"},
    };
    for (const auto& c : cases) {
        const YallopResult r = YallopVerdict(c.arcv, c.width);
        EXPECT_EQ(r.verdict, c.expected) << c.why;
        EXPECT_NEAR(static_cast<long double>(r.q), c.q, 1e-9L) << c.why;
    }
    const YallopResult below = YallopVerdict(-0.001L, 0);
    EXPECT_EQ(below.verdict, 0);
    EXPECT_EQ(static_cast<long double>(below.q), -999.0L);
}

TEST(CriterionKernels, YallopLimitsFollowThePolynomial) {
    EXPECT_EQ(static_cast<long double>(YallopPolynomial(0)), 0.0L);
    EXPECT_NEAR(static_cast<long double>(YallopPolynomial(1.0L)), -5.6925L, 1e-10L);
    // Exactly on each limit for a width of 0.5': the inclusive D gives 4, the
    // exclusive ones the category below.
    const Real6 w = 0.5L;
    const long double p = YallopPolynomial(w);
    struct Case { long double offset; int expected; } cases[] = {
        {9.5171L, 4}, {10.2371L, 4}, {11.6971L, 3}, {13.9971L, 2}, {14.0L, 1},
    };
    for (const auto& c : cases) EXPECT_EQ(YallopVerdict(p + c.offset, w).verdict, c.expected) << double(c.offset);
    EXPECT_NEAR(static_cast<long double>(YallopCrescentWidth(60.0L, 16.0L)), 8.0L, 1e-9L);
}

}  // namespace
}  // namespace hilalix
