// DEFAULTS.HX: one 80-byte record of the settings. 16-bit integers are
// little-endian, reals are 6-byte reals, strings are a length byte and a
// fixed number of character bytes (zeros beyond the length).
#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "common/settings.hpp"

namespace hilalix {

inline constexpr std::size_t kSettingsRecordSize = 80;
inline constexpr const char* kSettingsFileName = "DEFAULTS.HX";

using SettingsRecord = std::array<std::uint8_t, kSettingsRecordSize>;

SettingsRecord EncodeSettingsRecord(const Settings& s);

enum class SettingsDecodeStatus { Ok, TooShort, BadString };

// Copies every stored field except yearWritten into `s`. On any status but
// Ok, `s` is left unchanged.
SettingsDecodeStatus DecodeSettingsRecord(std::span<const std::uint8_t> bytes, Settings& s);

}  // namespace hilalix
