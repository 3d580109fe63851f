#include "sky/ui/magnitude_prompt.hpp"

#include <gtest/gtest.h>

#include "sky/sky_screen_support.hpp"

namespace hilalix {
namespace {

TEST(AskMaximumMagnitude, TextsAndAnswers) {
    struct Case {
        const char* first;   // typed while the proposal shows
        const char* second;  // typed after a warning, if any
        std::int16_t before, after;
        bool escaped;
    };
    const Case cases[] = {
        {"\r", "", 5, 5, false},    {"3\r", "", 5, 3, false},  {"7\r", "", 1, 7, false},
        {"9\r", "2\r", 5, 2, false}, {"0\r", "\r", 4, 4, false}, {"\x1B", "", 6, 6, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        test::HeadlessProgram h;
        test::SkyScript keys;
        h.p.dev.keys = &keys;
        h.p.settings.maxStarMagnitude = c.before;
        keys.Look([&] {
            EXPECT_EQ(h.Row(8), "The star data is from the Yale Bright Star Database");
            EXPECT_EQ(h.Row(9), "and contains stars down to 7th magnitude.");
            EXPECT_EQ(h.Row(11), "ENTER MAXIMUM MAGNITUDE OF STAR TO BE PLOTTED (1-7)?");
            const std::string current = "Current Maximum Magnitude = " + std::to_string(c.before) + " ";
            const std::string accept = "Press ENTER to accept or type new maximum magnitude";
            EXPECT_EQ(h.Row(2).substr(1, current.size()), current);  // inside the frame of the box
            EXPECT_EQ(h.Row(3).substr(1, accept.size()), accept);
        });
        keys.Type(c.first);
        if (*c.second) keys.Look([&] { EXPECT_TRUE(h.ScreenContains("WARNING !")); }).Type(c.second);
        AskMaximumMagnitude(h.p);
        EXPECT_EQ(h.p.settings.maxStarMagnitude, c.after);
        EXPECT_EQ(h.p.shell.AbortFlag, c.escaped ? 1 : 0);
        EXPECT_EQ(keys.Remaining(), 0u);
    }
}

}  // namespace
}  // namespace hilalix
