// `visibility` against page 2 of the summary, criterion by criterion, and
// the quantities it reports against the criteria's own tests.
#include <gtest/gtest.h>

#include "cli_support.hpp"
#include "crescent/criteria.hpp"
#include "platform/keyboard.hpp"
#include "summary/ui/summary_screen.hpp"

namespace hilalix::test {
namespace {

using Json = nlohmann::ordered_json;

// What page 2 writes after "New Moon Visibility ": the bracketed label and the verdict.
std::string SunsetPageVerdict(int criterion, const std::string& entry) {
    HeadlessProgram h;
    h.p.settings.criterion = static_cast<std::uint8_t>(criterion);
    h.keys.Type(entry + "\r");
    EXPECT_THROW(ShowSummary(h.p), ScriptExhausted);
    for (const std::string& row : ScreenRows(h)) {
        const std::size_t at = row.find("New Moon Visibility ");
        if (at == std::string::npos) continue;
        std::string s = row.substr(at + 20);
        while (!s.empty() && (s.back() == ' ' || static_cast<unsigned char>(s.back()) >= 0x80)) s.pop_back();
        std::string squeezed;  // the verdict stands at a fixed column: one blank is enough here
        for (char ch : s)
            if (ch != ' ' || squeezed.empty() || squeezed.back() != ' ') squeezed += ch;
        return squeezed;
    }
    return "";
}

TEST(VisibilityCommand, EveryCriterionAsPageTwoJudgesIt) {
    // Honolulu on 10 March 2024, the evening of the conjunction: the
    // criteria disagree.
    ScratchDirectory dir;
    const BatchAnswer a = RunCli({"visibility", "--place", "Honolulu", "--date", "2024-03-10", "--criterion", "all"});
    ASSERT_EQ(a.status, 0) << a.err;
    const Json& rows = a.json["criteria"];
    ASSERT_EQ(rows.size(), 19u);  // every criterion: 0..18
    int seen = 0;
    for (const Json& r : rows) {
        const int c = r["criterion_id"].get<int>();
        std::string expected = "(" + r["criterion"].get<std::string>();
        if (!r["q"].is_null())
            expected += (CriterionIdOf(c) == CriterionId::Odeh ? ",V" : ",q") + Fixed(r["q"].get<double>(), 3);
        expected += ") " + r["text"].get<std::string>();
        // A long label leaves no blank before the verdict.
        std::string shown = SunsetPageVerdict(c, "HONOLULU\r2024\r3\r10\r12\r0\r0\r");
        if (const auto close = shown.find(')'); close != std::string::npos && shown[close + 1] != ' ') shown.insert(close + 1, " ");
        EXPECT_EQ(shown, expected) << c;
        if (c > CriterionNumber(CriterionId::Yallop)) {
            SCOPED_TRACE(c);
            EXPECT_TRUE(r.contains("quantities"));
        }
        seen += r["seen"].get<bool>() ? 1 : 0;
    }
    EXPECT_GT(seen, 3);
    EXPECT_LT(seen, 18);

    // One criterion alone gives the same row.
    const BatchAnswer one = RunCli({"visibility", "--place", "honolulu", "--date", "2024-03-10", "--criterion", "Ilyas C"});
    ASSERT_EQ(one.status, 0) << one.err;
    ASSERT_EQ(one.json["criteria"].size(), 1u);
    EXPECT_EQ(one.json["criteria"][0], rows[CriterionNumber(CriterionId::IlyasC)]);
}

TEST(VisibilityCommand, ReportsTheQuantitiesEachCriterionCompares) {
    // The criteria's tests applied again to the reported quantities give the
    // reported verdicts: the figures are the ones that were compared.
    using enum CriterionId;
    ScratchDirectory dir;
    for (const char* place : {"HONOLULU", "MAKKAH", "LIMA"}) {
        const BatchAnswer a = RunCli({"visibility", "--place", place, "--date", "2024-03-11", "--criterion", "all"});
        ASSERT_EQ(a.status, 0) << a.err;
        const Json& in = a.json["criteria"];
        auto row = [&](CriterionId c) -> const Json& { return in[CriterionNumber(c)]; };
        auto d = [&](CriterionId c, const char* key) { return static_cast<long double>(row(c)[key].get<double>()); };
        auto verdict = [&](CriterionId c) { return VerdictOf(row(c)["verdict"].get<int>()); };
        const long double latitude = a.json["place"]["lat_deg"].get<double>();
        SCOPED_TRACE(place);
        const long double babylonianLag = row(Babylonian)["lag_min"].is_null() ? 0 : d(Babylonian, "lag_min");
        EXPECT_EQ(verdict(Babylonian), BabylonianVerdict(d(Babylonian, "age_days"), babylonianLag));
        EXPECT_EQ(verdict(IbnTariq), IbnTariqVerdict(d(IbnTariq, "lag_min"), d(IbnTariq, "arcl_deg")));
        EXPECT_EQ(verdict(Fotheringham),
                  FotheringhamVerdict(d(Fotheringham, "moon_alt_deg"), d(Fotheringham, "daz_deg")));
        EXPECT_EQ(verdict(Maunder), MaunderVerdict(d(Maunder, "moon_alt_deg"), d(Maunder, "daz_deg")));
        EXPECT_EQ(verdict(IndianSchoch),
                  IndianSchochVerdict(d(IndianSchoch, "moon_alt_deg"), d(IndianSchoch, "daz_deg")));
        EXPECT_EQ(verdict(Bruin), BruinVerdict(d(Bruin, "moon_alt_deg"), d(Bruin, "width_arcmin")));
        EXPECT_EQ(verdict(IlyasA), IlyasAVerdict(d(IlyasA, "moon_alt_deg"), d(IlyasA, "arcl_deg")));
        EXPECT_EQ(verdict(IlyasB), IlyasBVerdict(d(IlyasB, "lag_min"), latitude));
        EXPECT_EQ(verdict(IlyasC), IlyasCVerdict(d(IlyasC, "moon_alt_deg"), d(IlyasC, "daz_deg")));
        EXPECT_EQ(verdict(Rgo67), RgoAltitudeOnlyVerdict(d(Rgo67, "moon_alt_deg"), 10.0L));
        EXPECT_EQ(verdict(Saao), SaaoVerdict(d(Saao, "lower_limb_alt_deg"), d(Saao, "daz_deg")));
        EXPECT_EQ(verdict(Yallop), YallopVerdict(d(Yallop, "yallop_arcv_deg"), d(Yallop, "width_arcmin")).verdict);
        EXPECT_NEAR(d(Yallop, "yallop_arcv_deg"), d(Yallop, "yallop_moon_alt_deg") - d(Yallop, "yallop_sun_alt_deg"),
                    1e-5L);
        EXPECT_EQ(row(Yallop)["yallop_sun_alt_deg"], -5.0);
        // Each test at the sunset of its own kind.
        EXPECT_EQ(row(IbnTariq)["sunset_kind"], "geometric");
        EXPECT_EQ(row(Yallop)["sunset_kind"], "apparent");
    }
}

}  // namespace
}  // namespace hilalix::test
