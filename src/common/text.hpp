// Character tests of the file readers, independent of the C locale.
#pragma once

namespace hilalix {

constexpr bool IsDigit(char c) noexcept { return c >= '0' && c <= '9'; }

}  // namespace hilalix
