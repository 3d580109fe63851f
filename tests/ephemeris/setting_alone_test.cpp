// The settings alone against the full rising and setting searches: over
// places from pole to pole, every time zone and the seasons (polar day and
// night, events near midnight, summer time), the sunset and the moonset
// they give are those of SunRiseSet and MoonRiseSet to the last bit, a
// sunset search goes on from an earlier one exactly, and where they cannot
// tell they say so.
#include "ephemeris/rise_set.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "ephemeris_fixture.hpp"

namespace hilalix {
namespace {

struct Evening {
    test::Site site;
    std::int16_t year, month, day;
    std::uint8_t summer, timeMode, topocentric;
};

std::vector<Evening> Evenings() {
    std::vector<Evening> v;
    const std::int16_t months[] = {1, 3, 6, 9, 12};
    for (int lat = -85; lat <= 85; lat += 17) {
        for (int lon = -180; lon <= 180; lon += 45) {
            for (std::int16_t month : months) {
                const long double zone = 15 * static_cast<int>(lon / 15);
                const std::uint8_t summer = (lat + lon / 45) % 3 == 0 ? 1 : 0;
                v.push_back({{static_cast<long double>(lat), static_cast<long double>(lon), zone / 15.0L,
                              static_cast<std::int16_t>(lat > 0 ? 120 : 0)},
                             static_cast<std::int16_t>(1950 + lat + 85), month, static_cast<std::int16_t>(1 + (lon + 180) / 15),
                             summer, static_cast<std::uint8_t>(month % 2), static_cast<std::uint8_t>(lon > 0 ? 1 : 0)});
            }
        }
    }
    return v;
}

Program At(const Evening& e) {
    Program p = test::ProgramAt(e.site, e.year, e.month, e.day);
    p.time.SummerTimeInForce = e.summer;
    p.settings.timeMode = e.timeMode;
    p.settings.topocentric = e.topocentric;
    return p;
}

TEST(SettingAlone, SunsetAsTheFullSearch) {
    int undecided = 0, checked = 0;
    for (const Evening& e : Evenings()) {
        for (char kind : {'A', 'T'}) {
            SCOPED_TRACE(testing::Message() << e.site.latitude << "," << e.site.longitude << " " << e.year << "-"
                                            << e.month << "-" << e.day << " kind " << kind);
            Program alone = At(e), full = At(e);
            alone.settings.sunsetKind = full.settings.sunsetKind = kind;
            SunsetSearch search;
            for (int n : {1, 2}) {
                SunRiseSet(full, n);
                if (!SunsetAlone(alone, n, search)) {
                    ++undecided;
                    break;
                }
                ++checked;
                ASSERT_EQ(alone.eph.SunRiseSetStatus, full.eph.SunRiseSetStatus);
                if (full.eph.SunRiseSetStatus != RiseSet::kRisesAndSets) break;
                EXPECT_EQ(alone.eph.SunsetLocal.Value(), full.eph.SunsetLocal.Value());
                EXPECT_EQ(alone.eph.SunsetUT.Value(), full.eph.SunsetUT.Value());
                EXPECT_EQ(alone.eph.SunsetInTimeMode.Value(), full.eph.SunsetInTimeMode.Value());
                // The Moon's events a caller may hold stay as they were.
                EXPECT_EQ(alone.eph.EventSet, 0.0L);
            }
        }
    }
    EXPECT_GT(checked, 40 * undecided);
}

TEST(SettingAlone, MoonsetAsTheFullSearch) {
    int undecided = 0, checked = 0;
    for (const Evening& e : Evenings()) {
        SCOPED_TRACE(testing::Message() << e.site.latitude << "," << e.site.longitude << " " << e.year << "-"
                                        << e.month << "-" << e.day);
        Program alone = At(e), full = At(e);
        MoonRiseSet(full, 0);
        if (!MoonsetAlone(alone)) {
            ++undecided;
            continue;
        }
        ++checked;
        ASSERT_EQ(alone.eph.MoonRiseSetStatus, full.eph.MoonRiseSetStatus);
        if (full.eph.MoonRiseSetStatus != RiseSet::kRisesAndSets) continue;
        EXPECT_EQ(alone.eph.EventSet, full.eph.EventSet);
        EXPECT_EQ(alone.eph.MoonsetNextDay, full.eph.MoonsetNextDay);
        EXPECT_EQ(alone.eph.SetAzimuth, full.eph.SetAzimuth);
        EXPECT_EQ(alone.eph.EventRise, 0.0L);  // the rising is not looked for
    }
    EXPECT_GT(checked, 40 * undecided);
}

}  // namespace
}  // namespace hilalix
