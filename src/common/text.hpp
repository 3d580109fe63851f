// Character tests of the file readers, independent of the C locale.
#pragma once
#include <string_view>

namespace hilalix {

constexpr bool IsDigit(char c) noexcept { return c >= '0' && c <= '9'; }

// The value of a decimal number whose form the caller has checked (sign,
// digits, point, exponent): false when it is not finite as a long double.
bool ConvertCheckedDecimal(std::string_view text, long double& value) noexcept;

}  // namespace hilalix
