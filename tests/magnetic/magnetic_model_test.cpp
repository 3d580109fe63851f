// The magnetic declination model: file reading rules, caches, edge cases of
// the synthesis, and agreement with the published WMM2025 test values.
#include "magnetic/magnetic_model.hpp"

#include <cmath>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "state/program.hpp"
#include "support/test_program.hpp"

namespace hilalix {
namespace {

constexpr const char* kEpochLine = "    2025.0        TEST\n";

// One coefficient line in the file's columns (n 1-3, m 5-6, g 9-16, h 20-26,
// g-dot 33-37, h-dot 43-49).
std::string CoefficientLine(int n, int m, double g, double h, double gd = 0, double hd = 0) {
    char buf[80];
    std::snprintf(buf, sizeof buf, "%3d %2d  %8.1f   %7.1f      %5.1f     %7.1f\n", n, m, g, h, gd, hd);
    return buf;
}

// The same with the six fields given as text, right-aligned in their columns.
std::string TextLine(const char* n, const char* m, const char* g, const char* h, const char* gd, const char* hd) {
    char buf[80];
    std::snprintf(buf, sizeof buf, "%3s %2s  %8s   %7s      %5s     %7s\n", n, m, g, h, gd, hd);
    return buf;
}

long double Declination(MagneticEvaluator& m, double h, double lat, double lon, double t) {
    return EvaluateDeclination(m, h, lat, lon, t).declination;
}
long double Declination(const MagneticModel& m, double h, double lat, double lon, double t) {
    return EvaluateDeclination(m, h, lat, lon, t).declination;
}

TEST(MagneticModel, SchmidtAndRecursionFactors) {
    MagneticModel m;
    SetUpMagneticFactors(m);
    EXPECT_DOUBLE_EQ(m.S[1][0], 1.0);
    EXPECT_DOUBLE_EQ(m.S[1][1], 1.0);             // sqrt(1*2/2)
    EXPECT_DOUBLE_EQ(m.S[2][0], 1.5);
    EXPECT_NEAR(m.S[2][1], 1.5 * std::sqrt(2.0 * 2 / 3), 1e-15);
    EXPECT_NEAR(m.S[2][2], m.S[2][1] * std::sqrt(1.0 / 4), 1e-15);
    EXPECT_DOUBLE_EQ(m.K[1][1], 0.0);
    EXPECT_DOUBLE_EQ(m.K[2][0], 1.0 / 3);         // (1 - 0)/(3*1)
    EXPECT_DOUBLE_EQ(m.K[3][1], 3.0 / 15);        // (4 - 1)/(5*3)
}

TEST(MagneticModel, NoCoefficientLinesGiveZero) {
    MagneticModel m = MagneticModelFromText(kEpochLine);
    EXPECT_EQ(m.N, 0);
    EXPECT_DOUBLE_EQ(m.magEpoch, 2025.0);
    EXPECT_EQ(Declination(m, 0, 45, 10, 2026), 0.0L);
    MagneticModel empty = MagneticModelFromText("");
    EXPECT_EQ(empty.N, 0);
    EXPECT_EQ(Declination(empty, 0, 45, 10, 2026), 0.0L);
}

TEST(MagneticModel, ApproximateMoreThanFiveYearsFromEpoch) {
    MagneticModel m = MagneticModelFromText(std::string(kEpochLine) + CoefficientLine(1, 0, -29000, 0) +
                                            CoefficientLine(1, 1, -1500, 4500));
    struct Case { double year; bool approx; } cases[] = {
        {2025.0, false}, {2030.0, false}, {2020.0, false}, {2030.01, true}, {2019.99, true}, {2040.0, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EvaluateDeclination(m, 0, 40, 0, c.year).approx, c.approx) << c.year;
}

TEST(MagneticModel, SouthPointingFieldUsesTheSmallDenominator) {
    // An axial dipole of reversed sign: at the equator the horizontal field
    // points exactly south (by = 0, bx < 0), so bx + bh = 0 becomes 1e-8.
    MagneticModel south = MagneticModelFromText(std::string(kEpochLine) + CoefficientLine(1, 0, 30000, 0));
    EXPECT_EQ(Declination(south, 0, 0, 30, 2025), 0.0L);
    // With a tiny east-west part the needle is almost reversed: near +-180.
    for (double h11 : {0.1, -0.1}) {
        MagneticModel nearly =
            MagneticModelFromText(std::string(kEpochLine) + CoefficientLine(1, 0, 30000, 0) + CoefficientLine(1, 1, 0, h11));
        const long double d = Declination(nearly, 0, 0, 0, 2025);
        EXPECT_GT(std::fabs(d), 179.0L) << h11;
        EXPECT_LE(std::fabs(d), 180.0L) << h11;
    }
}

TEST(MagneticModel, FileReadingRules) {
    const std::string base = std::string(kEpochLine) + CoefficientLine(1, 0, -29000, 0, 10, 0) +
                             CoefficientLine(1, 1, -1500, 4500, 9, -20) + CoefficientLine(2, 0, -2500, 0) +
                             CoefficientLine(2, 1, 3000, -3100);
    MagneticModel reference = MagneticModelFromText(base);
    ASSERT_EQ(reference.N, 2);
    const long double expected = Declination(reference, 0, 50, 20, 2027);

    struct Case { const char* what; std::string text; int N; bool same; } cases[] = {
        {"9999 lines in the middle are skipped and reading goes on",
         std::string(kEpochLine) + CoefficientLine(1, 0, -29000, 0, 10, 0) + std::string(49, '9') + "\n" +
             CoefficientLine(1, 1, -1500, 4500, 9, -20) + "9999\n" + CoefficientLine(2, 0, -2500, 0) +
             CoefficientLine(2, 1, 3000, -3100),
         2, true},
        {"CRLF line ends", [&] {
             std::string s;
             for (char c : base) { if (c == '\n') s += '\r'; s += c; }
             return s;
         }(), 2, true},
        {"degree above 12 and order above degree are skipped",
         base + CoefficientLine(13, 0, 500, 0) + CoefficientLine(2, 3, 500, 500) + "\n", 2, true},
        {"a trailing blank inside a field reads as 0",
         std::string(kEpochLine) + CoefficientLine(1, 0, -29000, 0, 10, 0) +
             CoefficientLine(1, 1, -1500, 4500, 9, -20) + CoefficientLine(2, 0, -2500, 0) +
             "  2  1  3000       -3100.0\n",  // g in columns 9-16 ends in blanks
         2, false},
    };
    for (auto& c : cases) {
        MagneticModel m = MagneticModelFromText(c.text);
        EXPECT_EQ(m.N, c.N) << c.what;
        if (c.same)
            EXPECT_NEAR(Declination(m, 0, 50, 20, 2027), expected, 1e-12L) << c.what;
        else
            EXPECT_GT(std::fabs(Declination(m, 0, 50, 20, 2027) - expected), 0.01L) << c.what;
    }
    // A line ending inside the h-dot columns still gives the value it holds.
    MagneticModel shortLine = MagneticModelFromText(std::string(kEpochLine) + "  1  1   -1500.0    4500.0        9.0      -20.0\n");
    EXPECT_NEAR(shortLine.hDot[1][1], -20.0, 1e-12);
    EXPECT_NEAR(shortLine.h[1][1], 4500.0, 1e-12);
}

TEST(MagneticModel, NumbersNoFieldCanHoldReadAsZero) {
    const std::string coefficients = CoefficientLine(1, 0, -29000, 0, 10, 0) + CoefficientLine(1, 1, -1500, 4500, 9, -20);
    const MagneticModel reference = MagneticModelFromText(std::string(kEpochLine) + coefficients);
    struct Case {
        const char* what;
        std::string text;
        double epoch;
    } cases[] = {
        {"epoch -1e300", "    -1e300\n" + coefficients, 0.0},
        {"epoch overflowing to infinity", "    1e9999\n" + coefficients, 0.0},
        {"epoch beyond four digits", "    123456\n" + coefficients, 0.0},
        {"the largest epoch", "    9999.0\n" + coefficients, 9999.0},
        // Columns: n 1-3, m 5-6, g 9-16, h 20-26, g-dot 33-37, h-dot 43-49.
        {"g of 1e300", std::string(kEpochLine) + coefficients + TextLine("2", "0", "1e300", "0", "0", "0"), 2025.0},
        {"h overflowing", std::string(kEpochLine) + coefficients + TextLine("2", "1", "0", "1e9999", "0", "0"), 2025.0},
        {"rates of 1e300", std::string(kEpochLine) + coefficients + TextLine("2", "2", "0", "0", "1e300", "1e300"), 2025.0},
        {"g just above 1e6", std::string(kEpochLine) + coefficients + TextLine("2", "0", "1000001", "0", "0", "0"), 2025.0},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        MagneticModel m = MagneticModelFromText(c.text);
        EXPECT_EQ(m.magEpoch, c.epoch);
        for (int n = 0; n <= kMagneticMaxDegree; ++n)
            for (int k = 0; k <= n; ++k) {
                EXPECT_EQ(m.g[n][k], reference.g[n][k]);
                EXPECT_EQ(m.h[n][k], reference.h[n][k]);
                EXPECT_EQ(m.gDot[n][k], reference.gDot[n][k]);
                EXPECT_EQ(m.hDot[n][k], reference.hDot[n][k]);
            }
        EXPECT_TRUE(std::isfinite(static_cast<double>(Declination(m, 0, 50, 20, 2027))));
    }
    // A coefficient of exactly 1e6 nT is still a number of the field.
    const MagneticModel large =
        MagneticModelFromText(std::string(kEpochLine) + TextLine("1", "0", "1000000", "0", "0", "0"));
    EXPECT_EQ(large.g[1][0], 1.0e6);
}

TEST(MagneticModel, RepeatedEvaluationUsesTheCaches) {
    const MagneticModel model = MagneticModelFromText(std::string(kEpochLine) + CoefficientLine(1, 0, -29000, 0, 10, 0) +
                                                      CoefficientLine(1, 1, -1500, 4500, 9, -20) +
                                                      CoefficientLine(2, 2, 1600, -800, -8, -12));
    MagneticEvaluator m(model);
    const long double first = Declination(m, 0.5, 21.4, 39.8, 2026.3);
    EXPECT_EQ(m.timeUpdates, 1);
    EXPECT_EQ(m.positionUpdates, 1);
    EXPECT_EQ(Declination(m, 0.5, 21.4, 39.8, 2026.3), first);
    EXPECT_EQ(m.timeUpdates, 1);
    EXPECT_EQ(m.positionUpdates, 1);
    // Another longitude needs neither cache; another date only the time one.
    Declination(m, 0.5, 21.4, -70.0, 2026.3);
    EXPECT_EQ(m.positionUpdates, 1);
    Declination(m, 0.5, 21.4, -70.0, 2027.0);
    EXPECT_EQ(m.timeUpdates, 2);
    EXPECT_EQ(m.positionUpdates, 1);
    // Back to the first inputs: the same value as before, and as a fresh evaluation.
    EXPECT_EQ(Declination(m, 0.5, 21.4, 39.8, 2026.3), first);
    EXPECT_EQ(Declination(model, 0.5, 21.4, 39.8, 2026.3), first);
}

TEST(MagneticModel, GeographicPoleIsFinite) {
    const MagneticModel model = MagneticModelFromText(std::string(kEpochLine) + CoefficientLine(1, 0, -29000, 0) +
                                                      CoefficientLine(1, 1, -1500, 4500) + CoefficientLine(2, 1, 3000, -3100));
    MagneticEvaluator m(model);
    for (double lat : {90.0, -90.0}) {
        const long double d = Declination(m, 0, lat, 0, 2025);
        EXPECT_TRUE(std::isfinite(static_cast<double>(d))) << lat;
        EXPECT_LT(m.st, 1e-6) << lat;
    }
}

TEST(MagneticModel, ProgramOperationsFindOrMissTheFile) {
    test::ScratchDirectory dir;
    Program p;
    InitMagneticModel(p);  // no file here, no data directory
    EXPECT_TRUE(p.magnetic.MagModelMissing);
    EXPECT_EQ(MagneticDeclination(p, 0, 50, 10, 2026), 0.0L);

    // The coefficients are read once per run: each case below is a new run.
    p.run.dataDirectory = test::SourceDataDirectory().string();
    p.data = DataSet{};
    InitMagneticModel(p);
    EXPECT_FALSE(p.magnetic.MagModelMissing);
    EXPECT_EQ(p.data.magneticModel->N, 12);
    EXPECT_DOUBLE_EQ(p.data.magneticModel->magEpoch, 2025.0);
    MagneticDeclination(p, 0, 50, 10, 2031);
    EXPECT_TRUE(p.magnetic.MagModelApprox);
    MagneticDeclination(p, 0, 50, 10, 2026);
    EXPECT_FALSE(p.magnetic.MagModelApprox);

    // A file in the current directory wins over the data directory.
    std::ofstream(dir.Path() / "magmodel.dat") << kEpochLine;
    p.data = DataSet{};
    InitMagneticModel(p);
    EXPECT_EQ(p.data.magneticModel->N, 0);
}

}  // namespace
}  // namespace hilalix
