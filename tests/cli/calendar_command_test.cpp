// `calendar`: the months of a Hijri year by each rule side by side, the
// adopted calendar with overrides, the observances, and the iCalendar file
// read back by libical's parser.
#include <libical/ical.h>

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "cli_support.hpp"

namespace hilalix::test {
namespace {

using Json = nlohmann::ordered_json;

const Json& Month(const Json& doc, int month) { return doc["months"][static_cast<std::size_t>(month - 1)]; }

TEST(CalendarCommand, RulesSideBySideForAYear) {
    ScratchDirectory dir;
    const BatchAnswer a = RunCli({"calendar", "--year-ah", "1446", "--place", "Makkah"});
    ASSERT_EQ(a.status, 0) << a.err;
    ASSERT_EQ(a.json["months"].size(), 12u);
    EXPECT_EQ(a.json["year_ah"], 1446);
    const Json& ramadan = Month(a.json, 9);
    EXPECT_EQ(ramadan["label"], "1 Ramadhan 1446 AH");
    EXPECT_EQ(ramadan["umm_al_qura"], "2025-03-01");
    EXPECT_EQ(ramadan["turkey_2016"], "2025-03-01");
    EXPECT_EQ(ramadan["tabular"], "2025-03-01");
    EXPECT_EQ(ramadan["first_day"], ramadan["predicted"]);
    EXPECT_EQ(ramadan["provenance"], "predicted");
    // The adopted months run on without a gap, each of 29 or 30 days.
    for (int m = 1; m <= 12; ++m) {
        const int days = Month(a.json, m)["days"];
        EXPECT_TRUE(days == 29 || days == 30) << m;
    }
    EXPECT_EQ(Month(a.json, 1)["tabular"], "2024-07-08");  // 1 Muharram 1446 by the arithmetical calendar
    // The observances of the adopted calendar, the first day of their months plus their day.
    const Json& obs = a.json["observances"];
    ASSERT_EQ(obs.size(), 9u);
    EXPECT_EQ(obs[4]["name"], "Ramadan begins");
    EXPECT_EQ(obs[4]["date"], ramadan["first_day"]);
    EXPECT_EQ(obs[8]["name"], "Eid al-Adha");
    EXPECT_EQ(obs[8]["umm_al_qura"], "2025-06-06");
}

TEST(CalendarCommand, LaterMonthsFollowAnOverride) {
    ScratchDirectory dir;
    const BatchAnswer plain = RunCli({"calendar", "--year-ah", "1446", "--place", "Makkah", "--basis", "tabular"});
    ASSERT_EQ(plain.status, 0) << plain.err;
    // Ramadan announced a day after the tabular date: Shaban completes 30 days;
    // Shawwal's tabular date is then 29 days on, so it stays.
    const BatchAnswer a = RunCli({"calendar", "--year-ah", "1446", "--basis", "tabular", "--override", "1446-09=2025-03-02"});
    ASSERT_EQ(a.status, 0) << a.err;
    EXPECT_EQ(Month(a.json, 9)["first_day"], "2025-03-02");
    EXPECT_EQ(Month(a.json, 9)["provenance"], "override");
    EXPECT_EQ(Month(a.json, 8)["days"], 30);
    EXPECT_EQ(Month(a.json, 9)["days"], 29);
    EXPECT_EQ(Month(a.json, 10)["first_day"], plain.json["months"][9]["first_day"]);
    // Shawwal announced a day late makes the tabular Zul-Qida 28 days after
    // it: Shawwal lasts 29 days, and Zul-Hijja follows the tabular date again.
    std::ofstream("announced.txt") << "# committee\n\n  1446-09=2025-03-02\n1446-10=2025-04-01\n";
    const BatchAnswer b = RunCli({"calendar", "--year-ah", "1446", "--basis", "tabular", "--overrides", "announced.txt"});
    ASSERT_EQ(b.status, 0) << b.err;
    EXPECT_EQ(Month(b.json, 10)["provenance_text"], "override (announced.txt line 4)");
    EXPECT_EQ(Month(b.json, 10)["days"], 29);
    EXPECT_EQ(Month(b.json, 11)["first_day"], "2025-04-30");
    EXPECT_EQ(Month(b.json, 11)["provenance"], "twenty_nine_days");
    EXPECT_EQ(Month(b.json, 11)["provenance_text"], "Shawwal 1446 kept 29 days (tabular gives 28)");
    EXPECT_EQ(Month(b.json, 12)["first_day"], plain.json["months"][11]["first_day"]);
    EXPECT_EQ(Month(b.json, 12)["provenance"], "tabular");
}

TEST(CalendarCommand, AdjustShiftsTheBasis) {
    ScratchDirectory dir;
    const BatchAnswer a = RunCli({"calendar", "--year-ah", "1446", "--basis", "umm-al-qura", "--adjust", "+1"});
    ASSERT_EQ(a.status, 0) << a.err;
    EXPECT_EQ(Month(a.json, 9)["first_day"], "2025-03-02");
    EXPECT_EQ(Month(a.json, 9)["provenance_text"], "umm-al-qura +1 day");
    EXPECT_EQ(a.json["adjust_days"], 1);
}

TEST(CalendarCommand, ARuleOfTwentyEightOrThirtyOneDaysIsNamed) {
    ScratchDirectory dir;
    // Far north in summer the predicted crescent comes late and early in turn.
    const BatchAnswer a = RunCli({"calendar", "--from", "2020-01-01", "--to", "2030-12-31", "--lat", "60", "--lon", "-150"});
    ASSERT_EQ(a.status, 0) << a.err;
    int noted = 0, fixed = 0;
    for (const Json& m : a.json["months"]) {
        const int days = m["predicted_days"];
        EXPECT_EQ(m["note"].is_null(), days == 29 || days == 30) << m["label"];
        if (!m["note"].is_null()) ++noted;
        if (m["provenance"] == "thirty_days" || m["provenance"] == "twenty_nine_days") ++fixed;
        EXPECT_TRUE(m["days"] == 29 || m["days"] == 30) << m["label"];
    }
    EXPECT_GT(noted, 0);
    EXPECT_GT(fixed, 0);
}

TEST(CalendarCommand, DatesChooseTheMonthsThatTouchThem) {
    ScratchDirectory dir;
    const BatchAnswer a = RunCli({"calendar", "--from", "2025-03-10", "--to", "2025-04-10", "--basis", "umm-al-qura"});
    ASSERT_EQ(a.status, 0) << a.err;
    ASSERT_EQ(a.json["months"].size(), 2u);
    EXPECT_TRUE(a.json["year_ah"].is_null());
    EXPECT_EQ(a.json["from"], "2025-03-10");
    EXPECT_EQ(a.json["months"][0]["label"], "1 Ramadhan 1446 AH");
    EXPECT_EQ(a.json["months"][1]["label"], "1 Shawwal 1446 AH");
    ASSERT_EQ(a.json["observances"].size(), 2u);  // Laylat al-Qadr, Eid al-Fitr
    EXPECT_EQ(a.json["observances"][1]["name"], "Eid al-Fitr");
}

TEST(CalendarCommand, CsvHoldsMonthsThenObservancesInOneTable) {
    ScratchDirectory dir;
    const BatchAnswer a = RunCli({"calendar", "--year-ah", "1446", "--basis", "tabular", "--format", "csv"});
    ASSERT_EQ(a.status, 0) << a.err;
    std::istringstream lines(a.out);
    std::string line;
    std::getline(lines, line);
    EXPECT_EQ(line.rfind("kind,year_ah,month,day,name,date,weekday,predicted,umm_al_qura,turkey_2016,tabular,days", 0), 0u)
        << line;
    int months = 0, observances = 0;
    while (std::getline(lines, line)) {
        months += line.rfind("month_start,", 0) == 0;
        observances += line.rfind("observance,", 0) == 0;
        EXPECT_EQ(line.find('{'), std::string::npos) << line;
    }
    EXPECT_EQ(months, 12);
    EXPECT_EQ(observances, 9);
}

TEST(CalendarCommand, ICalendarFileReadsBackWithLibical) {
    ScratchDirectory dir;
    const BatchAnswer a = RunCli({"calendar", "--year-ah", "1446", "--place", "Makkah", "--ics", "hijri.ics",
                                  "--override", "1446-09=2025-03-01"});
    ASSERT_EQ(a.status, 0) << a.err;
    const std::string text = ReadText("hijri.ics");
    // Every line ends in CRLF and none is longer than 75 octets.
    std::size_t at = 0, lines = 0;
    while (at < text.size()) {
        const std::size_t end = text.find("\r\n", at);
        ASSERT_NE(end, std::string::npos);
        EXPECT_LE(end - at, 75u);
        EXPECT_EQ(text.substr(at, end - at).find('\n'), std::string::npos);
        at = end + 2;
        ++lines;
    }
    EXPECT_GT(lines, 100u);

    icalcomponent* cal = icalparser_parse_string(text.c_str());
    ASSERT_NE(cal, nullptr);
    EXPECT_EQ(icalcomponent_isa(cal), ICAL_VCALENDAR_COMPONENT);
    EXPECT_EQ(icalcomponent_count_errors(cal), 0);
    std::set<std::string> uids;
    int events = 0;
    bool ramadan = false;
    for (icalcomponent* e = icalcomponent_get_first_component(cal, ICAL_VEVENT_COMPONENT); e;
         e = icalcomponent_get_next_component(cal, ICAL_VEVENT_COMPONENT)) {
        ++events;
        uids.insert(icalcomponent_get_uid(e));
        const icaltimetype start = icalcomponent_get_dtstart(e);
        EXPECT_TRUE(start.is_date);
        EXPECT_FALSE(icaltime_is_null_time(icalcomponent_get_dtstamp(e)));
        const std::string summary = icalcomponent_get_summary(e);
        const std::string description = icalcomponent_get_description(e);
        EXPECT_NE(description.find("Basis: Predicted at MAKKAH by Yallop/-5 [A or B]"), std::string::npos) << description;
        if (summary == "1 Ramadhan 1446 AH") {
            ramadan = true;
            EXPECT_EQ(start.year, 2025);
            EXPECT_EQ(start.month, 3);
            EXPECT_EQ(start.day, 1);
            EXPECT_NE(description.find("override (--override 1446-09=2025-03-01)"), std::string::npos) << description;
        }
    }
    icalcomponent_free(cal);
    EXPECT_EQ(events, 12 + 9);
    EXPECT_EQ(uids.size(), 21u);
    EXPECT_TRUE(ramadan);

    // A second run gives the same UIDs.
    ASSERT_EQ(RunCli({"calendar", "--year-ah", "1446", "--place", "Makkah", "--ics", "again.ics"}).status, 0);
    std::set<std::string> again;
    icalcomponent* cal2 = icalparser_parse_string(ReadText("again.ics").c_str());
    ASSERT_NE(cal2, nullptr);
    for (icalcomponent* e = icalcomponent_get_first_component(cal2, ICAL_VEVENT_COMPONENT); e;
         e = icalcomponent_get_next_component(cal2, ICAL_VEVENT_COMPONENT))
        again.insert(icalcomponent_get_uid(e));
    icalcomponent_free(cal2);
    EXPECT_EQ(again, uids);
}

TEST(CalendarCommand, BadInputIsOneLineAndNothingWritten) {
    ScratchDirectory dir;
    std::ofstream("bad.txt") << "1446-09=2025-03-01\n1446-13=2025-03-01\n";
    struct Case {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{"--override", "1446-09=2025-03-09"}, "more than 4 days"},
        {{"--override", "1446-09=2025-03-05", "--basis", "tabular"}, "Shaban 1446 would have 33 days"},
        {{"--override", "1446-9=2025-03-01"}, "expected YYYY-MM=YYYY-MM-DD"},
        {{"--override", "1446-09=2025-02-30"}, "no such civil date"},
        {{"--override", "1446-09=2025-03-01", "--override", "1446-09=2025-03-02"}, "two first days"},
        {{"--overrides", "bad.txt"}, "bad.txt line 2: no such Hijri month"},
        {{"--overrides", "missing.txt"}, "cannot be read"},
        {{"--overrides", "/dev/zero"}, "cannot be read: is not a regular file"},
        {{"--basis", "lunar"}, "expected predicted, umm-al-qura"},
        {{"--adjust", "7"}, "-3 to 3"},
        {{"--from", "2025-01-01"}, "needs --to"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args{"calendar", "--year-ah", "1446", "--ics", "x.ics"};
        if (c.args[0] == "--from") args = {"calendar", "--ics", "x.ics"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const BatchAnswer a = RunCli(args);
        EXPECT_EQ(a.status, 2) << c.args[0] << " " << c.args[1];
        EXPECT_NE(a.err.find(c.message), std::string::npos) << c.message << " | " << a.err;
        EXPECT_EQ(a.err.find('\n'), a.err.size() - 1) << a.err;
        EXPECT_TRUE(a.out.empty());
        EXPECT_FALSE(std::ifstream("x.ics").good());
    }
}

TEST(CalendarCommand, AYearOutsideTheTableNamesItsRangeOnce) {
    ScratchDirectory dir;
    const BatchAnswer a = RunCli({"calendar", "--year-ah", "1523"});
    EXPECT_EQ(a.status, 2);
    EXPECT_EQ(a.err, "hilalix calendar: --year-ah 1523: the Hijri year must be from 1 to 1522\n");
}

}  // namespace
}  // namespace hilalix::test
