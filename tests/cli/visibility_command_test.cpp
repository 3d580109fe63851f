// `visibility` against page 2 of the summary, criterion by criterion, and
// the quantities it reports against the criteria's own tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "magnetic/magnetic_model.hpp"
#include "atlas/atlas.hpp"
#include "atlas/zone_names_file.hpp"
#include "common/files.hpp"
#include "cli_support.hpp"
#include "support/criterion_numbers.hpp"
#include "crescent/criteria.hpp"
#include "summary/summary_page.hpp"
#include "time/local_time.hpp"
#include "platform/keyboard.hpp"
#include "summary/ui/summary_screen.hpp"

namespace hilalix::test {
namespace {

using Json = nlohmann::ordered_json;

// The criteria by number, as the batch answers hold them.
constexpr int kBabylonian = CriterionNumber(CriterionId::Babylonian);
constexpr int kIbnTariq = CriterionNumber(CriterionId::IbnTariq);
constexpr int kFotheringham = CriterionNumber(CriterionId::Fotheringham);
constexpr int kMaunder = CriterionNumber(CriterionId::Maunder);
constexpr int kIndianSchoch = CriterionNumber(CriterionId::IndianSchoch);
constexpr int kBruin = CriterionNumber(CriterionId::Bruin);
constexpr int kIlyasA = CriterionNumber(CriterionId::IlyasA);
constexpr int kIlyasB = CriterionNumber(CriterionId::IlyasB);
constexpr int kIlyasC = CriterionNumber(CriterionId::IlyasC);
constexpr int kRgo67 = CriterionNumber(CriterionId::Rgo67);
constexpr int kSaao = CriterionNumber(CriterionId::Saao);
constexpr int kYallop = CriterionNumber(CriterionId::Yallop);
constexpr int kYallopPublished = CriterionNumber(CriterionId::YallopPublished);
constexpr int kOdeh = CriterionNumber(CriterionId::Odeh);
constexpr int kUmmAlQura = CriterionNumber(CriterionId::UmmAlQura);
constexpr int kSchaefer = CriterionNumber(CriterionId::Schaefer);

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
    const Json& rows = a.json["records"];
    ASSERT_EQ(rows.size(), 19u);  // every criterion: 0..18
    int seen = 0;
    for (const Json& r : rows) {
        const int c = r["criterion_id"].get<int>();
        std::string expected = "(" + r["criterion"].get<std::string>();
        if (!r["q"].is_null()) expected += (c == kOdeh ? ",V" : ",q") + Fixed(r["q"].get<double>(), 3);
        if (!r["schaefer_dm"].is_null()) expected += ",dm" + Fixed(r["schaefer_dm"].get<double>(), 3);
        // Page 2 judges at the place; the row of a rule for the whole Earth keeps that test beside its own.
        expected += ") " + (r.contains("at_place") ? r["at_place"]["text"] : r["text"]).get<std::string>();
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
    ASSERT_EQ(one.json["records"].size(), 1u);
    EXPECT_EQ(one.json["records"][0], rows[kIlyasC]);
}

TEST(VisibilityCommand, ReportsTheQuantitiesEachCriterionCompares) {
    // The criteria's tests applied again to the reported quantities give the
    // reported verdicts: the figures are the ones that were compared.
    ScratchDirectory dir;
    for (const char* place : {"HONOLULU", "MAKKAH", "LIMA"}) {
        const BatchAnswer a = RunCli({"visibility", "--place", place, "--date", "2024-03-11", "--criterion", "all"});
        ASSERT_EQ(a.status, 0) << a.err;
        const Json& in = a.json["records"];
        auto d = [&](int c, const char* key) { return static_cast<long double>(in[c][key].get<double>()); };
        auto verdict = [&](int c) { return in[c]["verdict"].get<int>(); };
        const long double latitude = in[0]["place"]["lat_deg"].get<double>();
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

// The morning of Yallop's observation no. 44 (Athens, 1871 September 14,
// seen by naked eye): the morning's events in ISO 8601, the best time 4/9 of
// the lag before sunrise, the criteria with a morning form and his q.
TEST(VisibilityCommand, MorningCrescent) {
    ScratchDirectory dir;
    const BatchAnswer a =
        RunCli({"visibility", "--lat", "38", "--lon", "23.7", "--date", "1871-09-14", "--morning", "--criterion", "all"});
    ASSERT_EQ(a.status, 0) << a.err;
    EXPECT_EQ(a.json["morning"], true);
    const Json& rows = a.json["records"];
    std::vector<int> ids;
    for (const Json& r : rows) ids.push_back(r["criterion_id"].get<int>());
    EXPECT_EQ(ids, (std::vector<int>{12, 13, 14, 15, 16, 17}));
    for (const Json& r : rows) {
        EXPECT_EQ(r["morning"], true);
        EXPECT_EQ(r["sunrise_ut"].get<std::string>().substr(0, 11), "1871-09-14T");
        EXPECT_EQ(r["best_time_local"].get<std::string>().substr(19), "+02:00");
        EXPECT_GT(r["lag_min"].get<double>(), 30.0);
        if (r["criterion_id"] == kYallopPublished) {
            EXPECT_NEAR(r["quantities"][0]["value"].get<double>(), -0.163, 0.003);  // his table's q
        }
    }
    // A criterion without a morning form says so.
    const BatchAnswer b = RunCli({"visibility", "--lat", "38", "--lon", "23.7", "--date", "1871-09-14", "--morning",
                                  "--criterion", "Maunder"});
    ASSERT_EQ(b.status, 0) << b.err;
    EXPECT_EQ(b.json["records"][0]["note"], "no morning form");
}

// The summary recomputed for one criterion, as the visibility rows were made
// before they came from the comparison of every criterion at once.
SunsetBand SummaryBand(const std::string& place, const DateTime& date, int criterion) {
    HeadlessProgram h;
    Atlas atlas;  // the shipped atlas with its zone names
    ParseAtlasFile(atlas, *ReadWholeFile((SourceDataDirectory() / "TOWNS.DAT").string()));
    ApplyZoneNamesFile(atlas, *ReadWholeFile((SourceDataDirectory() / "TOWNZONE.TXT").string()));
    SortAtlasIndex(atlas);
    ReplaceAtlas(h.p, std::move(atlas));
    FindPlaceByName(h.p, place);
    EXPECT_EQ(h.p.CurrentPlace.zoneName.empty(), false) << place;
    h.p.settings.criterion = static_cast<std::uint8_t>(criterion);
    h.p.settings.timeMode = 0;
    h.p.time.CurrentDateTime = date;
    ConvertEnteredTime(h.p);
    InitMagneticModel(h.p);
    return RecomputeSummary(h.p).sunset;
}

TEST(VisibilityCommand, TheComparisonGivesTheRowsTheSummaryGives) {
    ScratchDirectory dir;
    const struct Case {
        const char* place;
        DateTime date;
    } cases[] = {
        {"HONOLULU", {2024, 3, 10, 12, 0, 0}},      // the evening of the conjunction
        {"MAKKAH", {2024, 3, 11, 12, 0, 0}},        // a crescent of a day
        {"LONDON", {2025, 6, 26, 12, 0, 0}},        // summer time
        {"LIMA", {2024, 3, 20, 12, 0, 0}},          // the Moon not new
        {"LONGYEARBYEN", {2024, 6, 11, 12, 0, 0}},  // no sunset
        {"ADELAIDE", {2024, 4, 9, 12, 0, 0}},
    };
    for (const Case& c : cases) {
        const std::string date = std::to_string(c.date.year) + (c.date.month < 10 ? "-0" : "-") +
                                 std::to_string(c.date.month) + (c.date.day < 10 ? "-0" : "-") + std::to_string(c.date.day);
        const BatchAnswer a = RunCli({"visibility", "--place", c.place, "--date", date, "--criterion", "all"});
        ASSERT_EQ(a.status, 0) << a.err;
        for (const Json& r : a.json["records"]) {
            const int id = r["criterion_id"].get<int>();
            SCOPED_TRACE(std::string(c.place) + " " + date + " criterion " + std::to_string(id));
            // Umm al-Qura is Makkah's rule wherever one stands: its row gives
            // Makkah's evening, not the place's summary.
            if (id == kUmmAlQura) continue;
            const SunsetBand band = SummaryBand(c.place, c.date, id);
            // The rule for the whole Earth keeps the place's own test, page 2's, beside its verdict.
            const Json& atPlace = r.contains("at_place") ? r["at_place"] : r;
            if (band.noSunset) {
                EXPECT_EQ(atPlace["text"], "No sunset today!");
                EXPECT_TRUE(r["sunset_ut"].is_null());
                continue;
            }
            EXPECT_EQ(r["criterion"], band.criterionLabel);
            EXPECT_EQ(atPlace["verdict"], band.verdict);
            const std::string words = band.text == SunsetBand::Text::OwnWords ? band.verdictText
                                      : band.text == SunsetBand::Text::MoonNotNew ? "Moon not new"
                                      : band.text == SunsetBand::Text::NotApplicable ? "Not applicable"
                                                                                      : "Not visible";
            EXPECT_EQ(atPlace["text"], words);
            if (id == kSchaefer) {  // its margin is no q: in keys of its own
                EXPECT_TRUE(r["q"].is_null());
                if (band.showQ) {
                    EXPECT_NEAR(r["schaefer_dm"].get<double>(), static_cast<double>(band.q), 1e-6);
                }
            } else {
                EXPECT_EQ(r["q"], band.showQ ? Json(std::nearbyint(static_cast<double>(band.q) * 1000) / 1000) : Json(nullptr));
            }
            EXPECT_DOUBLE_EQ(r["moon_alt_deg"].get<double>(), static_cast<double>(std::nearbyint(band.inputs.moonAltitude * 1e6L) / 1e6L));
            EXPECT_DOUBLE_EQ(r["daz_deg"].get<double>(), static_cast<double>(std::nearbyint(band.inputs.relativeAzimuth.Value() * 1e6L) / 1e6L));
            EXPECT_EQ(r["width_arcmin"].is_null(), !band.compared.hasWidth);
        }
    }
}

TEST(VisibilityCommand, InstantsInUniversalAndCivilTime) {
    ScratchDirectory dir;
    // West of Greenwich the evening's sunset is on the next day in UT.
    const BatchAnswer honolulu = RunCli({"visibility", "--place", "honolulu", "--date", "2024-03-10", "--criterion", "yallop"});
    ASSERT_EQ(honolulu.status, 0) << honolulu.err;
    const Json& h = honolulu.json["records"][0];
    EXPECT_EQ(h["sunset_ut"], "2024-03-11T04:39:45Z");
    EXPECT_EQ(h["sunset_local"], "2024-03-10T18:39:45-10:00");
    EXPECT_EQ(h["yallop_time_ut"], "2024-03-11T04:57:21Z");
    // London's clocks in summer: an hour ahead of its zone number.
    const BatchAnswer london = RunCli({"visibility", "--place", "london", "--date", "2025-06-26", "--criterion", "yallop"});
    ASSERT_EQ(london.status, 0) << london.err;
    const Json& l = london.json["records"][0];
    EXPECT_EQ(l["sunset_local"], "2025-06-26T21:23:15+01:00");
    EXPECT_EQ(l["sunset_ut"], "2025-06-26T20:23:15Z");
    EXPECT_EQ(l["place"]["zone_hours"], 0.0);
    EXPECT_EQ(l["place"]["zone_name"], "Europe/London");
    // A typed place without a zone name: its zone number, and the summer hour of the settings' rule.
    const BatchAnswer typed = RunCli({"visibility", "--lat", "51.5", "--lon", "0", "--zone", "0", "--summer", "1",
                                      "--date", "2025-06-26", "--criterion", "yallop"});
    ASSERT_EQ(typed.status, 0) << typed.err;
    EXPECT_EQ(OffsetHoursOf(typed.json["records"][0]["sunset_local"]), 1.0);
    const BatchAnswer winter = RunCli({"visibility", "--lat", "51.5", "--lon", "0", "--zone", "0", "--summer", "1",
                                       "--date", "2025-01-26", "--criterion", "yallop"});
    EXPECT_EQ(OffsetHoursOf(winter.json["records"][0]["sunset_local"]), 0.0);
    // Durations are numbers with their unit in the key.
    EXPECT_TRUE(l["lag_min"].is_number());
    EXPECT_TRUE(l["age_h"].is_number());
}

TEST(VisibilityCommand, EveryRowCompleteWhereItCanBe) {
    ScratchDirectory dir;
    const BatchAnswer a = RunCli({"visibility", "--place", "makkah", "--date", "2024-03-11", "--criterion", "all"});
    ASSERT_EQ(a.status, 0) << a.err;
    for (const Json& r : a.json["records"]) {
        SCOPED_TRACE(r["criterion"].get<std::string>());
        for (const char* key : {"sunset_ut", "sunset_local", "moonset_ut", "moonset_local", "lag_min", "best_time_ut",
                                "best_time_local", "age_h", "age_days", "moon_alt_deg", "moon_az_deg", "sun_alt_deg",
                                "sun_az_deg", "arcl_deg", "daz_deg", "moon_distance_km"})
            EXPECT_FALSE(r[key].is_null()) << key;
        // The lag is moonset less sunset, the best time 4/9 of it after sunset.
        const auto minutes = [](const Json& iso) {
            const std::string t = ClockOf(iso);
            return std::stoi(t.substr(0, 2)) * 60.0 + std::stoi(t.substr(3, 2)) + std::stoi(t.substr(6, 2)) / 60.0;
        };
        const double lag = r["lag_min"].get<double>();
        EXPECT_NEAR(minutes(r["moonset_ut"]) - minutes(r["sunset_ut"]), lag, 1.0 / 60);
        EXPECT_NEAR(minutes(r["best_time_ut"]) - minutes(r["sunset_ut"]), lag * 4 / 9, 1.0 / 60);
        EXPECT_NEAR(lag, r["sunset_kind"] == "apparent" ? 76.4 : 80.0, 0.5);
    }
    const Json& published = a.json["records"][14];  // 0..12, Schaefer's model, then 14
    EXPECT_EQ(published["criterion_id"], kYallopPublished);
}

TEST(VisibilityCommand, ManyPlacesAndEveningsOneRowEach) {
    ScratchDirectory dir;
    {
        std::ofstream list("places.txt");
        list << "# observers\nMakkah\n\n  london  \n-33.92,18.42,2,10\n";
    }
    const BatchAnswer a = RunCli({"visibility", "--places", "places.txt", "--place", "Cairo", "--from", "2024-03-09",
                                  "--to", "2024-03-12", "--criterion", "all", "--format", "csv"});
    ASSERT_EQ(a.status, 0) << a.err;
    std::istringstream in(a.out);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    ASSERT_EQ(lines.size(), 1u + 4 * 4 * 19);  // places x evenings x criteria
    EXPECT_EQ(lines[0].rfind("date,place.name,place.country,place.lat_deg,", 0), 0u) << lines[0];
    EXPECT_NE(lines[0].find(",quantities.1.quantity,quantities.1.unit,quantities.1.value,"), std::string::npos);
    EXPECT_EQ(lines[1].rfind("2024-03-09,CAIRO,", 0), 0u) << lines[1];         // --place first, then the list
    EXPECT_EQ(lines[1 + 19].rfind("2024-03-10,CAIRO,", 0), 0u) << lines[20];  // evening after evening
    EXPECT_EQ(lines[1 + 4 * 19].rfind("2024-03-09,MAKKAH,", 0), 0u);
    EXPECT_EQ(lines[1 + 3 * 4 * 19].rfind("2024-03-09,,,-33.92,18.42,2.0,10,", 0), 0u) << lines[1 + 3 * 4 * 19];
    EXPECT_EQ(a.out.find('{'), std::string::npos);
    const std::size_t commas = std::count(lines[0].begin(), lines[0].end(), ',');
    for (const std::string& line : lines) {
        if (line.find('"') != std::string::npos) continue;  // a quoted text with a comma
        EXPECT_EQ(static_cast<std::size_t>(std::count(line.begin(), line.end(), ',')), commas) << line;
    }

    // JSON: an array of the same records; text: aligned columns.
    const BatchAnswer json = RunCli({"visibility", "--places", "places.txt", "--from", "2024-03-09", "--to", "2024-03-10",
                                     "--criterion", "odeh"});
    ASSERT_EQ(json.status, 0) << json.err;
    ASSERT_EQ(json.json["records"].size(), 6u);
    EXPECT_EQ(json.json["places"], 3);
    EXPECT_EQ(json.json["records"][1]["date"], "2024-03-10");
    const BatchAnswer text = RunCli({"visibility", "--places", "places.txt", "--date", "2024-03-10", "--criterion", "odeh",
                                     "--format", "text"});
    ASSERT_EQ(text.status, 0) << text.err;
    EXPECT_NE(text.out.find("records:\n  date        place.name"), std::string::npos) << text.out.substr(0, 400);
}

TEST(VisibilityCommand, PlacesFileAndRangeErrorsNameTheLine) {
    ScratchDirectory dir;
    const struct Case {
        const char* content;
        const char* message;
    } cases[] = {
        {"Makkah\nAtlantis\n", "--places list.txt: line 2: Atlantis: no such place"},
        {"91,0,0\n", "--places list.txt: line 1: the latitude must be"},
        {"10,20\n", "--places list.txt: line 1: expected LATITUDE,LONGITUDE,ZONE[,HEIGHT]"},
        {"# nothing\n", "--places list.txt: no place in it"},
    };
    for (const Case& c : cases) {
        {
            std::ofstream f("list.txt");
            f << c.content;
        }
        const BatchAnswer a = RunCli({"visibility", "--places", "list.txt", "--date", "2024-03-10"});
        EXPECT_EQ(a.status, 2);
        EXPECT_EQ(a.out, "");
        EXPECT_NE(a.err.find(c.message), std::string::npos) << a.err;
    }
    const BatchAnswer backwards = RunCli({"visibility", "--from", "2024-03-10", "--to", "2024-03-01"});
    EXPECT_EQ(backwards.status, 2);
    EXPECT_NE(backwards.err.find("--to 2024-03-01"), std::string::npos);
    const BatchAnswer both = RunCli({"visibility", "--date", "2024-03-10", "--from", "2024-03-01"});
    EXPECT_EQ(both.status, 2);
    EXPECT_NE(both.err.find("--date 2024-03-10"), std::string::npos);
    const BatchAnswer zero = RunCli({"visibility", "--places", "/dev/zero", "--date", "2024-03-10"});
    EXPECT_EQ(zero.status, 2);
    EXPECT_NE(zero.err.find("--places /dev/zero: "), std::string::npos) << zero.err;
}

TEST(VisibilityCommand, TenThousandRowsStreamOut) {
    ScratchDirectory dir;
    {
        std::ofstream list("places.txt");
        for (int i = 0; i < 20; ++i) list << (i * 4 - 40) << "," << (i * 17 - 170) << "," << (i * 17 - 170) / 15 << "\n";
    }
    const BatchAnswer a = RunCli({"visibility", "--places", "places.txt", "--from", "2024-03-01", "--to", "2024-03-28",
                                  "--criterion", "all", "--format", "csv"});
    ASSERT_EQ(a.status, 0) << a.err;
    EXPECT_EQ(std::count(a.out.begin(), a.out.end(), '\n'), 1 + 20 * 28 * 19);
}

}  // namespace
}  // namespace hilalix::test
