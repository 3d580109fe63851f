#include "sky/local_sky_keys.hpp"

#include <gtest/gtest.h>

#include "common/settings.hpp"

namespace hilalix {
namespace {

TEST(ApplyLocalSkyKey, ZoomStepsAndTheirLimits) {
    struct Case {
        const char* name;
        long double zoomX, zoomY;
        char key, extended;
        long double newX, newY;
        bool redraw;
    };
    const Case cases[] = {
        {"Z below the limit", 2.95L, 2.95L, 'Z', 0, 3.05L, 3.05L, true},  // the limit is tested before the step
        {"Z at 3.05", 3.05L, 3.05L, 'Z', 0, 3.05L, 3.05L, false},
        {"Z with one zoom at the limit", 1.0L, 3.0L, 'Z', 0, 1.0L, 3.0L, false},
        {"z", 1.0L, 1.0L, 'z', 0, 0.9L, 0.9L, true},
        {"z above the floor", 0.15L, 0.15L, 'z', 0, 0.05L, 0.05L, true},
        {"z at 0.1", 0.1L, 1.0L, 'z', 0, 0.1L, 1.0L, false},
        {"X", 1.0L, 1.0L, 'X', 0, 1.1L, 1.0L, true},
        {"X at the limit", 3.0L, 1.0L, 'X', 0, 3.0L, 1.0L, true},  // redrawn all the same
        {"x", 1.0L, 1.0L, 'x', 0, 0.9L, 1.0L, true},
        {"x at the floor", 0.1L, 1.0L, 'x', 0, 0.1L, 1.0L, true},
        {"Y", 1.0L, 1.0L, 'Y', 0, 1.0L, 1.1L, true},
        {"y", 1.0L, 1.0L, 'y', 0, 1.0L, 0.9L, true},
        {"D", 1.4L, 2.0L, 'D', 0, 1.0L, 1.0L, true},
        {"D unzoomed", 1.0L, 1.0L, 'D', 0, 1.0L, 1.0L, false},
        {"F1", 1.0L, 1.0L, 0, 59, 1.1L, 1.1L, true},
        {"F5", 2.0L, 1.0L, 0, 63, 1.5L, 1.5L, true},
        {"F8", 1.0L, 1.0L, 0, 66, 1.8L, 1.8L, true},
        {"F9", 1.0L, 1.0L, 0, 67, 1.9L, 2.5L, true},
        {"F10", 1.0L, 1.0L, 0, 68, 2.0L, 3.0L, true},
        {"another extended key", 1.3L, 1.3L, 0, 'S', 1.3L, 1.3L, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Settings s;
        s.skyZoomX = c.zoomX;
        s.skyZoomY = c.zoomY;
        EXPECT_EQ(ApplyLocalSkyKey(s, 1, c.key, c.extended), c.redraw);
        EXPECT_NEAR(static_cast<double>(s.skyZoomX), static_cast<double>(c.newX), 1e-9);
        EXPECT_NEAR(static_cast<double>(s.skyZoomY), static_cast<double>(c.newY), 1e-9);
    }
}

TEST(ApplyLocalSkyKey, QuartersLayersAndMagnitudes) {
    struct Case {
        const char* name;
        char facing;
        std::int8_t mode;
        char key;
        char newFacing;
        std::int16_t magnitude, newMagnitude;
        bool redraw;
    };
    const Case cases[] = {
        {"turn east", 'N', 1, 'E', 'E', 5, 5, true},
        {"turn west, lower case", 'N', 1, 'w', 'W', 5, 5, true},
        {"already south", 'S', 1, 'S', 'S', 5, 5, false},
        {"the disc turns silently", 'N', -1, 'E', 'E', 5, 5, false},
        {"s is south", 'E', 1, 's', 'S', 5, 5, true},
        {"C", 'N', 1, 'C', 'N', 5, 5, true},
        {"A", 'N', 1, 'A', 'N', 5, 5, true},
        {"L", 'N', 1, 'L', 'N', 5, 5, true},
        {"V", 'N', -1, 'V', 'N', 5, 5, true},
        {"P only restores the key bar", 'N', 1, 'P', 'N', 5, 5, false},
        {"M", 'N', 1, 'M', 'N', 5, 6, true},
        {"M at 7", 'N', 1, 'M', 'N', 7, 7, true},
        {"m", 'N', 1, 'm', 'N', 5, 4, true},
        {"m at 1", 'N', 1, 'm', 'N', 1, 1, true},
        {"no key", 'N', 1, 0, 'N', 5, 5, false},
        {"Q", 'N', 1, 'Q', 'N', 5, 5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Settings s;
        s.skyViewDirection = c.facing;
        s.maxStarMagnitude = c.magnitude;
        EXPECT_EQ(ApplyLocalSkyKey(s, c.mode, c.key, 0), c.redraw);
        EXPECT_EQ(s.skyViewDirection, c.newFacing);
        EXPECT_EQ(s.maxStarMagnitude, c.newMagnitude);
    }
}

// Steps of 0.1 gather rounding; the limits hold all the same.
TEST(ApplyLocalSkyKey, ManyStepsStopAtTheLimits) {
    Settings s;
    for (int i = 0; i < 40; ++i) ApplyLocalSkyKey(s, 1, 'z', 0);
    EXPECT_NEAR(static_cast<double>(s.skyZoomX), 0.1, 1e-9);
    EXPECT_NEAR(static_cast<double>(s.skyZoomY), 0.1, 1e-9);
    for (int i = 0; i < 40; ++i) ApplyLocalSkyKey(s, 1, 'X', 0);
    for (int i = 0; i < 40; ++i) ApplyLocalSkyKey(s, 1, 'Y', 0);
    EXPECT_NEAR(static_cast<double>(s.skyZoomX), 3.0, 1e-9);
    EXPECT_NEAR(static_cast<double>(s.skyZoomY), 3.0, 1e-9);
    EXPECT_FALSE(ApplyLocalSkyKey(s, 1, 'Z', 0));
}

}  // namespace
}  // namespace hilalix
