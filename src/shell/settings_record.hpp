// DEFAULTS.HX: one 80-byte record of the settings, then the four bytes of
// Schaefer's model (relative humidity, binocular aperture, magnification and
// transmission). 16-bit integers are little-endian, reals are 6-byte reals,
// strings are a length byte and a fixed number of character bytes (zeros
// beyond the length). A file of the first 80 bytes alone, as written before
// the model, reads with the model's defaults.
#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "common/settings.hpp"

namespace hilalix {

inline constexpr std::size_t kFirstRecordSize = 80;
inline constexpr std::size_t kSettingsRecordSize = 84;
inline constexpr const char* kSettingsFileName = "DEFAULTS.HX";
// The record is 84 bytes (80 in older files); a file longer than this is not a settings file.
inline constexpr std::size_t kSettingsFileLimit = 4096;

using SettingsRecord = std::array<std::uint8_t, kSettingsRecordSize>;

SettingsRecord EncodeSettingsRecord(const Settings& s);

// OutOfRange: a field holds a value outside the settings range table.
enum class SettingsDecodeStatus { Ok, TooShort, BadString, OutOfRange };

// Copies every stored field except yearWritten into `s` (the model's fields
// get their defaults from a record of 80 bytes). On any status but Ok, `s`
// is left unchanged.
SettingsDecodeStatus DecodeSettingsRecord(std::span<const std::uint8_t> bytes, Settings& s);
// The same, with one line saying what is wrong (empty when Ok), e.g.
// "scanLatitudeMin is 32767, allowed -90 to -30".
SettingsDecodeStatus DecodeSettingsRecord(std::span<const std::uint8_t> bytes, Settings& s, std::string& problem);

// The settings another program saved (`theirs`) with the fields this one
// changed since it read `base` put in: field by field, a field that is
// still as read takes theirs. The records are whole, as EncodeSettingsRecord
// writes them.
SettingsRecord MergeSettingsRecords(const SettingsRecord& base, const SettingsRecord& ours, const SettingsRecord& theirs);

}  // namespace hilalix
