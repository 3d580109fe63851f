#include "common/real6.hpp"

#include <cmath>

namespace hilalix {

namespace {
constexpr int kBias = 129;
constexpr int kFractionBits = 39;
}  // namespace

Real6Bytes EncodeReal6(long double x) noexcept {
    Real6Bytes b{};
    if (!(x == x) || x == 0.0L) return b;  // NaN and zero store as zero
    const bool negative = std::signbit(x);
    long double m = std::fabs(x);
    int e2 = 0;
    m = std::frexp(m, &e2);  // m in [0.5, 1): value = m * 2^e2 = (2m) * 2^(e2-1)
    // Significand with the implicit bit: 40 bits, rounded half to even.
    long double scaled = std::ldexp(m, kFractionBits + 1);
    std::uint64_t sig = static_cast<std::uint64_t>(std::nearbyint(scaled));
    if (sig >> (kFractionBits + 1)) {  // rounding carried into a new bit
        sig >>= 1;
        ++e2;
    }
    int exponent = e2 - 1 + kBias;
    if (exponent <= 0) return b;  // underflow: zero
    if (exponent > 255) {         // overflow: largest finite value
        exponent = 255;
        sig = (std::uint64_t{1} << (kFractionBits + 1)) - 1;
    }
    const std::uint64_t fraction = sig & ((std::uint64_t{1} << kFractionBits) - 1);
    b[0] = static_cast<std::uint8_t>(exponent);
    for (int i = 0; i < 5; ++i) b[1 + i] = static_cast<std::uint8_t>(fraction >> (8 * i));
    if (negative) b[5] |= 0x80;
    return b;
}

long double DecodeReal6(const Real6Bytes& b) noexcept {
    if (b[0] == 0) return 0.0L;
    std::uint64_t fraction = 0;
    for (int i = 0; i < 5; ++i) fraction |= std::uint64_t{b[1 + i]} << (8 * i);
    const bool negative = fraction & (std::uint64_t{1} << kFractionBits);
    fraction &= (std::uint64_t{1} << kFractionBits) - 1;
    const long double sig = 1.0L + std::ldexp(static_cast<long double>(fraction), -kFractionBits);
    const long double v = std::ldexp(sig, int{b[0]} - kBias);
    return negative ? -v : v;
}

long double RoundToReal6(long double x) noexcept { return DecodeReal6(EncodeReal6(x)); }

}  // namespace hilalix
