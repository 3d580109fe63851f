// Results recorded once and kept beside the tests: a test builds its results
// as text, one line per case, and compares them with the recorded file. With
// HILALIX_RECORD_GOLDEN=1 in the environment the file is written instead
// (to record results on purpose, never to make a failing test pass).
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace hilalix::test {

::testing::AssertionResult MatchesGoldenFile(const std::string& text, const std::filesystem::path& file);

// FNV-1a, 64 bits, as 16 hex digits: a short name for many bytes.
std::string Fingerprint(const std::vector<std::uint8_t>& bytes);

// Appends n bytes as 2n hex digits.
void AppendHex(std::string& out, const std::uint8_t* bytes, std::size_t n);

}  // namespace hilalix::test
