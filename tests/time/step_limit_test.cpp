// The stepping keys at the last day the theories serve: the message a user
// reads, on a text screen and in a graphics screen's key-bar strip.
#include "time/ui/step_limit.hpp"

#include <gtest/gtest.h>

#include "platform/colors.hpp"
#include "platform/graphics.hpp"
#include "support/test_program.hpp"
#include "time/local_time.hpp"

namespace hilalix {
namespace {

void AtTheLastDay(test::HeadlessProgram& h) {
    h.p.time.CurrentDateTime = {2100, 12, 31, 18, 0, 0};
    ConvertEnteredTime(h.p);
}

TEST(StepLimit, TextScreenShowsTheWarningBox) {
    test::HeadlessProgram h;
    AtTheLastDay(h);
    EXPECT_FALSE(StepOrShowLimit(h.p, '+', StepScreen::Text));
    EXPECT_EQ(h.Row(2).substr(0, 31), "\xB0                     WARNING !");
    EXPECT_NE(h.Row(3).find("Dates from 500 to 2100 only: no step beyond"), std::string::npos) << h.Row(3);
    EXPECT_EQ(h.p.time.CurrentDateTime, (DateTime{2100, 12, 31, 18, 0, 0}));
}

TEST(StepLimit, GraphicsScreenShowsItInTheKeyBarStrip) {
    test::HeadlessProgram h;
    AtTheLastDay(h);
    h.graphics.InitGraph(GraphDriver::Detect, 0);
    EXPECT_FALSE(StepOrShowLimit(h.p, 'S', StepScreen::Graphics));
    int red = 0;
    for (int y = h.graphics.GetMaxY() - 10; y <= h.graphics.GetMaxY(); ++y)
        for (int x = 0; x <= h.graphics.GetMaxX(); ++x) red += h.graphics.GetPixel(x, y) == LightRed;
    EXPECT_GT(red, 100);
}

TEST(StepLimit, AStepInsideTheRangeShowsNothing) {
    test::HeadlessProgram h;
    AtTheLastDay(h);
    EXPECT_TRUE(StepOrShowLimit(h.p, 'O', StepScreen::Text));
    EXPECT_FALSE(h.ScreenContains("WARNING"));
}

}  // namespace
}  // namespace hilalix
