// The legal values of every field of the DEFAULTS.HX record, in one table:
// the record decoder refuses a record with a value outside it, and the
// settings editors ask for numbers within the same limits. The defaults are
// the member initialisers of Settings; SettingDefault reads them from there.
#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "common/settings.hpp"

namespace hilalix {

// The stored fields, in record order.
enum class SettingField : std::uint8_t {
    defaultPlaceName, yearWritten, summerStartMonth, summerEndMonth, summerStartWhich, summerEndWhich,
    summerStartWeekday, summerEndWeekday, timeMode, monitorType, criterionParameter, rgoMinMoonAltitude,
    reservedInteger, rgoMaxRelativeAzimuth, criterion, scanLongitudeStep, scanLatitudeStep, scanLatitudeMin,
    scanLatitudeMax, topocentric, refraction, mapType, sunsetKind, temperatureC, pressureMb, yallopTime,
    // After the first 80 bytes: Schaefer's model.
    relativeHumidity, aidApertureMm, aidMagnification, aidTransmission,
};
inline constexpr std::size_t kSettingFieldCount = 30;

// The weekday texts of a summer-time rule, by their number in the editor:
// 0 "Day" (a specific date), 1..7 the weekdays.
inline constexpr std::array<std::string_view, 8> kWeekdayTexts = {
    "Day", "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

// The Yallop times the editor offers as its answers 1, 2, 3.
inline constexpr std::array<int, 3> kYallopTimes = {0, 1, 5};
inline constexpr std::array<int, 2> kMonitorTypes = {'C', 'B'};
// The criteria the settings may hold: the thirteen classical tests
// (13 Schaefer's model) and the five after them. A record written before
// 14..18 existed holds 0..13 and reads unchanged.
inline constexpr std::array<int, 19> kCriterionIds = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18};
inline constexpr std::array<int, 2> kSunsetKinds = {'A', 'T'};

// The which of a rule by weekday: 0 last, 1 first .. 4 fourth occurrence.
// A rule by date ("Day") keeps a day of the month in it instead: 1..31, or
// 0, which the basic editor leaves behind when ESC follows the switch from a
// weekday to a date (SummerRuleDay then gives day 0, before every date).
inline constexpr long double kRuleDayMin = 0, kRuleDayMax = 31;

struct SettingRange {
    SettingField field;
    std::string_view name;
    long double min, max;        // inclusive limits of SettingValue
    std::span<const int> only{};  // when not empty, the only values allowed

    // Reals are compared as the record stores them, so a limit such as 0.001
    // admits the value the editor itself stored for it.
    bool Allows(long double value) const noexcept;
    int MinInt() const noexcept { return static_cast<int>(min); }
    int MaxInt() const noexcept { return static_cast<int>(max); }
};

// The table, one row per field, in record order.
const std::array<SettingRange, kSettingFieldCount>& SettingRanges() noexcept;
const SettingRange& RangeOf(SettingField field) noexcept;

// The field as the table measures it: numbers as they are, letters by their
// code, the place name by its length, a weekday text by its number in
// kWeekdayTexts (-1 for any other text).
long double SettingValue(const Settings& s, SettingField field) noexcept;

// The built-in default of a field (that of a default-constructed Settings;
// the place name and the year are filled in by the reset and at start-up).
long double SettingDefault(SettingField field);

struct SettingsCheck {
    bool ok = true;
    SettingField field{};  // the first field out of range, when not ok
    std::string message;   // one line naming it and its legal values, when not ok
};

// The first stored field, in record order, whose value is outside the table
// (the which of a summer-time rule against the rule's kind); yearWritten is
// never checked, it is ignored when read.
SettingsCheck ValidateSettings(const Settings& s);

}  // namespace hilalix
