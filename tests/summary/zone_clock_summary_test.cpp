// The summary of places with a time-zone name: clock times from the
// time-zone database, and the header naming the zone.
#include <gtest/gtest.h>

#include <string>

#include "magnetic/magnetic_model.hpp"
#include "summary/ui/summary_draw.hpp"
#include "summary_support.hpp"
#include "support/time_zone_database.hpp"
#include "time/local_time.hpp"

namespace hilalix::test {
namespace {

struct NamedPlace {
    TestPlace place;
    const char* zoneName;
};
constexpr NamedPlace kAdelaide{{"ADELAIDE", -34.9287L, 138.5986L, 9.5L, 59, true}, "Australia/Adelaide"};
constexpr NamedPlace kSydney{{"SYDNEY", -33.8678L, 151.2073L, 10.0L, 58, true}, "Australia/Sydney"};
constexpr NamedPlace kLondonNamed{{"LONDON", 51.5085L, -0.1257L, 0.0L, 25, true}, "Europe/London"};

SummaryPage OpenNamed(HeadlessProgram& h, const NamedPlace& named, DateTime at, bool withName = true) {
    SetPlace(h.p, named.place);
    h.p.CurrentPlace.zoneName = withName ? named.zoneName : "";
    h.p.time.CurrentDateTime = at;
    ConvertEnteredTime(h.p);
    InitMagneticModel(h.p);
    const SummaryPage page = RecomputeSummary(h.p);
    DrawSummary(h.p, page);
    return page;
}

// Sunrise as the clocks show it, and whether summer time is marked.
TEST(ZoneClockSummary, SunriseOnThePlacesClocks) {
    HX_SKIP_WITHOUT_TZDATA();
    struct Case { NamedPlace named; DateTime at; long double from, to; bool summer; };
    const Case cases[] = {
        {kAdelaide, {2024, 6, 21, 12, 0, 0}, 7.0L + 20 / 60.0L, 7.0L + 25 / 60.0L, false},  // 07:22
        {kSydney, {2024, 1, 15, 12, 0, 0}, 5.0L + 55 / 60.0L, 6.0L, true},                  // 05:58
        {kLondonNamed, {2024, 3, 28, 12, 0, 0}, 5.5L, 6.0L, false},                            // still GMT
    };
    for (const Case& c : cases) {
        HeadlessProgram h;
        const SummaryFrame f = OpenNamed(h, c.named, c.at).frame;
        EXPECT_GE(f.sunriseShown, c.from) << c.named.zoneName;
        EXPECT_LT(f.sunriseShown, c.to) << c.named.zoneName;
        EXPECT_EQ(f.summerTime, c.summer) << c.named.zoneName;
        EXPECT_EQ(h.screen.At(35 + 1, 5).ch, c.summer ? '*' : ' ') << c.named.zoneName;  // after the sunrise
    }
    // Without the name the settings' rule gives these places an hour too many.
    HeadlessProgram old;
    const SummaryFrame f = OpenNamed(old, kAdelaide, {2024, 6, 21, 12, 0, 0}, false).frame;
    EXPECT_GE(f.sunriseShown, 8.0L + 20 / 60.0L);
    EXPECT_TRUE(f.summerTime);
}

// On the day the clocks change, each event on the clocks of its own instant.
TEST(ZoneClockSummary, EventsAfterTheChangeOfTheClocks) {
    HX_SKIP_WITHOUT_TZDATA();
    struct Case { DateTime at; bool enteredSummer, eventsSummer; long double sunrise; };
    const Case cases[] = {
        {{2024, 3, 31, 0, 30, 0}, false, true, 6.6L},    // entered in GMT, sunrise in BST
        {{2024, 10, 27, 0, 30, 0}, true, false, 6.75L},  // entered in BST, sunrise in GMT
    };
    for (const Case& c : cases) {
        HeadlessProgram h;
        const SummaryPage page = OpenNamed(h, kLondonNamed, c.at);
        const SummaryFrame& f = page.frame;
        EXPECT_EQ(f.summerTime, c.enteredSummer) << c.at.month;
        EXPECT_EQ(f.sunriseSummer, c.eventsSummer) << c.at.month;
        EXPECT_EQ(f.sunsetSummer, c.eventsSummer) << c.at.month;
        EXPECT_NEAR(f.sunriseShown, c.sunrise, 0.1L) << c.at.month;
        EXPECT_EQ(h.screen.At(36, 5).ch, c.eventsSummer ? '*' : ' ') << c.at.month;  // after the sunrise
        EXPECT_EQ(h.screen.At(74, 4).ch, c.enteredSummer ? '*' : ' ') << c.at.month;  // after the entered time
        if (!page.minus5.unreachable) {
            EXPECT_EQ(page.minus5.starred, c.eventsSummer) << c.at.month;  // an evening after the change
        }
    }
}

TEST(ZoneClockSummary, TheHeaderNamesTheZoneInForce) {
    HX_SKIP_WITHOUT_TZDATA();
    HeadlessProgram h;
    OpenNamed(h, kAdelaide, {2024, 6, 21, 12, 0, 0});
    const std::string bar = h.screen.RowText(2);
    EXPECT_NE(bar.find(" TZ:Australia/Adelaide Ht:59m"), std::string::npos) << bar;
    EXPECT_EQ(ScreenText(h, 2, 62, 17), "Topo   Refrac ON ");  // the settings keep their place

    HeadlessProgram london;
    OpenNamed(london, kLondonNamed, {2024, 3, 28, 12, 0, 0});
    EXPECT_NE(london.screen.RowText(2).find(" TZ:Europe/London Ht:25m JD:2460397.5"), std::string::npos)
        << london.screen.RowText(2);

    // Before the database's records, and without a name: the zone number as always.
    HeadlessProgram early, unnamed;
    OpenNamed(early, kAdelaide, {1890, 6, 21, 12, 0, 0});
    OpenNamed(unnamed, kAdelaide, {2024, 6, 21, 12, 0, 0}, false);
    for (const HeadlessProgram* p : {&early, &unnamed})
        EXPECT_NE(p->screen.RowText(2).find(" TZ:+9.5 Ht:59m JD:"), std::string::npos) << p->screen.RowText(2);
}

TEST(ZoneClockSummary, ALongZoneNameIsShortenedFromTheLeft) {
    HX_SKIP_WITHOUT_TZDATA();
    HeadlessProgram h;
    const NamedPlace buenosAires{{"PIETERMARITZBRG", -34.6131L, -58.3772L, -3.0L, 9999, false},
                                 "America/Argentina/Buenos_Aires"};
    OpenNamed(h, buenosAires, {2024, 6, 21, 12, 0, 0});
    const std::string bar = h.screen.RowText(2);
    EXPECT_NE(bar.find(" TZ:Buenos_Aires Ht:9999m"), std::string::npos) << bar;
    EXPECT_EQ(ScreenText(h, 2, 62, 17), "Topo   Refrac ON ");
}

// The Hijri search keeps the place's zone number, whatever the database says.
TEST(ZoneClockSummary, HijriPageAsWithoutTheName) {
    HX_SKIP_WITHOUT_TZDATA();
    const NamedPlace apia{{"APIA", -13.8333L, -171.7667L, 13.0L, 9, false}, "Pacific/Apia"};
    for (const DateTime at : {DateTime{1975, 7, 15, 12, 0, 0}, DateTime{2024, 3, 12, 19, 0, 0}}) {
        HeadlessProgram named, unnamed;
        named.p.summary.page = unnamed.p.summary.page = 4;
        const SummaryPage a = OpenNamed(named, apia, at), b = OpenNamed(unnamed, apia, at, false);
        EXPECT_EQ(a.hijri.dayOfMonth, b.hijri.dayOfMonth) << at.year;
        EXPECT_EQ(a.hijri.monthName, b.hijri.monthName) << at.year;
        EXPECT_EQ(a.hijri.firstEvening, b.hijri.firstEvening) << at.year;
    }
}

}  // namespace
}  // namespace hilalix::test
