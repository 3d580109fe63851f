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
        if (!r["q"].is_null()) expected += (c == kOdeh ? ",V" : ",q") + Fixed(r["q"].get<double>(), 3);
        expected += ") " + r["text"].get<std::string>();
        // A long label leaves no blank before the verdict.
        std::string shown = SunsetPageVerdict(c, "HONOLULU\r2024\r3\r10\r12\r0\r0\r");
        if (const auto close = shown.find(')'); close != std::string::npos && shown[close + 1] != ' ') shown.insert(close + 1, " ");
        EXPECT_EQ(shown, expected) << c;
        if (c > kYallop) {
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
    EXPECT_EQ(one.json["criteria"][0], rows[kIlyasC]);
}

TEST(VisibilityCommand, ReportsTheQuantitiesEachCriterionCompares) {
    // The criteria's tests applied again to the reported quantities give the
    // reported verdicts: the figures are the ones that were compared.
    ScratchDirectory dir;
    for (const char* place : {"HONOLULU", "MAKKAH", "LIMA"}) {
        const BatchAnswer a = RunCli({"visibility", "--place", place, "--date", "2024-03-11", "--criterion", "all"});
        ASSERT_EQ(a.status, 0) << a.err;
        const Json& in = a.json["criteria"];
        auto d = [&](int c, const char* key) { return static_cast<long double>(in[c][key].get<double>()); };
        auto verdict = [&](int c) { return in[c]["verdict"].get<int>(); };
        const long double latitude = a.json["place"]["lat_deg"].get<double>();
        SCOPED_TRACE(place);
        EXPECT_EQ(verdict(kBabylonian), BabylonianVerdict(d(kBabylonian, "age_days"), in[kBabylonian]["lag_min"].is_null() ? 0 : d(kBabylonian, "lag_min")));
        EXPECT_EQ(verdict(kIbnTariq), IbnTariqVerdict(d(kIbnTariq, "lag_min"), d(kIbnTariq, "arcl_deg")));
        EXPECT_EQ(verdict(kFotheringham), FotheringhamVerdict(d(kFotheringham, "moon_alt_deg"), d(kFotheringham, "daz_deg")));
        EXPECT_EQ(verdict(kMaunder), MaunderVerdict(d(kMaunder, "moon_alt_deg"), d(kMaunder, "daz_deg")));
        EXPECT_EQ(verdict(kIndianSchoch), IndianSchochVerdict(d(kIndianSchoch, "moon_alt_deg"), d(kIndianSchoch, "daz_deg")));
        EXPECT_EQ(verdict(kBruin), BruinVerdict(d(kBruin, "moon_alt_deg"), d(kBruin, "width_arcmin")));
        EXPECT_EQ(verdict(kIlyasA), IlyasAVerdict(d(kIlyasA, "moon_alt_deg"), d(kIlyasA, "arcl_deg")));
        EXPECT_EQ(verdict(kIlyasB), IlyasBVerdict(d(kIlyasB, "lag_min"), latitude));
        EXPECT_EQ(verdict(kIlyasC), IlyasCVerdict(d(kIlyasC, "moon_alt_deg"), d(kIlyasC, "daz_deg")));
        EXPECT_EQ(verdict(kRgo67), RgoAltitudeOnlyVerdict(d(kRgo67, "moon_alt_deg"), 10.0L));
        EXPECT_EQ(verdict(kSaao), SaaoVerdict(d(kSaao, "lower_limb_alt_deg"), d(kSaao, "daz_deg")));
        EXPECT_EQ(verdict(kYallop), YallopVerdict(d(kYallop, "yallop_arcv_deg"), d(kYallop, "width_arcmin")).verdict);
        EXPECT_NEAR(d(kYallop, "yallop_arcv_deg"), d(kYallop, "yallop_moon_alt_deg") - d(kYallop, "yallop_sun_alt_deg"), 1e-5L);
        EXPECT_EQ(in[kYallop]["yallop_sun_alt_deg"], -5.0);
        // Each test at the sunset of its own kind.
        EXPECT_EQ(in[kIbnTariq]["sunset_kind"], "geometric");
        EXPECT_EQ(in[kYallop]["sunset_kind"], "apparent");
    }
}

}  // namespace
}  // namespace hilalix::test
