// The texts of an eclipse line: time of greatest eclipse, kind and magnitude.
#include "eclipses/eclipse_texts.hpp"

#include <gtest/gtest.h>

#include "eclipses_support.hpp"

namespace hilalix::test {
namespace {

TEST(GreatestEclipseTimeText, HoursAndMinutesToTheNearestMinute) {
    const long double day = DayNumberFromDate(2024, 4, 8);  // 0h
    struct Case {
        long double hours;
        const char* text;
    } cases[] = {
        {Hms(18, 18, 29), "18:18 "},
        {Hms(18, 18, 31), "18:19 "},
        {Hms(4, 5, 0), "04:05 "},
        {Hms(9, 59, 40), "10:00 "},  // the leading zero goes by the rounded hour
        {Hms(0, 0, 10), "00:00"},    // no blank after 00:00
        {Hms(0, 0, 40), "00:01 "},
        {Hms(23, 59, 40), "24:00 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(GreatestEclipseTimeText(day + c.hours / 24.0L), c.text);
    }
}

TEST(SolarEclipseKindText, EachKind) {
    struct Case {
        bool central;
        SolarEclipseKind kind;
        long double magnitude;
        const char* text;
    } cases[] = {
        {true, SolarEclipseKind::Total, 0, " central, total"},
        {true, SolarEclipseKind::Annular, 0, " central, annular"},
        {true, SolarEclipseKind::AnnularTotal, 0, " central, annular-total"},
        {false, SolarEclipseKind::TotalOrAnnular, 0, " non-central, total or annular"},
        {false, SolarEclipseKind::Partial, 0.74049L, " non-central, partial, mag 0.740"},
        {false, SolarEclipseKind::Partial, 0.0004L, " non-central, partial, mag 0.000"},
    };
    for (const Case& c : cases) {
        SolarEclipse e;
        e.central = c.central;
        e.kind = c.kind;
        e.magnitude = c.magnitude;
        EXPECT_EQ(SolarEclipseKindText(e), c.text);
    }
}

// Only one magnitude is shown: the umbral one when the Moon enters the umbra;
// from umbral magnitude 1 on the eclipse is total and says so.
TEST(LunarEclipseKindText, OneMagnitudeByKind) {
    struct Case {
        LunarEclipseKind kind;
        long double penumbral, umbral;
        const char* text;
    } cases[] = {
        {LunarEclipseKind::Umbral, 1.0310L, 0.0781L, " umbral, mag 0.078"},
        {LunarEclipseKind::Umbral, 2.6804L, 1.6091L, " umbral, mag 1.609, total"},
        {LunarEclipseKind::Umbral, 2.0L, 1.0L, " umbral, mag 1.000, total"},
        {LunarEclipseKind::Umbral, 2.0L, 0.9996L, " umbral, mag 1.000"},
        {LunarEclipseKind::Penumbral, 0.9489L, -0.1410L, " penumbral, mag 0.949"},
        {LunarEclipseKind::NoEclipse, 0.0L, -1.0L, " no eclipse"},
    };
    for (const Case& c : cases) {
        LunarEclipse e;
        e.kind = c.kind;
        e.penumbralMagnitude = c.penumbral;
        e.umbralMagnitude = c.umbral;
        EXPECT_EQ(LunarEclipseKindText(e), c.text);
    }
}

}  // namespace
}  // namespace hilalix::test
