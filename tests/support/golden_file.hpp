// Results recorded once and kept beside the tests: a test builds its results
// as text and compares them with the recorded file, which shows the lines
// that differ. With HILALIX_RECORD_GOLDEN=1 in the environment the file is
// written instead (to record results on purpose, never to make a failing
// test pass).
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace hilalix {
class TextScreen;
}

namespace hilalix::test {

// A difference names its line, the section it lies in (the nearest line
// above that starts with "== ") and the recorded and present texts; the
// first few differences are listed.
::testing::AssertionResult MatchesGoldenFile(const std::string& text, const std::filesystem::path& file);

// A text screen as recorded text: the line "== title", then each of the 25
// rows in UTF-8 after a '|', with its trailing blanks cut.
std::string ScreenRecord(std::string_view title, const TextScreen& screen);

// FNV-1a, 64 bits, as 16 hex digits: a short name for many bytes.
std::string Fingerprint(const std::vector<std::uint8_t>& bytes);

// Appends n bytes as 2n hex digits.
void AppendHex(std::string& out, const std::uint8_t* bytes, std::size_t n);

}  // namespace hilalix::test
