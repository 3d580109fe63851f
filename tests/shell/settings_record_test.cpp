#include "shell/settings_record.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace hilalix {
namespace {

std::vector<std::uint8_t> Slice(const SettingsRecord& r, std::size_t at, std::size_t n) {
    return {r.begin() + static_cast<std::ptrdiff_t>(at), r.begin() + static_cast<std::ptrdiff_t>(at + n)};
}

TEST(SettingsRecord, DefaultLayout) {
    Settings s;
    s.defaultPlaceName = "MAKKAH";
    s.yearWritten = 2026;
    const SettingsRecord r = EncodeSettingsRecord(s);
    struct Case {
        const char* field;
        std::size_t at;
        std::vector<std::uint8_t> bytes;
    };
    const Case cases[] = {
        {"defaultPlaceName", 0, {6, 'M', 'A', 'K', 'K', 'A', 'H', 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"yearWritten", 16, {0xEA, 0x07}},
        {"summer months and which", 18, {3, 10, 4, 4}},
        {"summerStartWeekday", 22, {6, 'S', 'u', 'n', 'd', 'a', 'y', 0, 0, 0}},
        {"summerEndWeekday", 32, {6, 'S', 'u', 'n', 'd', 'a', 'y', 0, 0, 0}},
        {"timeMode, monitorType", 42, {0, 'C'}},
        {"criterionParameter 10.0", 44, {0x84, 0, 0, 0, 0, 0x20}},
        {"rgoMinMoonAltitude 10.0", 50, {0x84, 0, 0, 0, 0, 0x20}},
        {"reservedInteger", 56, {10, 0}},
        {"rgoMaxRelativeAzimuth 0.2", 58, {0x7E, 0xCD, 0xCC, 0xCC, 0xCC, 0x4C}},
        {"criterion, steps", 64, {12, 2, 2}},
        {"scanLatitudeMin -60", 67, {0xC4, 0xFF}},
        {"scanLatitudeMax 60", 69, {60, 0}},
        {"topocentric, refraction, mapType, sunsetKind", 71, {1, 1, 0, 'A'}},
        {"temperatureC, pressureMb", 75, {25, 0, 0xF2, 0x03}},
        {"yallopTime", 79, {5}},
    };
    for (const auto& c : cases) EXPECT_EQ(Slice(r, c.at, c.bytes.size()), c.bytes) << c.field;
}

TEST(SettingsRecord, RoundTripsEveryFieldButYearWritten) {
    Settings s;
    s.defaultPlaceName = "KUALA LUMPUR";
    s.yearWritten = 1999;
    s.summerStartMonth = 4;
    s.summerEndMonth = 9;
    s.summerStartWhich = 31;  // a day of the month with "Day"
    s.summerEndWhich = 0;
    s.summerStartWeekday = "Day";
    s.summerEndWeekday = "Wednesday";
    s.timeMode = 1;
    s.monitorType = 'B';
    s.criterionParameter = 7.5L;
    s.rgoMinMoonAltitude = 24.25L;
    s.reservedInteger = -3;
    s.rgoMaxRelativeAzimuth = 0.001L;
    s.criterion = 3;
    s.scanLongitudeStep = 5;
    s.scanLatitudeStep = 1;
    s.scanLatitudeMin = -90;
    s.scanLatitudeMax = 30;
    s.topocentric = 0;
    s.refraction = 0;
    s.mapType = 2;
    s.sunsetKind = 'T';
    s.temperatureC = 50;
    s.pressureMb = 2000;
    s.yallopTime = 1;

    Settings back;
    back.yearWritten = 2026;
    ASSERT_EQ(DecodeSettingsRecord(EncodeSettingsRecord(s), back), SettingsDecodeStatus::Ok);
    EXPECT_EQ(back.yearWritten, 2026);
    EXPECT_EQ(back.defaultPlaceName, s.defaultPlaceName);
    EXPECT_EQ(back.summerStartMonth, s.summerStartMonth);
    EXPECT_EQ(back.summerEndMonth, s.summerEndMonth);
    EXPECT_EQ(back.summerStartWhich, s.summerStartWhich);
    EXPECT_EQ(back.summerEndWhich, s.summerEndWhich);
    EXPECT_EQ(back.summerStartWeekday, s.summerStartWeekday);
    EXPECT_EQ(back.summerEndWeekday, s.summerEndWeekday);
    EXPECT_EQ(back.timeMode, s.timeMode);
    EXPECT_EQ(back.monitorType, s.monitorType);
    EXPECT_EQ(back.criterionParameter.Value(), s.criterionParameter.Value());
    EXPECT_EQ(back.rgoMinMoonAltitude.Value(), s.rgoMinMoonAltitude.Value());
    EXPECT_EQ(back.reservedInteger, s.reservedInteger);
    EXPECT_EQ(back.rgoMaxRelativeAzimuth.Value(), s.rgoMaxRelativeAzimuth.Value());
    EXPECT_EQ(back.criterion, s.criterion);
    EXPECT_EQ(back.scanLongitudeStep, s.scanLongitudeStep);
    EXPECT_EQ(back.scanLatitudeStep, s.scanLatitudeStep);
    EXPECT_EQ(back.scanLatitudeMin, s.scanLatitudeMin);
    EXPECT_EQ(back.scanLatitudeMax, s.scanLatitudeMax);
    EXPECT_EQ(back.topocentric, s.topocentric);
    EXPECT_EQ(back.refraction, s.refraction);
    EXPECT_EQ(back.mapType, s.mapType);
    EXPECT_EQ(back.sunsetKind, s.sunsetKind);
    EXPECT_EQ(back.temperatureC, s.temperatureC);
    EXPECT_EQ(back.pressureMb, s.pressureMb);
    EXPECT_EQ(back.yallopTime, s.yallopTime);
}

TEST(SettingsRecord, OverlongTextsAreCut) {
    Settings s;
    s.defaultPlaceName = "ABCDEFGHIJKLMNOPQRST";
    const SettingsRecord r = EncodeSettingsRecord(s);
    EXPECT_EQ(r[0], 15);
    EXPECT_EQ(r[16], 0);  // the next field is not overwritten
}

TEST(SettingsRecord, DamagedRecordsLeaveSettingsAlone) {
    const SettingsRecord good = EncodeSettingsRecord(Settings{});
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        SettingsDecodeStatus status;
    };
    std::vector<std::uint8_t> badName(good.begin(), good.end()), badWeekday = badName;
    badName[0] = 16;
    badWeekday[32] = 200;
    const Case cases[] = {
        {"empty", {}, SettingsDecodeStatus::TooShort},
        {"79 bytes", std::vector<std::uint8_t>(good.begin(), good.begin() + 79), SettingsDecodeStatus::TooShort},
        {"name length", badName, SettingsDecodeStatus::BadString},
        {"weekday length", badWeekday, SettingsDecodeStatus::BadString},
    };
    for (const auto& c : cases) {
        Settings s;
        s.criterion = 7;
        EXPECT_EQ(DecodeSettingsRecord(c.bytes, s), c.status) << c.name;
        EXPECT_EQ(s.criterion, 7) << c.name;
    }
    std::vector<std::uint8_t> longer(good.begin(), good.end());
    longer.resize(100, 0xFF);  // nothing after the model's bytes counts
    Settings s;
    EXPECT_EQ(DecodeSettingsRecord(longer, s), SettingsDecodeStatus::Ok);
}

// A record written before Schaefer's model (80 bytes) reads, with criterion
// 13 now the model and the model's settings at their defaults; a record with
// them round-trips them, and one holding a value out of range is damaged.
TEST(SettingsRecord, SchaeferSettingsAfterTheFirstRecord) {
    Settings written;
    written.criterion = 13;
    written.relativeHumidity = 75;
    written.aidApertureMm = 80;
    written.aidMagnification = 11;
    written.aidTransmission = 90;
    const SettingsRecord full = EncodeSettingsRecord(written);
    ASSERT_EQ(full.size(), 84u);
    Settings s;
    ASSERT_EQ(DecodeSettingsRecord(full, s), SettingsDecodeStatus::Ok);
    EXPECT_EQ(s.criterion, 13);
    EXPECT_EQ(s.relativeHumidity, 75);
    EXPECT_EQ(s.aidApertureMm, 80);
    EXPECT_EQ(s.aidMagnification, 11);
    EXPECT_EQ(s.aidTransmission, 90);

    const std::vector<std::uint8_t> old(full.begin(), full.begin() + 80);
    Settings fromOld = s;
    ASSERT_EQ(DecodeSettingsRecord(old, fromOld), SettingsDecodeStatus::Ok);
    EXPECT_EQ(fromOld.criterion, 13);
    const Settings defaults;
    EXPECT_EQ(fromOld.relativeHumidity, defaults.relativeHumidity);
    EXPECT_EQ(fromOld.aidApertureMm, defaults.aidApertureMm);
    EXPECT_EQ(fromOld.aidMagnification, defaults.aidMagnification);
    EXPECT_EQ(fromOld.aidTransmission, defaults.aidTransmission);

    struct Bad {
        std::size_t at;
        std::uint8_t value;
    };
    for (const Bad b : {Bad{80, 101}, Bad{81, 9}, Bad{82, 0}, Bad{83, 101}}) {
        std::vector<std::uint8_t> bytes(full.begin(), full.end());
        bytes[b.at] = b.value;
        Settings kept;
        EXPECT_EQ(DecodeSettingsRecord(bytes, kept), SettingsDecodeStatus::OutOfRange) << b.at;
        EXPECT_EQ(kept.relativeHumidity, defaults.relativeHumidity) << b.at;
    }
}

}  // namespace
}  // namespace hilalix
