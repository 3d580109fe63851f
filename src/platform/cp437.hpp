// Code page 437, the character set of the text screen, and Unicode.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "common/code_page_437.hpp"  // Utf8FromCodePoint

namespace hilalix {

// The character a CP437 code shows (0..31 and 127 as their graphic symbols;
// 0 as U+0020 so a blank cell prints as a blank).
char32_t UnicodeFromCp437(std::uint8_t code);

// The UTF-8 bytes of one CP437 code.
std::string Utf8FromCp437(std::uint8_t code);


// CP437 bytes for UTF-8 text; ASCII passes unchanged, characters without a
// CP437 code become '?'.
std::string Cp437FromUtf8(std::string_view utf8);

}  // namespace hilalix
