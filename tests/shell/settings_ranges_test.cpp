#include "shell/settings_ranges.hpp"

#include <gtest/gtest.h>

#include "shell/settings_defaults.hpp"
#include "state/program.hpp"
#include "support/test_program.hpp"

namespace hilalix {
namespace {

Settings WithPlace() {
    Settings s;
    s.defaultPlaceName = "MAKKAH";
    return s;
}

TEST(SettingsRanges, OneRowPerFieldAndTheDefaultsWithin) {
    const auto& rows = SettingRanges();
    ASSERT_EQ(rows.size(), kSettingFieldCount);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i].name);
        EXPECT_EQ(static_cast<std::size_t>(rows[i].field), i);
        EXPECT_EQ(&RangeOf(rows[i].field), &rows[i]);
        EXPECT_TRUE(rows[i].Allows(SettingDefault(rows[i].field)));
    }
    EXPECT_TRUE(ValidateSettings(WithPlace()).ok);
    // A few defaults as the settings file holds them.
    EXPECT_EQ(SettingDefault(SettingField::criterion), 12);
    EXPECT_EQ(SettingDefault(SettingField::scanLatitudeMin), -60);
    EXPECT_EQ(SettingDefault(SettingField::rgoMaxRelativeAzimuth), Real6(0.2L).Value());
    EXPECT_EQ(SettingDefault(SettingField::sunsetKind), 'A');
    EXPECT_EQ(SettingDefault(SettingField::summerStartWeekday), 1);  // "Sunday"
}

TEST(SettingsRanges, ResetOperationsGiveTheDefaultsOfSettings) {
    test::HeadlessProgram h;
    Settings& s = h.p.settings;
    // Every field away from its default, within its range.
    s.summerStartMonth = s.summerEndMonth = 7;
    s.summerStartWhich = s.summerEndWhich = 1;
    s.summerStartWeekday = s.summerEndWeekday = "Friday";
    s.timeMode = 1;
    s.monitorType = 'B';
    s.criterionParameter = s.rgoMinMoonAltitude = 3.0L;
    s.reservedInteger = -7;
    s.rgoMaxRelativeAzimuth = 9.0L;
    s.criterion = 4;
    s.scanLongitudeStep = s.scanLatitudeStep = 5;
    s.scanLatitudeMin = -90;
    s.scanLatitudeMax = 90;
    s.topocentric = s.refraction = 0;
    s.mapType = 2;
    s.sunsetKind = 'T';
    s.temperatureC = 3;
    s.pressureMb = 700;
    s.yallopTime = 1;
    s.skyViewDirection = 'W';
    s.maxStarMagnitude = 2;
    s.skyZoomX = s.skyZoomY = 4.0L;
    ResetBasicDefaults(h.p);
    ResetAdvancedDefaults(h.p);
    for (const SettingRange& r : SettingRanges()) {
        if (r.field == SettingField::defaultPlaceName || r.field == SettingField::yearWritten) continue;
        EXPECT_EQ(SettingValue(s, r.field), SettingDefault(r.field)) << r.name;
    }
    const Settings d;
    EXPECT_EQ(s.skyViewDirection, d.skyViewDirection);
    EXPECT_EQ(s.maxStarMagnitude, d.maxStarMagnitude);
    EXPECT_EQ(s.skyZoomX.Value(), d.skyZoomX.Value());
    EXPECT_EQ(s.skyZoomY.Value(), d.skyZoomY.Value());
    EXPECT_EQ(s.defaultPlaceName, "MAKKAH");
    EXPECT_TRUE(ValidateSettings(s).ok);
}

TEST(SettingsRanges, EveryValueTheEditorsCanStoreIsAccepted) {
    for (const SettingRange& r : SettingRanges()) {
        SCOPED_TRACE(r.name);
        if (r.only.empty()) {
            EXPECT_TRUE(r.Allows(r.min));
            EXPECT_TRUE(r.Allows(r.max));
        } else {
            for (int v : r.only) EXPECT_TRUE(r.Allows(v)) << v;
        }
    }
    struct Case {
        const char* what;
        void (*change)(Settings&);
    };
    const Case cases[] = {
        // ReadReal takes 0.001; the 6-byte real it is stored in lies a little below it.
        {"relative azimuth 0.001", [](Settings& s) { s.rgoMaxRelativeAzimuth = 0.001L; }},
        {"relative azimuth 30", [](Settings& s) { s.rgoMaxRelativeAzimuth = 30.0L; }},
        {"altitude 24.25", [](Settings& s) { s.rgoMinMoonAltitude = 24.25L; }},
        {"a date rule on the 31st", [](Settings& s) { s.summerStartWeekday = "Day"; s.summerStartWhich = 31; }},
        // ESC at the date question after switching from a weekday leaves day 0 (or 1..4).
        {"a date rule on day 0", [](Settings& s) { s.summerEndWeekday = "Day"; s.summerEndWhich = 0; }},
        {"the fourth Saturday", [](Settings& s) { s.summerEndWeekday = "Saturday"; s.summerEndWhich = 4; }},
        {"an empty place name", [](Settings& s) { s.defaultPlaceName.clear(); }},
        {"any reserved integer", [](Settings& s) { s.reservedInteger = -32768; }},
        {"any year written", [](Settings& s) { s.yearWritten = 32767; }},
    };
    for (const auto& c : cases) {
        Settings s = WithPlace();
        c.change(s);
        const SettingsCheck check = ValidateSettings(s);
        EXPECT_TRUE(check.ok) << c.what << ": " << check.message;
    }
}

TEST(SettingsRanges, TheFirstBadFieldIsNamed) {
    struct Case {
        void (*change)(Settings&);
        SettingField field;
        const char* message;
    };
    const Case cases[] = {
        {[](Settings& s) { s.scanLatitudeMin = 32767; }, SettingField::scanLatitudeMin,
         "scanLatitudeMin is 32767, allowed -90 to -30"},
        {[](Settings& s) { s.criterion = 200; }, SettingField::criterion, "criterion is 200, allowed 0 to 18"},
        {[](Settings& s) { s.yallopTime = 2; }, SettingField::yallopTime, "yallopTime is 2, allowed 0, 1 or 5"},
        {[](Settings& s) { s.monitorType = 'X'; }, SettingField::monitorType, "monitorType is 'X', allowed C or B"},
        {[](Settings& s) { s.sunsetKind = 0; }, SettingField::sunsetKind, "sunsetKind is 0, allowed A or T"},
        {[](Settings& s) { s.summerStartWhich = 9; }, SettingField::summerStartWhich,
         "summerStartWhich is 9, allowed 0 to 4"},
        {[](Settings& s) { s.summerEndWeekday = "Day"; s.summerEndWhich = 32; }, SettingField::summerEndWhich,
         "summerEndWhich is 32, allowed 0 to 31 with Day"},
        // A bad weekday text is named, not the which that depends on it.
        {[](Settings& s) { s.summerStartWeekday = "Funday"; s.summerStartWhich = 27; }, SettingField::summerStartWeekday,
         "summerStartWeekday is \"Funday\", allowed Day or a weekday name"},
        {[](Settings& s) { s.rgoMaxRelativeAzimuth = 0.0L; }, SettingField::rgoMaxRelativeAzimuth,
         "rgoMaxRelativeAzimuth is 0, allowed 0.001 to 30"},
        {[](Settings& s) { s.criterionParameter = 1e30L; }, SettingField::criterionParameter,
         "criterionParameter is 1e+30, allowed -90 to 90"},
        {[](Settings& s) { s.pressureMb = 0; s.criterion = 99; }, SettingField::criterion,
         "criterion is 99, allowed 0 to 18"},  // record order decides
    };
    for (const auto& c : cases) {
        Settings s = WithPlace();
        c.change(s);
        const SettingsCheck check = ValidateSettings(s);
        EXPECT_FALSE(check.ok) << c.message;
        EXPECT_EQ(check.field, c.field) << c.message;
        EXPECT_EQ(check.message, c.message);
    }
}

}  // namespace
}  // namespace hilalix
