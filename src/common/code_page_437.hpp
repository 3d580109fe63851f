// Code page 437, in which the atlas and the settings keep their names (the
// characters the text screen shows), as Unicode.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace hilalix {

// The character a CP437 code shows on the screen: 1..31 and 127 as their
// graphic symbols, 0 as U+0020 so that a blank cell prints as a blank.
char32_t Cp437Glyph(std::uint8_t code);

// The UTF-8 bytes of a code point of the Basic Multilingual Plane.
std::string Utf8FromCodePoint(char32_t u);

// Text stored as CP437 (a town name of TOWNS.DAT) as UTF-8: every byte
// decodes, so the result is always valid UTF-8. Control codes (0..31, 127)
// stay control characters, for the writers to escape as they must.
std::string Utf8FromCp437Text(std::string_view bytes);

}  // namespace hilalix
