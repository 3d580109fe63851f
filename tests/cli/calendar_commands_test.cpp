// `hijri`, `eclipses` and `phases` against the calendar screens, the eclipse
// screen and the summary's frame, read from the headless screen.
#include <gtest/gtest.h>

#include "cli_support.hpp"
#include "eclipses/ui/eclipses_screen.hpp"
#include "hijri/ui/hijri_calendar_screens.hpp"
#include "platform/keyboard.hpp"
#include "summary/ui/summary_screen.hpp"

namespace hilalix::test {
namespace {

using Json = nlohmann::ordered_json;

std::vector<std::string> ScreenAfter(const std::string& keys, void (*show)(Program&)) {
    HeadlessProgram h;
    h.keys.Type(keys);
    EXPECT_THROW(show(h.p), ScriptExhausted);
    return ScreenRows(h);
}

// Rows of a calendar table: the words after " 1 <month> <year> AH".
std::vector<std::string> RowWords(const std::vector<std::string>& rows, const Json& month, int count) {
    return WordsAfter(rows, " " + month["label"].get<std::string>() + " ", count);
}

TEST(HijriCommand, LocalCalendarAsTheScreenShowsItPageAfterPage) {
    ScratchDirectory dir;
    const BatchAnswer a = RunCli({"hijri", "--place", "Makkah", "--from", "2024-01-01", "--months", "24"});
    ASSERT_EQ(a.status, 0) << a.err;
    const Json& months = a.json["records"];
    ASSERT_EQ(months.size(), 24u);
    const std::string keys = "1MAKKAH\r2024\r1\r1\r";
    const auto first = ScreenAfter(keys, ShowHijriMenu);
    const auto second = ScreenAfter(keys + "M", ShowHijriMenu);
    for (std::size_t i = 0; i < months.size(); ++i) {
        const Json& m = months[i];
        const auto w = RowWords(i < 12 ? first : second, m, 5);
        ASSERT_EQ(w.size(), 5u) << m["label"];
        EXPECT_EQ(IsoDateFromWords(w), m["first_day"]) << m["label"];
        EXPECT_EQ(w[3], std::to_string(m["hijri_day_number"].get<long long>())) << m["label"];
        EXPECT_EQ(w[4], std::to_string(m["islamic_lunation"].get<long long>())) << m["label"];
    }
    EXPECT_EQ(months[2]["label"], "1 Shaban 1445 AH");
    EXPECT_EQ(months[3]["month"], "Ramadhan");
    EXPECT_EQ(months[3]["first_evening"], "2024-03-11");
    EXPECT_EQ(a.json["criterion"], "Yallop/-5 [A or B]");
}

TEST(HijriCommand, TrizonalRowsAsTheTrizonalTable) {
    ScratchDirectory dir;
    const BatchAnswer a = RunCli({"hijri", "--zones", "--from", "2024-01-01"});
    ASSERT_EQ(a.status, 0) << a.err;
    const Json& months = a.json["records"];
    ASSERT_EQ(months.size(), 12u);
    const auto screen = ScreenAfter("22024\r1\r1\r", ShowHijriMenu);
    for (const Json& m : months) {
        const auto w = RowWords(screen, m, 9);
        ASSERT_EQ(w.size(), 9u) << m["label"];
        EXPECT_EQ(IsoDateFromWords(w, 0), m["zone_a"]["first_day"]) << m["label"];
        EXPECT_EQ(IsoDateFromWords(w, 3), m["zone_b"]["first_day"]) << m["label"];
        EXPECT_EQ(IsoDateFromWords(w, 6), m["zone_c"]["first_day"]) << m["label"];
    }
    ASSERT_EQ(a.json["zones"].size(), 3u);
    EXPECT_EQ(a.json["zones"][0]["lon_deg"], -150.0);
}

TEST(EclipsesCommand, TheEclipsesOfTheScreen) {
    ScratchDirectory dir;
    const BatchAnswer a = RunCli({"eclipses", "--year", "2024"});
    ASSERT_EQ(a.status, 0) << a.err;
    const auto screen = ScreenAfter("2024\r", ShowEclipsesOfYear);
    std::vector<std::string> lines;
    for (const std::string& row : screen)
        if (row.find(" Max eclipse: ") != std::string::npos) lines.push_back(row);
    const Json& rows = a.json["eclipses"];
    ASSERT_EQ(rows.size(), lines.size());
    ASSERT_EQ(rows.size(), 4u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto w = WordsAfter({lines[i]}, " Max eclipse: ", 5);
        const std::string tt = rows[i]["tt"];
        EXPECT_EQ(IsoDateFromWords(w), tt.substr(0, 10));
        EXPECT_EQ(w[3], MinuteOf(tt)) << tt;
        EXPECT_NE(lines[i].find("TD   " + rows[i]["text"].get<std::string>()), std::string::npos) << lines[i];
    }
    EXPECT_EQ(rows[0]["kind"], "total");
    EXPECT_EQ(rows[0]["tt"], "2024-04-08T18:18:54");
    EXPECT_EQ(rows[0]["ut"], "2024-04-08T18:17:39Z");  // less Delta T, 75 s
    EXPECT_EQ(rows[3]["kind"], "partial");
}

TEST(PhasesCommand, NewAndFullMoonAndApsidesOfTheSummaryFrame) {
    ScratchDirectory dir;
    const BatchAnswer a = RunCli({"phases", "--from", "2024-03-01", "--to", "2024-03-31"});
    ASSERT_EQ(a.status, 0) << a.err;
    const auto frame = ScreenAfter("MAKKAH\r2024\r3\r11\r19\r0\r0\r", ShowSummary);
    std::vector<std::string> names;
    for (const Json& e : a.json["events"]) {
        names.push_back(e["event"].get<std::string>());
        const char* label = e["event"] == "new_moon" ? " New Moon:" : e["event"] == "full_moon" ? " Full Moon:"
                            : e["event"] == "perigee"  ? " Perigee:"  : e["event"] == "apogee"  ? " Apogee:" : nullptr;
        if (!label) continue;
        const auto w = WordsAfter(frame, label, 8);
        ASSERT_EQ(w.size(), 8u) << label;
        EXPECT_EQ(IsoDateFromWords(w), e["tt"].get<std::string>().substr(0, 10)) << label;
        EXPECT_EQ(w[4], Fixed(e["jde"].get<double>(), 4)) << label;
        EXPECT_EQ(ClockFromWords(w, 5), e["tt"].get<std::string>().substr(11)) << label;
    }
    EXPECT_EQ(names, (std::vector<std::string>{"last_quarter", "perigee", "new_moon", "first_quarter", "apogee",
                                                "full_moon"}));
    // Universal Time is Dynamical Time less Delta T (75 s after 2010).
    const Json& newMoon = a.json["events"][2];
    EXPECT_EQ(newMoon["ut"], "2024-03-10T09:00:17Z");
    EXPECT_EQ(newMoon["tt"], "2024-03-10T09:01:32");
    EXPECT_NEAR(newMoon["jde"].get<double>() - newMoon["jd_ut"].get<double>(), 75.0 / 86400.0, 2e-6);
}

TEST(PhasesCommand, EventsFallInTheRangeByUniversalTime) {
    ScratchDirectory dir;
    const BatchAnswer a = RunCli({"phases", "--from", "2024-03-10", "--to", "2024-03-10"});
    ASSERT_EQ(a.status, 0) << a.err;
    ASSERT_EQ(a.json["events"].size(), 2u);  // perigee at 07:05 and new moon at 09:00 UT
    for (const Json& e : a.json["events"]) EXPECT_EQ(e["ut"].get<std::string>().substr(0, 11), "2024-03-10T");
    const BatchAnswer year = RunCli({"phases", "--from", "2024-01-01", "--to", "2024-12-31"});
    int newMoons = 0, perigees = 0;
    for (const Json& e : year.json["events"]) {
        newMoons += e["event"] == "new_moon";
        perigees += e["event"] == "perigee";
    }
    EXPECT_EQ(newMoons, 13);  // 2024 had two in December (1st and 30th)
    EXPECT_EQ(perigees, 13);
}

}  // namespace
}  // namespace hilalix::test

namespace hilalix::test {
namespace {

TEST(HijriCommand, ProgressBarForOnePlaceAndForManyOnATerminal) {
    ScratchDirectory dir;
    const BatchAnswer one = RunCli({"hijri", "--place", "makkah", "--from", "2024-01-01", "--months", "24"}, true);
    ASSERT_EQ(one.status, 0) << one.err;
    EXPECT_EQ(one.err.rfind("\rhijri [", 0), 0u) << one.err;
    EXPECT_NE(one.err.find("] 100%\n"), std::string::npos) << one.err;
    const BatchAnswer quiet = RunCli({"hijri", "--place", "makkah", "--from", "2024-01-01", "--months", "24"});
    EXPECT_EQ(quiet.err, "");
    EXPECT_EQ(one.out, quiet.out);
    const BatchAnswer range = RunCli({"hijri", "--place", "makkah", "--from", "2024-01-01", "--to", "2025-12-31"}, true);
    ASSERT_EQ(range.status, 0) << range.err;
    EXPECT_NE(range.err.find("] 100%\n"), std::string::npos) << range.err;
    EXPECT_EQ(range.json["records"].size(), 26u);  // Jumada II 1445 to Rajab 1447
}

}  // namespace
}  // namespace hilalix::test
