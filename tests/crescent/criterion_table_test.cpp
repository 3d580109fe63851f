// The criterion table as a whole: every row where its number says, names
// and menu entries that tell the criteria apart, the settings accepting
// exactly the criteria that have a test, and each criterion's kernel
// changing its verdict at the thresholds it names.
#include "crescent/criterion_table.hpp"

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "crescent/criteria.hpp"
#include "crescent/criterion_kernels.hpp"
#include "crescent/criterion_names.hpp"
#include "crescent/schaefer_model.hpp"
#include "state/program.hpp"
#include "shell/settings_ranges.hpp"
#include "support/criterion_numbers.hpp"

namespace hilalix {
namespace {

using enum CriterionId;

TEST(CriterionTable, RowsStandAtTheirNumbers) {
    const auto rows = Criteria();
    ASSERT_FALSE(rows.empty());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(CriterionNumber(rows[i].id), static_cast<int>(i));
        EXPECT_EQ(FindCriterion(rows[i].id), &rows[i]);
    }
    EXPECT_EQ(FindCriterion(static_cast<int>(rows.size())), nullptr);
    EXPECT_EQ(FindCriterion(255), nullptr);
    EXPECT_EQ(FindCriterion(-1), nullptr);
    // RGO 67 judged on altitude alone is RGO 67 for everything the row says.
    EXPECT_EQ(FindCriterion(RgoAltitudeOnly), FindCriterion(Rgo67));
}

TEST(CriterionTable, NamesAndMenuEntriesAreUniqueAndNumbered) {
    std::set<std::string_view> shortNames, longNames, menuLines, askLines;
    for (const CriterionInfo& c : Criteria()) {
        const std::string number = std::to_string(CriterionNumber(c.id));
        SCOPED_TRACE(number);
        EXPECT_FALSE(c.shortName.empty());
        EXPECT_TRUE(shortNames.insert(c.shortName).second) << c.shortName;
        EXPECT_TRUE(longNames.insert(c.longName).second) << c.longName;
        EXPECT_TRUE(menuLines.insert(c.menuLine).second) << c.menuLine;
        // " 9 (RGO 67...." and " 9. RGO 67....": the entry begins with its number.
        EXPECT_EQ(c.menuLine.find(number + " ("), 1u) << c.menuLine;
        if (c.HasTest()) {
            ASSERT_FALSE(c.askLine.empty());
            EXPECT_TRUE(askLines.insert(c.askLine).second) << c.askLine;
            EXPECT_LE(c.askLine.find(number + ". "), 1u) << c.askLine;
        }
        EXPECT_TRUE(c.sunsetKind == 'A' || c.sunsetKind == 'T');
        for (const NamedThreshold& t : c.thresholds) EXPECT_EQ(ThresholdOf(c.id, t.quantity), t.value);
    }
}

TEST(CriterionTable, SettingsAcceptExactlyTheCriteriaWithATest) {
    const SettingRange& range = RangeOf(SettingField::criterion);
    std::vector<int> withTest;
    for (const CriterionInfo& c : Criteria())
        if (c.HasTest()) withTest.push_back(CriterionNumber(c.id));
    EXPECT_EQ(std::vector<int>(range.only.begin(), range.only.end()), withTest);
    for (int n = -1; n <= 256; ++n) {
        const bool listed = std::find(withTest.begin(), withTest.end(), n) != withTest.end();
        EXPECT_EQ(range.Allows(n), listed) << n;
    }
}

TEST(CriterionTable, TheCriterionFrameIsTheRowsFrame) {
    Program p;
    for (const CriterionInfo& c : Criteria()) {
        p.settings.criterion = CriterionSetting(c.id);
        p.eph.CriterionFrameTopocentric = c.frame != CriterionFrame::Topocentric;
        EnterCriterionFrame(p);
        EXPECT_EQ(p.eph.CriterionPositionMode, 1);
        EXPECT_EQ(p.eph.CriterionFrameTopocentric, c.frame == CriterionFrame::Topocentric) << CriterionNumber(c.id);
    }
}

// Just below and just above a threshold (the thresholds themselves are
// tested kernel by kernel in criteria_kernels_test.cpp).
constexpr long double kStep = 1e-9L;

struct Flip {
    const char* what;
    std::function<Verdict(long double offset)> kernel;  // the threshold plus offset
    Verdict below, above;
};

std::vector<Flip> FlipsOf(CriterionId c) {
    using V = Verdict;
    auto t = [c](std::string_view q) { return ThresholdOf(c, q); };
    switch (c) {
        case Babylonian:
            return {{"age", [t](long double x) { return BabylonianVerdict(t("Age") + x, 60.0L); }, V::NotVisible,
                     V::Visible},
                    {"lag", [t](long double x) { return BabylonianVerdict(2.0L, t("Lag") + x); }, V::NotVisible,
                     V::Visible}};
        case IbnTariq:
            return {
                {"lag", [t](long double x) { return IbnTariqVerdict(t("Lag") + x, 40.0L); }, V::NotVisible, V::Visible},
                {"floor", [t](long double x) { return IbnTariqVerdict(60.0L, t("Elong") + x); }, V::NotVisible,
                 V::Visible}};
        case Fotheringham:
            return {{"curve", [](long double x) { return FotheringhamVerdict(FotheringhamLimit(10.0L) + x, 10.0L); },
                     V::NotVisible, V::Visible}};
        case Maunder:
            return {{"curve", [](long double x) { return MaunderVerdict(MaunderLimit(10.0L) + x, 10.0L); },
                     V::NotVisible, V::Visible}};
        case IndianSchoch:
            return {{"curve", [](long double x) { return IndianSchochVerdict(IndianSchochLimit(10.0L) + x, 10.0L); },
                     V::NotVisible, V::Visible}};
        case Bruin:
            return {{"curve", [](long double x) { return BruinVerdict(BruinLimit(Real6(1.0L)) + x, Real6(1.0L)); },
                     V::NotVisible, V::Visible}};
        case IlyasA:
            return {{"curve", [](long double x) { return IlyasAVerdict(IlyasALimit(20.0L) + x, 20.0L); }, V::NotVisible,
                     V::Visible}};
        case IlyasB:
            return {{"curve", [](long double x) { return IlyasBVerdict(IlyasBLimit(30.0L) + x, 30.0L); }, V::NotVisible,
                     V::Visible}};
        case IlyasC:
            return {{"curve", [](long double x) { return IlyasCVerdict(IlyasCLimit(10.0L) + x, 10.0L); }, V::NotVisible,
                     V::Visible}};
        case Rgo67:
            return {{"altitude", [](long double x) { return Rgo67Verdict(10.0L + x, 0.1L, 10.0L, 0.2L); },
                     V::NotVisible, V::Visible},
                    {"azimuth", [](long double x) { return Rgo67Verdict(12.0L, 0.2L - x, 10.0L, 0.2L); }, V::NotVisible,
                     V::Visible}};
        case Saao:
            return {{"upper", [](long double x) { return SaaoVerdict(SaaoUpperCurve(10.0L) + x, 10.0L); },
                     V::Improbable, V::Visible},
                    {"lower", [](long double x) { return SaaoVerdict(SaaoLowerCurve(10.0L) + x, 10.0L); },
                     V::NotVisible, V::Improbable}};
        case Shaukat:
            return {{"lower limb", [](long double x) { return ShaukatVerdict(3.4L + x, 0.5L, 384400.0L); },
                     V::NotVisible, V::Visible}};
        case Yallop:
        case YallopPublished: {
            // ARCV for a q at the width 0.5': q = (ARCV - (P + 11.8371)) / 10.
            auto at = [](long double q) {
                const Real6 w = 0.5L;
                return YallopVerdict(10.0L * q + static_cast<long double>(YallopPolynomial(w)) + 11.8371L, w).verdict;
            };
            return {{"A", [t, at](long double x) { return at(t("A") + x); }, V::B, V::A},
                    {"B", [t, at](long double x) { return at(t("B") + x); }, V::C, V::B},
                    {"C", [t, at](long double x) { return at(t("C") + x); }, V::D, V::C},
                    {"D", [t, at](long double x) { return at(t("D") + x); }, V::NotVisible, V::D}};
        }
        case Odeh: {
            auto at = [](long double v, long double arcl) { return OdehVerdict(v + OdehCurve(1.0L), 1.0L, arcl).verdict; };
            return {{"A", [t, at](long double x) { return at(t("A") + x, 10.0L); }, V::B, V::A},
                    {"B", [t, at](long double x) { return at(t("B") + x, 10.0L); }, V::C, V::B},
                    {"C", [t, at](long double x) { return at(t("C") + x, 10.0L); }, V::NotVisible, V::C},
                    {"Danjon limit", [t, at](long double x) { return at(8.0L, t("ARCL") + x); }, V::NotVisible, V::A}};
        }
        case Mabims:
            return {{"altitude", [t](long double x) { return MabimsVerdict(t("Alt") + x, 20.0L); }, V::NotVisible,
                     V::Visible},
                    {"elongation", [t](long double x) { return MabimsVerdict(10.0L, t("Elong") + x); }, V::NotVisible,
                     V::Visible}};
        case Turkey2016:
            return {{"altitude", [t](long double x) { return Turkey2016Verdict(t("Alt") + x, 20.0L); }, V::NotVisible,
                     V::Visible},
                    {"elongation", [t](long double x) { return Turkey2016Verdict(10.0L, t("Elong") + x); },
                     V::NotVisible, V::Visible}};
        case Schaefer:
            return {{"eye", [t](long double x) { return SchaeferVerdict(static_cast<double>(t("dm eye") + x), 3.0); },
                     V::B, V::A},
                    {"aid", [t](long double x) { return SchaeferVerdict(-3.0, static_cast<double>(t("dm aid") + x)); },
                     V::NotVisible, V::C}};
        case UmmAlQura:
            return {{"age", [t](long double x) { return UmmAlQuraVerdict(t("Age") + x, true, 30.0L); }, V::NotVisible,
                     V::Visible},
                    {"lag", [t](long double x) { return UmmAlQuraVerdict(5.0L, true, t("Lag") + x); }, V::NotVisible,
                     V::Visible}};
        default:
            return {};
    }
}

TEST(CriterionTable, EveryKernelFlipsAtItsThresholds) {
    for (const CriterionInfo& c : Criteria()) {
        if (!c.HasTest()) continue;
        SCOPED_TRACE(std::string(c.shortName));
        const std::vector<Flip> flips = FlipsOf(c.id);
        EXPECT_FALSE(flips.empty()) << "a criterion with a test has a flip case here";
        for (const Flip& f : flips) {
            SCOPED_TRACE(f.what);
            EXPECT_EQ(f.kernel(-kStep), f.below);
            EXPECT_EQ(f.kernel(kStep), f.above);
        }
    }
}

}  // namespace
}  // namespace hilalix
