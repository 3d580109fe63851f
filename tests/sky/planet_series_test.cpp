// The series tables against the structure the theory fixes: the number of
// terms of every group and how many are pure elliptic terms, the own mean
// anomalies, and Mercury's published rows and multiples.
#include "sky/planet_series.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

namespace hilalix {
namespace {

struct GroupCount {
    int terms, elliptic;
};

struct MemberCase {
    int planet;
    const char* name;
    long double a, b;  // own mean anomaly, revolutions
    std::vector<GroupCount> groups;
};

TEST(PlanetSeriesTables, GroupTermCountsAndOwnAnomalies) {
    const MemberCase cases[] = {
        {0, "Sun", 0.9931266L, 99.9973604L, {{23, 6}, {13, 0}, {12, 0}, {4, 0}}},
        {1, "Mercury", 0.4855407L, 415.2014314L, {{36, 17}, {7, 0}, {10, 0}, {1, 0}}},
        {2, "Venus", 0.1400197L, 162.5494552L, {{4, 0}, {27, 6}, {3, 0}, {6, 0}, {2, 0}}},
        {4, "Mars", 0.0538553L, 53.1662736L, {{12, 0}, {53, 12}, {29, 0}, {12, 0}}},
        {5, "Jupiter", 0.0565314L, 8.4302963L, {{48, 7}, {2, 0}}},
        {6, "Saturn", 0.8829867L, 3.3947688L, {{54, 8}, {14, 0}, {3, 0}}},
        {7, "Uranus", 0.3967117L, 1.1902849L, {{7, 0}, {19, 0}, {35, 10}, {9, 0}}},
        {8, "Neptune", 0.7214906L, 0.6068526L, {{5, 1}, {6, 1}, {24, 7}}},
        {9, "Pluto", 0.0385795L, 0.4026667L, {{18, 6}, {8, 0}}},
    };
    int total = 0;
    for (const MemberCase& c : cases) {
        SCOPED_TRACE(c.name);
        const SeriesMember& m = PlanetSeriesMember(c.planet);
        EXPECT_EQ(m.anomalies[0].a, c.a);
        EXPECT_EQ(m.anomalies[0].b, c.b);
        ASSERT_EQ(m.groups.size(), c.groups.size());
        for (std::size_t g = 0; g < c.groups.size(); ++g) {
            int elliptic = 0;
            for (const SeriesTerm& t : m.groups[g].terms) elliptic += t.i == 0 ? 1 : 0;
            EXPECT_EQ(static_cast<int>(m.groups[g].terms.size()), c.groups[g].terms) << "group " << g;
            EXPECT_EQ(elliptic, c.groups[g].elliptic) << "group " << g;
            total += static_cast<int>(m.groups[g].terms.size());
        }
    }
    EXPECT_EQ(total, 506);
}

TEST(PlanetSeriesTables, MercuryInFull) {
    const SeriesMember& m = PlanetSeriesMember(1);
    const auto& venus = m.groups[0].terms;
    // The 17 elliptic terms: arguments 1 and 2 with T and T^2 terms, 3 to 6
    // with a T term, 7 to 9 alone.
    const std::vector<std::pair<int, int>> elliptic = {{1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1}, {2, 2}, {3, 0},
                                                       {3, 1}, {4, 0}, {4, 1}, {5, 0}, {5, 1}, {6, 0}, {6, 1},
                                                       {7, 0}, {8, 0}, {9, 0}};
    for (std::size_t k = 0; k < elliptic.size(); ++k) {
        EXPECT_EQ(venus[k].i1, elliptic[k].first) << k;
        EXPECT_EQ(venus[k].i, 0) << k;
        EXPECT_EQ(venus[k].it, elliptic[k].second) << k;
    }
    const std::vector<std::pair<int, int>> pairs = {{-1, -2}, {0, -1}, {0, -2}, {0, -5}, {1, -1}, {1, -2}, {1, -3},
                                                    {1, -5}, {2, -1}, {2, -2}, {2, -3}, {2, -4}, {2, -5}, {3, -2},
                                                    {3, -3}, {3, -4}, {3, -5}, {4, -5}, {5, -5}};
    for (std::size_t k = 0; k < pairs.size(); ++k) {
        const SeriesTerm& t = venus[17 + k];
        EXPECT_EQ(std::make_pair(static_cast<int>(t.i1), static_cast<int>(t.i)), pairs[k]) << k;
        EXPECT_EQ(t.it, 0);
    }
    struct Row {
        std::size_t index;
        long double dlc, dls, drc, drs, dbc, dbs;
    };
    const Row rows[] = {
        {0, 259.74L, 84547.39L, -78342.34L, 0.01L, 11683.22L, 21203.79L},
        {1, 2.30L, 5.04L, -7.52L, 0.02L, 138.55L, -71.01L},
        {2, 0.01L, -0.01L, 0.01L, 0.01L, -0.19L, -0.54L},
        {3, -549.71L, 10394.44L, -7955.45L, 0.00L, 2390.29L, 4306.79L},
    };
    for (const Row& r : rows) {
        const SeriesTerm& t = venus[r.index];
        EXPECT_EQ(t.dlc, r.dlc);
        EXPECT_EQ(t.dls, r.dls);
        EXPECT_EQ(t.drc, r.drc);
        EXPECT_EQ(t.drs, r.drs);
        EXPECT_EQ(t.dbc, r.dbc);
        EXPECT_EQ(t.dbs, r.dbs);
    }
    const std::vector<std::pair<int, int>> earth = {{0, -4}, {1, -1}, {1, -2}, {1, -4}, {2, -2}, {2, -3}, {2, -4}};
    const std::vector<std::pair<int, int>> jupiter = {{-1, -1}, {-1, -2}, {0, -1}, {0, -2}, {1, -1},
                                                      {1, -2},  {1, -3},  {2, -1}, {2, -2}, {3, -2}};
    for (std::size_t k = 0; k < earth.size(); ++k) {
        EXPECT_EQ(std::make_pair(static_cast<int>(m.groups[1].terms[k].i1), static_cast<int>(m.groups[1].terms[k].i)),
                  earth[k]);
    }
    for (std::size_t k = 0; k < jupiter.size(); ++k) {
        EXPECT_EQ(std::make_pair(static_cast<int>(m.groups[2].terms[k].i1), static_cast<int>(m.groups[2].terms[k].i)),
                  jupiter[k]);
    }
    const SeriesTerm& saturn = m.groups[3].terms[0];
    EXPECT_EQ(saturn.i1, 1);
    EXPECT_EQ(saturn.i, -2);
    EXPECT_EQ(saturn.dlc, -0.19L);
    EXPECT_EQ(saturn.dls, 0.33L);
    EXPECT_EQ(m.polynomial[0], 2.8L);
    EXPECT_EQ(m.polynomial[1], 3.2L);
}

TEST(PlanetSeries, MultiplesBothWaysAndRepeatedArguments) {
    const long double x = 0.7L;
    const MultipleTable t = BuildMultiples({std::cos(x), std::sin(x)}, -10, 16);
    for (int k = -10; k <= 16; ++k) {
        EXPECT_NEAR(t.C(k), std::cos(k * x), 1e-14L) << k;
        EXPECT_NEAR(t.S(k), std::sin(k * x), 1e-14L) << k;
    }
    // A term with it = 1 repeats the previous argument times T, it = 2 times T^2.
    const MultipleTable none = BuildMultiples({1, 0}, -1, 1);
    SeriesAccumulator acc;
    const long double T = 0.5L;
    AddTerm(acc, {2, 0, 0, 1.0L, 0, 0, 0, 0, 0}, t, none, {}, T);
    AddTerm(acc, {2, 0, 1, 1.0L, 0, 0, 0, 0, 0}, t, none, {}, T);
    AddTerm(acc, {2, 0, 2, 0, 1.0L, 0, 0, 0, 0}, t, none, {}, T);
    EXPECT_NEAR(acc.DL, std::cos(2 * x) * (1 + T) + std::sin(2 * x) * T * T, 1e-14L);
    EXPECT_EQ(acc.DR, 0.0L);
}

TEST(PlanetSeries, UranusLastGroupAndPositiveDisturberMultiples) {
    // Uranus's last group: arguments i1 M7 + 2 M5 - k M6 with k = 4 to 6.
    const SeriesGroup& g = PlanetSeriesMember(7).groups[3];
    EXPECT_EQ(g.phase[g.anomaly], 0);
    int twiceJupiter = 0;
    for (std::int8_t k : g.phase) twiceJupiter += k;
    EXPECT_EQ(twiceJupiter, 2);
    for (const SeriesTerm& t : g.terms) {
        EXPECT_GE(t.i, -6);
        EXPECT_LE(t.i, -4);
    }
    // Saturn's Jupiter group and both Pluto groups use the disturber's +1 multiple.
    for (const SeriesGroup* group : {&PlanetSeriesMember(6).groups[0], &PlanetSeriesMember(9).groups[0],
                                     &PlanetSeriesMember(9).groups[1]}) {
        EXPECT_EQ(group->highest, 1);
        bool plusOne = false;
        for (const SeriesTerm& t : group->terms) plusOne = plusOne || t.i == 1;
        EXPECT_TRUE(plusOne);
    }
}

}  // namespace
}  // namespace hilalix
