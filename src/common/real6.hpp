// The stored 6-byte real: an exponent byte biased by 129 (0 means zero), a
// 39-bit fraction with an implicit leading 1, the sign in the top bit of the
// last byte. Arithmetic happens in long double; a value rounds to the 39-bit
// fraction (half to even) whenever it is stored.
#pragma once
#include <array>
#include <cstdint>

namespace hilalix {

using Real6Bytes = std::array<std::uint8_t, 6>;

// Encodes x (rounded to 39 fraction bits). Values too small for the format
// become 0; values too large, infinities included, saturate at the largest
// finite magnitude with their sign; NaN, which the format cannot hold, stores
// as 0.
Real6Bytes EncodeReal6(long double x) noexcept;
long double DecodeReal6(const Real6Bytes& b) noexcept;

// Rounds x to the nearest value the 6-byte format can hold.
long double RoundToReal6(long double x) noexcept;

class Real6 {
public:
    constexpr Real6() noexcept = default;
    Real6(long double x) noexcept : value_(RoundToReal6(x)) {}  // NOLINT: implicit by design
    operator long double() const noexcept { return value_; }    // NOLINT
    long double Value() const noexcept { return value_; }
    Real6Bytes Bytes() const noexcept { return EncodeReal6(value_); }
    static Real6 FromBytes(const Real6Bytes& b) noexcept { return Real6(DecodeReal6(b)); }
    Real6& operator+=(long double x) noexcept { return *this = value_ + x; }
    Real6& operator-=(long double x) noexcept { return *this = value_ - x; }
    Real6& operator*=(long double x) noexcept { return *this = value_ * x; }
    Real6& operator/=(long double x) noexcept { return *this = value_ / x; }

private:
    long double value_ = 0.0L;
};

}  // namespace hilalix
