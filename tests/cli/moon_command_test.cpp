// `moon` against the four pages of the Moon data summary for the same place
// and instant, read from the headless screen.
#include <gtest/gtest.h>

#include <cmath>

#include "cli_support.hpp"
#include "lunar/lunar_screen_support.hpp"
#include "lunar/ui/lunar_screens.hpp"
#include "platform/colors.hpp"
#include "platform/keyboard.hpp"
#include "summary/ui/summary_screen.hpp"

namespace hilalix::test {
namespace {

using Json = nlohmann::ordered_json;

// The summary screen at page `page` after typing the place and the instant.
std::vector<std::string> SummaryScreen(const std::string& entry, int page) {
    HeadlessProgram h;
    h.keys.Type(entry + std::string(static_cast<std::size_t>(page - 1), '\r'));
    EXPECT_THROW(ShowSummary(h.p), ScriptExhausted);
    return ScreenRows(h);
}

std::string First(const std::vector<std::string>& rows, const std::string& label) {
    const auto w = WordsAfter(rows, label, 1);
    return w.empty() ? "" : w[0];
}

// The decimal figures of a band: label on the screen, key in the JSON, decimals shown.
void ExpectBand(const std::vector<std::string>& rows, const Json& figures, const char* where) {
    const struct {
        const char* label;
        const char* key;
        int decimals;
    } fields[] = {{" Moon Alt:", "moon_alt_deg", 3}, {" Moon Azi:", "moon_az_deg", 3}, {" Sun Alt:", "sun_alt_deg", 3},
                  {" Sun Azi:", "sun_az_deg", 3},    {" Rel Alt:", "rel_alt_deg", 3},  {" Rel Azi:", "rel_az_deg", 3},
                  {" Elongation:", "elongation_deg", 3}};
    for (const auto& f : fields)
        EXPECT_EQ(First(rows, f.label), Fixed(figures[f.key].get<double>(), f.decimals)) << where << f.label;
    EXPECT_EQ(First(rows, " Moon Age:"), Fixed(figures["age_h"].get<double>(), 2) + "h") << where;
    EXPECT_EQ(First(rows, " Phase:").substr(0, 6), Fixed(figures["illuminated_fraction"].get<double>(), 4)) << where;
    EXPECT_EQ(First(rows, "Distance:"), Fixed(figures["distance_km"].get<double>(), 2) + "km") << where;
}

TEST(MoonCommand, EveryPageOfTheSummaryHasTheSameFigures) {
    ScratchDirectory dir;
    const BatchAnswer a = RunCli({"moon", "--place", "makkah", "--at", "2024-03-11T19:00"});
    ASSERT_EQ(a.status, 0) << a.err;
    const Json& j = a.json["records"][0];
    const std::string entry = "MAKKAH\r2024\r3\r11\r19\r0\r0\r";

    const auto page1 = SummaryScreen(entry, 1);
    EXPECT_EQ(j["place"]["name"], "MAKKAH");
    EXPECT_EQ(First(page1, "JD:"), Fixed(j["instant"]["jd_0h"].get<double>(), 1));
    EXPECT_EQ(First(page1, "Mag Dec:"), Fixed(j["magnetic"]["declination_deg"].get<double>(), 3));
    EXPECT_EQ(ClockFromWords(WordsAfter(page1, "Time:")), ClockOf(j["instant"]["local"]));
    EXPECT_EQ(ClockFromWords(WordsAfter(page1, "Apparent Sunrise:")), ClockOf(j["sun"]["rise_local"]));
    EXPECT_EQ(ClockFromWords(WordsAfter(page1, "Apparent Sunset:")), ClockOf(j["sun"]["set_local"]));
    EXPECT_EQ(ClockFromWords(WordsAfter(page1, " Moon Rise:")), ClockOf(j["moonrise"]["local"]));
    EXPECT_EQ(ClockFromWords(WordsAfter(page1, " Moon Set:")), ClockOf(j["moonset"]["local"]));
    EXPECT_EQ(ClockFromWords(WordsAfter(page1, "Sunset-Moonset:")), ClockOfMinutes(j["sunset_to_moonset_min"]));
    EXPECT_EQ(First(page1, " Moon Dec:"), Fixed(j["at_time"]["moon_dec_deg"].get<double>(), 3));
    EXPECT_EQ(First(page1, " Moon RA:"), Fixed(j["at_time"]["moon_ra_h"].get<double>(), 3));
    ExpectBand(page1, j["at_time"], "page 1");
    for (const auto& [label, key] : {std::pair{" New Moon:", "new_moon"}, {" Full Moon:", "full_moon"},
                                     {" Perigee:", "perigee"}, {" Apogee:", "apogee"}}) {
        const auto w = WordsAfter(page1, label, 8);
        ASSERT_EQ(w.size(), 8u) << label;
        const Json& e = j["phases"][key];
        EXPECT_EQ(IsoDateFromWords(w), e["tt"].get<std::string>().substr(0, 10)) << label;
        EXPECT_EQ(w[4], Fixed(e["jde"].get<double>(), 4)) << label;
        EXPECT_EQ(ClockFromWords(w, 5), ClockOf(e["tt"])) << label;
    }

    const auto page2 = SummaryScreen(entry, 2);
    ExpectBand(page2, j["at_sunset"], "page 2");
    const Json& v = j["at_sunset"]["visibility"];
    const auto verdict = WordsAfter(page2, "New Moon Visibility ", 8);
    ASSERT_FALSE(verdict.empty());
    EXPECT_EQ(verdict[0], "(Yallop/-5,q" + Fixed(v["q"].get<double>(), 3) + ")");
    EXPECT_EQ(verdict[1] + " " + verdict[2] + " " + verdict[3], v["text"]);

    const auto page3 = SummaryScreen(entry, 3);
    ExpectBand(page3, j["at_sun_minus_5"], "page 3");
    EXPECT_EQ(ClockFromWords(WordsAfter(page3, "BELOW HORIZON>"), 1), ClockOf(j["at_sun_minus_5"]["local"]));
    EXPECT_EQ(ClockFromWords(WordsAfter(page3, "Best Time:")), ClockOf(j["at_sun_minus_5"]["best_time_local"]));

    const auto page4 = SummaryScreen(entry, 4);
    const Json& h = j["hijri"];
    const std::string date = std::to_string(h["day"].get<int>()) + " " + h["month"].get<std::string>() + " " +
                             std::to_string(h["year_ah"].get<int>()) + " AH";
    EXPECT_FALSE(WordsAfter(page4, " " + date + " ", 1).empty()) << date;
    EXPECT_EQ(First(page4, "Hijri Day Number:"), std::to_string(h["hijri_day_number"].get<long long>()));
    EXPECT_EQ(First(page4, "Islamic Lunation No:"), std::to_string(h["islamic_lunation"].get<long long>()));
    EXPECT_EQ(IsoDateFromWords(WordsAfter(page4, "Crescent first seen:")), h["first_seen"]);
    EXPECT_EQ(h["month"], "Ramadhan");
    EXPECT_EQ(h["year_ah"], 1445);
}

TEST(MoonCommand, LocalTimeWithSummerTimeAndUniversalTime) {
    // London keeps summer time; 21:30 clock time on 1 July 2024 is 20:30 UT.
    ScratchDirectory dir;
    const BatchAnswer localAnswer = RunCli({"moon", "--place", "London", "--at", "2024-07-01T21:30"});
    const BatchAnswer utAnswer = RunCli({"moon", "--place", "LONDON", "--at", "2024-07-01T20:30", "--ut"});
    ASSERT_EQ(localAnswer.status, 0) << localAnswer.err;
    ASSERT_EQ(utAnswer.status, 0) << utAnswer.err;
    const Json& local = localAnswer.json["records"][0];
    const Json& ut = utAnswer.json["records"][0];
    EXPECT_EQ(local["instant"]["entered_as"], "LT");
    EXPECT_TRUE(local["instant"]["summer_time"].get<bool>());
    EXPECT_EQ(local["instant"]["local"], "2024-07-01T21:30:00+01:00");
    EXPECT_EQ(local["instant"]["ut"], "2024-07-01T20:30:00Z");
    EXPECT_EQ(ut["instant"]["entered_as"], "UT");
    EXPECT_EQ(ut["instant"]["local"], "2024-07-01T21:30:00+01:00");
    EXPECT_FALSE(ut["instant"]["summer_time"].get<bool>());
    EXPECT_DOUBLE_EQ(local["instant"]["jd_ut"].get<double>(), ut["instant"]["jd_ut"].get<double>());
    EXPECT_EQ(local["at_time"], ut["at_time"]);
    // The same sunset, on the local clock an hour after the UT clock.
    EXPECT_EQ(local["sun"], ut["sun"]);
    EXPECT_EQ(ClockOf(local["sun"]["set_ut"]), "20:22:05");
    EXPECT_EQ(ClockOf(local["sun"]["set_local"]), "21:22:05");

    // The same instant on the screen in local time.
    HeadlessProgram h;
    h.keys.Type("LONDON\r2024\r7\r1\r21\r30\r0\r");
    EXPECT_THROW(ShowSummary(h.p), ScriptExhausted);
    const auto rows = ScreenRows(h);
    EXPECT_EQ(ClockFromWords(WordsAfter(rows, "Apparent Sunset:")), ClockOf(local["sun"]["set_local"]));
    EXPECT_EQ(First(rows, " Moon Alt:"), Fixed(local["at_time"]["moon_alt_deg"].get<double>(), 3));
}

TEST(MoonCommand, PlaceTypedInTakesTheZoneOfItsLongitude) {
    ScratchDirectory dir;
    const BatchAnswer answer = RunCli({"moon", "--lat", "-33.9", "--lon", "18.4", "--height", "10", "--at", "2024-03-11T19:00"});
    ASSERT_EQ(answer.status, 0) << answer.err;
    const Json& a = answer.json["records"][0];
    EXPECT_TRUE(a["place"]["name"].is_null());
    EXPECT_DOUBLE_EQ(a["place"]["zone_hours"].get<double>(), 1.0);
    EXPECT_EQ(a["place"]["height_m"], 10);
    const BatchAnswer zonedAnswer = RunCli({"moon", "--lat", "-33.9", "--lon", "18.4", "--zone", "2", "--at", "2024-03-11T19:00"});
    ASSERT_EQ(zonedAnswer.status, 0) << zonedAnswer.err;
    const Json& zoned = zonedAnswer.json["records"][0];
    EXPECT_DOUBLE_EQ(zoned["place"]["zone_hours"].get<double>(), 2.0);
    EXPECT_NE(zoned["instant"]["jd_ut"], a["instant"]["jd_ut"]);
}

TEST(MoonCommand, PhysicalEphemerisAsTheCloseUpShowsIt) {
    struct Case {
        const char* place;
        const char* at;
        const char* entry;
    };
    const Case cases[] = {
        {"makkah", "2024-03-14T19:00", "MAKKAH\r2024\r3\r14\r19\r0\r0\r"},  // a young crescent
        {"london", "2024-07-21T23:30", "LONDON\r2024\r7\r21\r23\r30\r0\r"},  // full moon, summer time
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.place);
        ScratchDirectory dir;
        const BatchAnswer a = RunCli({"moon", "--place", c.place, "--at", c.at});
        ASSERT_EQ(a.status, 0) << a.err;
        const Json& e = a.json["records"][0]["physical_ephemeris"];
        auto three = [&](const char* key) { return Fixed(e[key].get<double>(), 3); };

        HeadlessProgram h;
        h.keys.Type(c.entry);
        EXPECT_THROW(ShowMoonCloseUp(h.p), ScriptExhausted);
        const Graphics& g = h.graphics;
        EXPECT_TRUE(TextDrawnAt(g, 1, 12, "Libration lat: " + three("libration_lat_deg") + " /long: " + three("libration_lon_deg"),
                                Yellow));
        EXPECT_TRUE(TextDrawnAt(g, 1, 24,
                                "Selen Sun lat: " + three("sun_selenographic_lat_deg") + " /long: " +
                                    three("sun_selenographic_lon_deg") + " /colong: " + three("sun_colongitude_deg"),
                                Yellow));
        EXPECT_TRUE(TextDrawnAt(g, 1, 36, "Position angle of axis: " + three("axis_position_angle_deg"), Yellow));
        // The librations stay within their known bounds.
        EXPECT_LT(std::abs(e["libration_lat_deg"].get<double>()), 7.0);
        EXPECT_LT(std::abs(e["libration_lon_deg"].get<double>()), 8.5);
    }
}

TEST(MoonCommand, AtlasPlacesKeepTheClocksOfTheirZoneNames) {
    // Adelaide in its winter: no summer time by its own zone's rules, though
    // the atlas says the place keeps summer time.
    ScratchDirectory dir;
    const BatchAnswer a = RunCli({"moon", "--place", "Adelaide", "--at", "2024-06-21T12:00"});
    ASSERT_EQ(a.status, 0) << a.err;
    const Json& j = a.json["records"][0];
    EXPECT_EQ(j["place"]["zone_name"], "Australia/Adelaide");
    EXPECT_EQ(j["instant"]["summer_time"], false);
    const auto page1 = SummaryScreen("ADELAIDE\r2024\r6\r21\r12\r0\r0\r", 1);
    EXPECT_EQ(ClockFromWords(WordsAfter(page1, "Apparent Sunrise:")), ClockOf(j["sun"]["rise_local"]));
    EXPECT_EQ(ClockFromWords(WordsAfter(page1, "Apparent Sunset:")), ClockOf(j["sun"]["set_local"]));
    EXPECT_EQ(ClockFromWords(WordsAfter(page1, " Moon Rise:")), ClockOf(j["moonrise"]["local"]));
    EXPECT_EQ(ClockFromWords(WordsAfter(page1, " Moon Set:")), ClockOf(j["moonset"]["local"]));
    EXPECT_EQ(j["sun"]["rise_local"], "2024-06-21T07:21:53+09:30");  // 07:22 in the published almanacs of the day
}

}  // namespace
}  // namespace hilalix::test

namespace hilalix::test {
namespace {

TEST(MoonCommand, ATypedTimeInASkippedOrRepeatedHourIsSaidSo) {
    ScratchDirectory dir;
    const struct Case {
        const char* command;
        const char* at;
        nlohmann::ordered_json change;
        const char* local;
        const char* ut;
    } cases[] = {
        {"moon", "2024-03-31T01:30", "skipped", "2024-03-31T02:00:00+01:00", "2024-03-31T01:00:00Z"},
        {"moon", "2024-10-27T01:30", "repeated", "2024-10-27T01:30:00+01:00", "2024-10-27T00:30:00Z"},
        {"moon", "2024-10-27T03:30", nullptr, "2024-10-27T03:30:00+00:00", "2024-10-27T03:30:00Z"},
        {"sky", "2024-03-31T01:30", "skipped", "2024-03-31T02:00:00+01:00", "2024-03-31T01:00:00Z"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.command) + " " + c.at);
        const BatchAnswer a = RunCli({c.command, "--place", "london", "--at", c.at});
        ASSERT_EQ(a.status, 0) << a.err;
        const nlohmann::ordered_json& instant =
            std::string(c.command) == "moon" ? a.json["records"][0]["instant"] : a.json["instant"];
        EXPECT_EQ(instant["clock_change"], c.change);
        EXPECT_EQ(instant["local"], c.local);
        EXPECT_EQ(instant["ut"], c.ut);
        EXPECT_EQ(instant["typed"].is_null(), c.change.is_null());
        if (!c.change.is_null()) {
            EXPECT_EQ(instant["typed"], std::string(c.at) + ":00");
        }
    }
}

}  // namespace
}  // namespace hilalix::test
