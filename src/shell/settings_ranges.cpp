#include "shell/settings_ranges.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "common/real6.hpp"

namespace hilalix {
namespace {

using F = SettingField;

// Whole-range 16-bit fields: stored and given back, never limited.
constexpr long double kInt16Min = -32768, kInt16Max = 32767;

// The limits are those the editors ask within. Where no editor asks (the
// altitude parameter of the scan's graph and label), the limits are those of
// an altitude.
constexpr std::array<SettingRange, kSettingFieldCount> kRanges = {{
    {F::defaultPlaceName, "defaultPlaceName", 0, 15},
    {F::yearWritten, "yearWritten", kInt16Min, kInt16Max},
    {F::summerStartMonth, "summerStartMonth", 1, 12},
    {F::summerEndMonth, "summerEndMonth", 1, 12},
    {F::summerStartWhich, "summerStartWhich", 0, 4},
    {F::summerEndWhich, "summerEndWhich", 0, 4},
    {F::summerStartWeekday, "summerStartWeekday", 0, kWeekdayTexts.size() - 1},
    {F::summerEndWeekday, "summerEndWeekday", 0, kWeekdayTexts.size() - 1},
    {F::timeMode, "timeMode", 0, 1},
    {F::monitorType, "monitorType", 'B', 'C', kMonitorTypes},
    {F::criterionParameter, "criterionParameter", -90, 90},
    {F::rgoMinMoonAltitude, "rgoMinMoonAltitude", 1, 25},
    {F::reservedInteger, "reservedInteger", kInt16Min, kInt16Max},
    {F::rgoMaxRelativeAzimuth, "rgoMaxRelativeAzimuth", 0.001L, 30},
    {F::criterion, "criterion", 0, 18, kCriterionIds},
    {F::scanLongitudeStep, "scanLongitudeStep", 1, 5},
    {F::scanLatitudeStep, "scanLatitudeStep", 1, 5},
    {F::scanLatitudeMin, "scanLatitudeMin", -90, -30},
    {F::scanLatitudeMax, "scanLatitudeMax", 30, 90},
    {F::topocentric, "topocentric", 0, 1},
    {F::refraction, "refraction", 0, 1},
    {F::mapType, "mapType", 0, 2},
    {F::sunsetKind, "sunsetKind", 'A', 'T', kSunsetKinds},
    {F::temperatureC, "temperatureC", 0, 50},
    {F::pressureMb, "pressureMb", 500, 2000},
    {F::yallopTime, "yallopTime", 0, 5, kYallopTimes},
    {F::relativeHumidity, "relativeHumidity", 0, 100},
    {F::aidApertureMm, "aidApertureMm", 10, 150},
    {F::aidMagnification, "aidMagnification", 1, 30},
    {F::aidTransmission, "aidTransmission", 10, 100},
}};

constexpr bool RowsInFieldOrder() {
    for (std::size_t i = 0; i < kRanges.size(); ++i)
        if (static_cast<std::size_t>(kRanges[i].field) != i) return false;
    return true;
}
static_assert(RowsInFieldOrder(), "one row per field, in the order of SettingField");

int WeekdayIndex(const std::string& text) {
    const auto at = std::find(kWeekdayTexts.begin(), kWeekdayTexts.end(), text);
    return at == kWeekdayTexts.end() ? -1 : static_cast<int>(at - kWeekdayTexts.begin());
}

std::string Number(long double x) {
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%.6Lg", x);
    return buffer;
}

bool IsLetterField(F f) { return f == F::monitorType || f == F::sunsetKind; }

std::string ValueText(const Settings& s, F f, long double value) {
    switch (f) {
        case F::summerStartWeekday: return '"' + s.summerStartWeekday + '"';
        case F::summerEndWeekday: return '"' + s.summerEndWeekday + '"';
        default: break;
    }
    if (IsLetterField(f) && value >= 32 && value < 127) return std::string("'") + static_cast<char>(value) + "'";
    return Number(value);
}

std::string AllowedText(const SettingRange& r) {
    if (r.field == F::summerStartWeekday || r.field == F::summerEndWeekday) return "Day or a weekday name";
    if (r.only.empty()) return Number(r.min) + " to " + Number(r.max);
    // Runs of three or more consecutive numbers are written "a to b".
    std::vector<std::string> parts;
    for (std::size_t i = 0; i < r.only.size();) {
        std::size_t end = i;
        if (!IsLetterField(r.field))
            while (end + 1 < r.only.size() && r.only[end + 1] == r.only[end] + 1) ++end;
        if (end >= i + 2) {
            parts.push_back(Number(r.only[i]) + " to " + Number(r.only[end]));
        } else {
            end = i;
            parts.push_back(IsLetterField(r.field) ? std::string(1, static_cast<char>(r.only[i])) : Number(r.only[i]));
        }
        i = end + 1;
    }
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) text += i + 1 == parts.size() ? " or " : ", ";
        text += parts[i];
    }
    return text;
}

}  // namespace

bool SettingRange::Allows(long double value) const noexcept {
    if (!(value >= RoundToReal6(min) && value <= RoundToReal6(max))) return false;
    return only.empty() || std::find(only.begin(), only.end(), value) != only.end();
}

const std::array<SettingRange, kSettingFieldCount>& SettingRanges() noexcept { return kRanges; }

const SettingRange& RangeOf(SettingField field) noexcept { return kRanges[static_cast<std::size_t>(field)]; }

long double SettingValue(const Settings& s, SettingField field) noexcept {
    switch (field) {
        case F::defaultPlaceName: return static_cast<long double>(s.defaultPlaceName.size());
        case F::yearWritten: return s.yearWritten;
        case F::summerStartMonth: return s.summerStartMonth;
        case F::summerEndMonth: return s.summerEndMonth;
        case F::summerStartWhich: return s.summerStartWhich;
        case F::summerEndWhich: return s.summerEndWhich;
        case F::summerStartWeekday: return WeekdayIndex(s.summerStartWeekday);
        case F::summerEndWeekday: return WeekdayIndex(s.summerEndWeekday);
        case F::timeMode: return s.timeMode;
        case F::monitorType: return static_cast<unsigned char>(s.monitorType);
        case F::criterionParameter: return s.criterionParameter;
        case F::rgoMinMoonAltitude: return s.rgoMinMoonAltitude;
        case F::reservedInteger: return s.reservedInteger;
        case F::rgoMaxRelativeAzimuth: return s.rgoMaxRelativeAzimuth;
        case F::criterion: return s.criterion;
        case F::scanLongitudeStep: return s.scanLongitudeStep;
        case F::scanLatitudeStep: return s.scanLatitudeStep;
        case F::scanLatitudeMin: return s.scanLatitudeMin;
        case F::scanLatitudeMax: return s.scanLatitudeMax;
        case F::topocentric: return s.topocentric;
        case F::refraction: return s.refraction;
        case F::mapType: return s.mapType;
        case F::sunsetKind: return static_cast<unsigned char>(s.sunsetKind);
        case F::temperatureC: return s.temperatureC;
        case F::pressureMb: return s.pressureMb;
        case F::yallopTime: return s.yallopTime;
        case F::relativeHumidity: return s.relativeHumidity;
        case F::aidApertureMm: return s.aidApertureMm;
        case F::aidMagnification: return s.aidMagnification;
        case F::aidTransmission: return s.aidTransmission;
    }
    return 0;
}

long double SettingDefault(SettingField field) { return SettingValue(Settings{}, field); }

SettingsCheck ValidateSettings(const Settings& s) {
    for (const SettingRange& r : kRanges) {
        if (r.field == F::yearWritten) continue;
        const long double value = SettingValue(s, r.field);
        const std::string* weekday = r.field == F::summerStartWhich ? &s.summerStartWeekday
                                     : r.field == F::summerEndWhich ? &s.summerEndWeekday
                                                                    : nullptr;
        if (weekday && WeekdayIndex(*weekday) < 0) continue;  // the weekday text itself is reported
        const bool byDate = weekday && *weekday == kWeekdayTexts[0];  // the which holds a day of the month
        if (byDate ? value >= kRuleDayMin && value <= kRuleDayMax : r.Allows(value)) continue;
        const std::string allowed =
            byDate ? Number(kRuleDayMin) + " to " + Number(kRuleDayMax) + " with Day" : AllowedText(r);
        return {false, r.field, std::string(r.name) + " is " + ValueText(s, r.field, value) + ", allowed " + allowed};
    }
    return {};
}

}  // namespace hilalix
