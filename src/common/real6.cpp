#include "common/real6.hpp"

#include <cfloat>
#include <cmath>
#include <cstring>

namespace hilalix {

namespace {
constexpr int kBias = 129;
constexpr int kFractionBits = 39;
}  // namespace

Real6Bytes EncodeReal6(long double x) noexcept {
    Real6Bytes b{};
    if (std::isnan(x) || x == 0.0L) return b;  // NaN and zero store as zero
    const bool negative = std::signbit(x);
    if (std::isinf(x)) {  // saturates like any value too large for the format
        b = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F};
        if (negative) b[5] |= 0x80;
        return b;
    }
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

long double RoundToReal6(long double x) noexcept {
#if LDBL_MANT_DIG == 64
    // Fast path on the x87 extended format (explicit integer bit, 64-bit
    // significand): round the significand to 40 bits, half to even, in place.
    // Every store of a program-wide value goes through here.
    std::uint64_t mantissa;
    std::uint16_t signExponent;
    std::memcpy(&mantissa, &x, 8);
    std::memcpy(&signExponent, reinterpret_cast<const unsigned char*>(&x) + 8, 2);
    int exponent = signExponent & 0x7FFF;
    const int real6Exponent = exponent - 16383 + kBias;
    if (exponent != 0 && exponent != 0x7FFF && (mantissa >> 63) && real6Exponent >= 1 && real6Exponent < 255) {
        constexpr int kDropped = 64 - (kFractionBits + 1);
        constexpr std::uint64_t kHalf = std::uint64_t{1} << (kDropped - 1);
        const std::uint64_t low = mantissa & ((std::uint64_t{1} << kDropped) - 1);
        std::uint64_t kept = mantissa >> kDropped;
        if (low > kHalf || (low == kHalf && (kept & 1))) ++kept;
        if (kept >> (kFractionBits + 1)) {  // carried into a new bit: 1.111.. became 10.000..
            kept >>= 1;
            ++exponent;
        }
        mantissa = kept << kDropped;
        signExponent = static_cast<std::uint16_t>((signExponent & 0x8000) | exponent);
        long double r = 0.0L;
        std::memcpy(&r, &mantissa, 8);
        std::memcpy(reinterpret_cast<unsigned char*>(&r) + 8, &signExponent, 2);
        return r;
    }
#endif
    return DecodeReal6(EncodeReal6(x));
}

}  // namespace hilalix
