// `hijri` and `visibility` apply the calendar rules as their users do: Umm
// al-Qura at Makkah wherever the place, the Istanbul 2016 rule for the whole
// Earth unless --turkey-at-place asks for the place's own test.
#include <gtest/gtest.h>

#include "cli_support.hpp"

namespace hilalix::test {
namespace {

TEST(CalendarRulesInCommands, HijriFromTromsoByUmmAlQuraIsMakkahsMonth) {
    ScratchDirectory dir;
    const BatchAnswer a = RunCli({"hijri", "--lat", "69.65", "--lon", "18.96", "--zone", "1", "--criterion", "18",
                                  "--from", "2024-12-10", "--months", "1"});
    ASSERT_EQ(a.status, 0) << a.err;
    EXPECT_EQ(a.json["records"][0]["label"], "1 Jumad Al-Thani 1446 AH");
    EXPECT_EQ(a.json["records"][0]["first_day"], "2024-12-02");
}

TEST(CalendarRulesInCommands, HijriByTurkey2016IsTheWholeEarthsUnlessAskedForThePlace) {
    ScratchDirectory dir;
    const std::vector<std::string> args{"hijri", "--place", "Istanbul", "--criterion", "17", "--from", "2024-03-20",
                                        "--months", "1"};
    const BatchAnswer whole = RunCli(args);
    ASSERT_EQ(whole.status, 0) << whole.err;
    EXPECT_EQ(whole.json["records"][0]["label"], "1 Ramadhan 1445 AH");
    EXPECT_EQ(whole.json["records"][0]["first_day"], "2024-03-11");
    EXPECT_EQ(whole.json["turkey_2016"], "whole Earth");
    std::vector<std::string> atPlace = args;
    atPlace.push_back("--turkey-at-place");
    const BatchAnswer place = RunCli(atPlace);
    ASSERT_EQ(place.status, 0) << place.err;
    EXPECT_EQ(place.json["records"][0]["first_day"], "2024-03-12");
    EXPECT_EQ(place.json["turkey_2016"], "at the place");
}

TEST(CalendarRulesInCommands, VisibilityGivesTheRulesVerdictBesideThePlaces) {
    ScratchDirectory dir;
    const BatchAnswer a = RunCli({"visibility", "--place", "Istanbul", "--date", "2024-03-10", "--criterion", "17"});
    ASSERT_EQ(a.status, 0) << a.err;
    const auto& row = a.json["records"][0];
    EXPECT_EQ(row["judged_at"], "whole Earth");
    EXPECT_EQ(row["verdict"], 1);
    EXPECT_EQ(row["text"], "Month begins");
    EXPECT_EQ(row["at_place"]["verdict"], 0);
    EXPECT_FALSE(row["whole_earth"]["clause"].is_null());

    const BatchAnswer b = RunCli({"visibility", "--lat", "69.65", "--lon", "18.96", "--date", "2024-12-01", "--criterion", "18"});
    ASSERT_EQ(b.status, 0) << b.err;
    EXPECT_EQ(b.json["records"][0]["note"], nullptr);  // not "no sunset": Makkah has one
    EXPECT_EQ(b.json["records"][0]["judged_at"], "Makkah");
    EXPECT_EQ(b.json["records"][0]["verdict"], 1);
    EXPECT_EQ(b.json["records"][0]["text"], "Month begins");
}

}  // namespace
}  // namespace hilalix::test
