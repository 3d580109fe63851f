#include "shell/settings_record.hpp"

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>

#include "shell/settings_ranges.hpp"

namespace hilalix {
namespace {

// Field offsets of the record.
enum Offset : std::size_t {
    kPlaceName = 0, kYearWritten = 16, kSummerStartMonth = 18, kSummerEndMonth = 19,
    kSummerStartWhich = 20, kSummerEndWhich = 21, kSummerStartWeekday = 22, kSummerEndWeekday = 32,
    kTimeMode = 42, kMonitorType = 43, kCriterionParameter = 44, kRgoMinMoonAltitude = 50,
    kReservedInteger = 56, kRgoMaxRelativeAzimuth = 58, kCriterion = 64, kScanLongitudeStep = 65,
    kScanLatitudeStep = 66, kScanLatitudeMin = 67, kScanLatitudeMax = 69, kTopocentric = 71,
    kRefraction = 72, kMapType = 73, kSunsetKind = 74, kTemperatureC = 75, kPressureMb = 77,
    kYallopTime = 79, kRelativeHumidity = 80, kAidApertureMm = 81, kAidMagnification = 82, kAidTransmission = 83,
};

constexpr std::size_t kPlaceNameCapacity = 15, kWeekdayCapacity = 9;

// Where each field starts, in record order; a field ends where the next starts.
constexpr std::size_t kFieldStarts[] = {
    kPlaceName, kYearWritten, kSummerStartMonth, kSummerEndMonth, kSummerStartWhich, kSummerEndWhich,
    kSummerStartWeekday, kSummerEndWeekday, kTimeMode, kMonitorType, kCriterionParameter, kRgoMinMoonAltitude,
    kReservedInteger, kRgoMaxRelativeAzimuth, kCriterion, kScanLongitudeStep, kScanLatitudeStep, kScanLatitudeMin,
    kScanLatitudeMax, kTopocentric, kRefraction, kMapType, kSunsetKind, kTemperatureC, kPressureMb, kYallopTime,
    kRelativeHumidity, kAidApertureMm, kAidMagnification, kAidTransmission, kSettingsRecordSize};

void PutInt16(SettingsRecord& r, std::size_t at, std::int16_t v) {
    const auto u = static_cast<std::uint16_t>(v);
    r[at] = static_cast<std::uint8_t>(u & 0xFF);
    r[at + 1] = static_cast<std::uint8_t>(u >> 8);
}

std::int16_t GetInt16(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8)));
}

void PutReal(SettingsRecord& r, std::size_t at, const Real6& v) {
    const Real6Bytes bytes = v.Bytes();
    std::copy(bytes.begin(), bytes.end(), r.begin() + static_cast<std::ptrdiff_t>(at));
}

Real6 GetReal(std::span<const std::uint8_t> b, std::size_t at) {
    Real6Bytes bytes;
    std::copy_n(b.begin() + static_cast<std::ptrdiff_t>(at), 6, bytes.begin());
    return Real6::FromBytes(bytes);
}

void PutString(SettingsRecord& r, std::size_t at, std::size_t capacity, const std::string& s) {
    const std::size_t n = std::min(s.size(), capacity);
    r[at] = static_cast<std::uint8_t>(n);
    std::memcpy(r.data() + at + 1, s.data(), n);
}

bool GetString(std::span<const std::uint8_t> b, std::size_t at, std::size_t capacity, std::string& out) {
    const std::size_t n = b[at];
    if (n > capacity) return false;
    out.assign(reinterpret_cast<const char*>(b.data() + at + 1), n);
    return true;
}

}  // namespace

SettingsRecord EncodeSettingsRecord(const Settings& s) {
    SettingsRecord r{};
    PutString(r, kPlaceName, kPlaceNameCapacity, s.defaultPlaceName);
    PutInt16(r, kYearWritten, s.yearWritten);
    r[kSummerStartMonth] = s.summerStartMonth;
    r[kSummerEndMonth] = s.summerEndMonth;
    r[kSummerStartWhich] = s.summerStartWhich;
    r[kSummerEndWhich] = s.summerEndWhich;
    PutString(r, kSummerStartWeekday, kWeekdayCapacity, s.summerStartWeekday);
    PutString(r, kSummerEndWeekday, kWeekdayCapacity, s.summerEndWeekday);
    r[kTimeMode] = s.timeMode;
    r[kMonitorType] = static_cast<std::uint8_t>(s.monitorType);
    PutReal(r, kCriterionParameter, s.criterionParameter);
    PutReal(r, kRgoMinMoonAltitude, s.rgoMinMoonAltitude);
    PutInt16(r, kReservedInteger, s.reservedInteger);
    PutReal(r, kRgoMaxRelativeAzimuth, s.rgoMaxRelativeAzimuth);
    r[kCriterion] = s.criterion;
    r[kScanLongitudeStep] = s.scanLongitudeStep;
    r[kScanLatitudeStep] = s.scanLatitudeStep;
    PutInt16(r, kScanLatitudeMin, s.scanLatitudeMin);
    PutInt16(r, kScanLatitudeMax, s.scanLatitudeMax);
    r[kTopocentric] = s.topocentric;
    r[kRefraction] = s.refraction;
    r[kMapType] = static_cast<std::uint8_t>(s.mapType & 0xFF);
    r[kSunsetKind] = static_cast<std::uint8_t>(s.sunsetKind);
    PutInt16(r, kTemperatureC, s.temperatureC);
    PutInt16(r, kPressureMb, s.pressureMb);
    r[kYallopTime] = s.yallopTime;
    r[kRelativeHumidity] = s.relativeHumidity;
    r[kAidApertureMm] = s.aidApertureMm;
    r[kAidMagnification] = s.aidMagnification;
    r[kAidTransmission] = s.aidTransmission;
    return r;
}

SettingsDecodeStatus DecodeSettingsRecord(std::span<const std::uint8_t> b, Settings& out) {
    std::string problem;
    return DecodeSettingsRecord(b, out, problem);
}

SettingsDecodeStatus DecodeSettingsRecord(std::span<const std::uint8_t> b, Settings& out, std::string& problem) {
    problem.clear();
    if (b.size() < kFirstRecordSize) {
        problem = "shorter than " + std::to_string(kFirstRecordSize) + " bytes";
        return SettingsDecodeStatus::TooShort;
    }
    Settings s = out;
    if (!GetString(b, kPlaceName, kPlaceNameCapacity, s.defaultPlaceName) ||
        !GetString(b, kSummerStartWeekday, kWeekdayCapacity, s.summerStartWeekday) ||
        !GetString(b, kSummerEndWeekday, kWeekdayCapacity, s.summerEndWeekday)) {
        problem = "a text longer than its field";
        return SettingsDecodeStatus::BadString;
    }
    s.summerStartMonth = b[kSummerStartMonth];
    s.summerEndMonth = b[kSummerEndMonth];
    s.summerStartWhich = b[kSummerStartWhich];
    s.summerEndWhich = b[kSummerEndWhich];
    s.timeMode = b[kTimeMode];
    s.monitorType = static_cast<char>(b[kMonitorType]);
    s.criterionParameter = GetReal(b, kCriterionParameter);
    s.rgoMinMoonAltitude = GetReal(b, kRgoMinMoonAltitude);
    s.reservedInteger = GetInt16(b, kReservedInteger);
    s.rgoMaxRelativeAzimuth = GetReal(b, kRgoMaxRelativeAzimuth);
    s.criterion = b[kCriterion];
    s.scanLongitudeStep = b[kScanLongitudeStep];
    s.scanLatitudeStep = b[kScanLatitudeStep];
    s.scanLatitudeMin = GetInt16(b, kScanLatitudeMin);
    s.scanLatitudeMax = GetInt16(b, kScanLatitudeMax);
    s.topocentric = b[kTopocentric];
    s.refraction = b[kRefraction];
    s.mapType = b[kMapType];
    s.sunsetKind = static_cast<char>(b[kSunsetKind]);
    s.temperatureC = GetInt16(b, kTemperatureC);
    s.pressureMb = GetInt16(b, kPressureMb);
    s.yallopTime = b[kYallopTime];
    const Settings defaults;
    const bool model = b.size() >= kSettingsRecordSize;
    s.relativeHumidity = model ? b[kRelativeHumidity] : defaults.relativeHumidity;
    s.aidApertureMm = model ? b[kAidApertureMm] : defaults.aidApertureMm;
    s.aidMagnification = model ? b[kAidMagnification] : defaults.aidMagnification;
    s.aidTransmission = model ? b[kAidTransmission] : defaults.aidTransmission;
    if (SettingsCheck check = ValidateSettings(s); !check.ok) {
        problem = std::move(check.message);
        return SettingsDecodeStatus::OutOfRange;
    }
    out = s;
    return SettingsDecodeStatus::Ok;
}

SettingsRecord MergeSettingsRecords(const SettingsRecord& base, const SettingsRecord& ours, const SettingsRecord& theirs) {
    SettingsRecord merged = theirs;
    for (std::size_t f = 0; f + 1 < std::size(kFieldStarts); ++f) {
        const auto from = static_cast<std::ptrdiff_t>(kFieldStarts[f]), to = static_cast<std::ptrdiff_t>(kFieldStarts[f + 1]);
        const bool changedHere = !std::equal(ours.begin() + from, ours.begin() + to, base.begin() + from);
        if (changedHere || kFieldStarts[f] == kYearWritten) std::copy(ours.begin() + from, ours.begin() + to, merged.begin() + from);
    }
    return merged;
}

}  // namespace hilalix
