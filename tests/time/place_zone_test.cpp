// Local clock times of a place with a time-zone name: the conversions of the
// entered time with the database deciding the zone and summer time.
#include "time/place_zone.hpp"

#include <gtest/gtest.h>

#include "state/program.hpp"
#include "support/time_zone_database.hpp"
#include "time/calendar.hpp"
#include "time/local_time.hpp"

namespace hilalix {
namespace {

struct NamedPlace { const char* zoneName; long double zoneHours; };
constexpr NamedPlace kAdelaide{"Australia/Adelaide", 9.5L};
constexpr NamedPlace kLondon{"Europe/London", 0.0L};
constexpr NamedPlace kApia{"Pacific/Apia", 13.0L};

// The settings' rule is the default one (fourth Sunday of March to fourth
// Sunday of October); the place keeps summer time under it.
Program ProgramAt(const NamedPlace& place, DateTime entered, std::uint8_t timeMode = 0) {
    Program p;
    p.settings.timeMode = timeMode;
    p.CurrentPlace.name = "PLACE";
    p.CurrentPlace.latitude = -30.0L;
    p.CurrentPlace.longitude = 140.0L;
    p.CurrentPlace.zone = place.zoneHours * 15.0L;
    p.CurrentPlace.summerTime = 1;
    p.CurrentPlace.zoneName = place.zoneName;
    p.time.CurrentDateTime = entered;
    ConvertEnteredTime(p);
    RememberEnteredTime(p);
    return p;
}

// Universal Time of the converted instant, hours from 0h of `day` of its month.
long double UniversalOn(const Program& p, int year, int month, int day) {
    return (p.time.MidnightDayNumber + p.time.UniversalHours / 24.0L -
            DayNumberFromDate(static_cast<std::int16_t>(year), static_cast<std::int16_t>(month), day)) * 24.0L;
}

TEST(PlaceZone, TheDatabaseDecidesZoneAndSummerTime) {
    HX_SKIP_WITHOUT_TZDATA();
    struct Case { NamedPlace place; DateTime entered; int summer; long double zoneHours, universal; };
    const Case cases[] = {
        {kAdelaide, {2024, 6, 21, 12, 0, 0}, 0, 9.5L, 2.5L},    // no summer time in June, whatever the rule says
        {kAdelaide, {2024, 1, 15, 12, 0, 0}, 1, 9.5L, 1.5L},    // summer time in January, which the rule has not
        {kLondon, {2024, 3, 28, 12, 0, 0}, 0, 0.0L, 12.0L},     // the rule's fourth Sunday was the 24th
        {kLondon, {2024, 3, 31, 12, 0, 0}, 1, 0.0L, 11.0L},     // the last Sunday
        {kApia, {1975, 7, 15, 12, 0, 0}, 0, -11.0L, 23.0L},     // east of the date line only since 2011
        {kApia, {2030, 1, 15, 12, 0, 0}, 0, 13.0L, -1.0L},
    };
    for (const Case& c : cases) {
        const Program p = ProgramAt(c.place, c.entered);
        EXPECT_EQ(p.time.SummerTimeInForce, c.summer) << c.place.zoneName << " " << c.entered.year;
        EXPECT_EQ(p.CurrentPlace.zone.Value(), c.zoneHours * 15.0L) << c.place.zoneName << " " << c.entered.year;
        EXPECT_NEAR(UniversalOn(p, c.entered.year, c.entered.month, c.entered.day), c.universal, 1e-9L);
        EXPECT_TRUE(DatabaseZoneApplies(p));
        EXPECT_EQ(PlaceOwnZone(p), c.place.zoneHours * 15.0L);
        EXPECT_EQ(p.time.TodayDateTime, c.entered);  // the clock time comes back as typed
    }
}

TEST(PlaceZone, UnitedStatesChangeOnTheSecondSundayOfMarchAndTheFirstOfNovember) {
    HX_SKIP_WITHOUT_TZDATA();
    const NamedPlace newYork{"America/New_York", -5.0L};
    struct Case { DateTime entered; int summer; };
    const Case cases[] = {
        {{2024, 3, 9, 12, 0, 0}, 0}, {{2024, 3, 10, 12, 0, 0}, 1},
        {{2024, 11, 2, 12, 0, 0}, 1}, {{2024, 11, 3, 12, 0, 0}, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ProgramAt(newYork, c.entered).time.SummerTimeInForce, c.summer) << c.entered.day;
}

TEST(PlaceZone, BeforeTheRecordsTheOwnZoneWithoutSummerTime) {
    HX_SKIP_WITHOUT_TZDATA();
    const Program p = ProgramAt(kAdelaide, {1890, 1, 15, 12, 0, 0});
    EXPECT_EQ(p.time.SummerTimeInForce, 0);
    EXPECT_EQ(p.CurrentPlace.zone.Value(), 9.5L * 15.0L);
    EXPECT_NEAR(UniversalOn(p, 1890, 1, 15), 2.5L, 1e-9L);
    EXPECT_FALSE(DatabaseZoneApplies(p));  // the header shows the zone number
}

TEST(PlaceZone, TheLostHourMovesToTheEndOfTheJump) {
    HX_SKIP_WITHOUT_TZDATA();
    const Program p = ProgramAt(kLondon, {2024, 3, 31, 1, 30, 0});
    EXPECT_EQ(p.time.Clock.note, TypedClockNote::Skipped);
    EXPECT_EQ(p.time.TodayDateTime, (DateTime{2024, 3, 31, 2, 0, 0}));
    EXPECT_EQ(p.time.SummerTimeInForce, 1);
    EXPECT_NEAR(UniversalOn(p, 2024, 3, 31), 1.0L, 1e-9L);
    EXPECT_EQ(TypedClockNoteText(p), "The clocks skip 01:30:00 on that day: 02:00:00 is used.");

    // Samoa went from 29 to 31 December 2011.
    const Program apia = ProgramAt(kApia, {2011, 12, 30, 12, 0, 0});
    EXPECT_EQ(apia.time.TodayDateTime, (DateTime{2011, 12, 31, 0, 0, 0}));
    EXPECT_EQ(TypedClockNoteText(apia), "The clocks skip 2011-12-30 12:00:00: 2011-12-31 00:00:00 is used.");
}

TEST(PlaceZone, TheRepeatedHourIsTakenTheFirstTime) {
    HX_SKIP_WITHOUT_TZDATA();
    const Program p = ProgramAt(kLondon, {2024, 10, 27, 1, 30, 0});
    EXPECT_EQ(p.time.Clock.note, TypedClockNote::Repeated);
    EXPECT_EQ(p.time.SummerTimeInForce, 1);
    EXPECT_NEAR(UniversalOn(p, 2024, 10, 27), 0.5L, 1e-9L);
    EXPECT_EQ(p.time.TodayDateTime, (DateTime{2024, 10, 27, 1, 30, 0}));
    EXPECT_EQ(TypedClockNoteText(p), "The clocks show 01:30:00 twice on that day: the earlier one is used.");
    EXPECT_EQ(TypedClockNoteText(ProgramAt(kLondon, {2024, 10, 27, 3, 30, 0})), "");
}

TEST(PlaceZone, SteppingFollowsTheClocks) {
    HX_SKIP_WITHOUT_TZDATA();
    struct Case { NamedPlace place; DateTime from; char key; DateTime shown; int summer; };
    const Case cases[] = {
        {kLondon, {2024, 3, 31, 0, 30, 0}, 'O', {2024, 3, 31, 2, 30, 0}, 1},    // an hour on: past the lost hour
        {kLondon, {2024, 10, 27, 1, 30, 0}, 'O', {2024, 10, 27, 1, 30, 0}, 0},  // the second 01:30
        {kLondon, {2024, 3, 30, 12, 0, 0}, 'S', {2024, 3, 31, 13, 0, 0}, 1},    // a day on, the same standard time
        {kApia, {2011, 12, 29, 12, 0, 0}, 'S', {2011, 12, 31, 12, 0, 0}, 1},    // the 30th never came
    };
    for (const Case& c : cases) {
        Program p = ProgramAt(c.place, c.from);
        StepCurrentTime(p, c.key);
        // The summary's recomputation: summer time of the new instant, then the time remembered.
        UpdateSummerTime(p, p.time.CurrentDateTime.month);
        DeriveUniversalAndLocalHours(p);
        RememberEnteredTime(p);
        EXPECT_EQ(p.time.TodayDateTime, c.shown) << c.place.zoneName << " " << c.key;
        EXPECT_EQ(p.time.SummerTimeInForce, c.summer) << c.place.zoneName << " " << c.key;
        EXPECT_EQ(p.time.MidnightDayNumber, DayNumberFromDate(p.time.CurrentDateTime.year,
                                                              p.time.CurrentDateTime.month,
                                                              p.time.CurrentDateTime.day));
    }
}

TEST(PlaceZone, UniversalEntryNeverAppliesSummerTime) {
    HX_SKIP_WITHOUT_TZDATA();
    const Program p = ProgramAt(kAdelaide, {2024, 1, 15, 1, 30, 0}, 1);
    EXPECT_EQ(p.time.SummerTimeInForce, 0);
    EXPECT_NEAR(static_cast<double>(p.time.UniversalHours), 1.5, 1e-9);
    EXPECT_NEAR(static_cast<double>(p.time.LocalHours), 11.0, 1e-9);  // 12:00 on the clocks, less the summer hour
}

// Without a name the database knows, the settings' rule decides, as it always did.
TEST(PlaceZone, UnknownNameKeepsTheSettingsRule) {
    for (const char* name : {"", "Nowhere/Special", "../etc/passwd"}) {
        const NamedPlace place{name, 9.5L};
        const Program p = ProgramAt(place, {2024, 6, 21, 12, 0, 0});
        EXPECT_EQ(p.time.SummerTimeInForce, 1) << name;  // fourth Sunday of March to fourth Sunday of October
        EXPECT_EQ(p.CurrentPlace.zone.Value(), 9.5L * 15.0L) << name;
        EXPECT_NEAR(static_cast<double>(p.time.UniversalHours), 1.5, 1e-9) << name;
        EXPECT_FALSE(DatabaseZoneApplies(p)) << name;
    }
}

// A caller that puts another zone in CurrentPlace (the scan, the three Hijri
// zones) is not taken for the place the database decided for.
TEST(PlaceZone, AnotherZoneIsThePlacesOwn) {
    HX_SKIP_WITHOUT_TZDATA();
    Program p = ProgramAt(kApia, {1975, 7, 15, 12, 0, 0});
    EXPECT_EQ(PlaceOwnZone(p), 13.0L * 15.0L);
    p.CurrentPlace.zone = 45.0L;
    EXPECT_FALSE(DatabaseZoneApplies(p));
    EXPECT_EQ(PlaceOwnZone(p), 45.0L);
}

}  // namespace
}  // namespace hilalix
