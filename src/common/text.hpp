// Character tests of the file readers, independent of the C locale.
#pragma once
#include <string>
#include <string_view>

namespace hilalix {

constexpr bool IsDigit(char c) noexcept { return c >= '0' && c <= '9'; }

// The value of a decimal number whose form the caller has checked (sign,
// digits, point, exponent): false when it is not finite as a long double.
bool ConvertCheckedDecimal(std::string_view text, long double& value) noexcept;

// A line without its leading blanks and tabs and its trailing blanks, tabs
// and CR (a file written on Windows).
std::string_view TrimLine(std::string_view s) noexcept;

// The name reduced to lower-case ASCII letters and digits, with a hyphen for
// each run of anything else ("Yallop/-5" -> "yallop-5"): for file names and
// identifiers.
std::string FileNameWord(std::string_view name);

}  // namespace hilalix
