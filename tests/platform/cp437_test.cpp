/*
 * Checks that CP437 codes map to the right Unicode characters and back, and that the bitmap fonts,
 * indexed by the same codes, have the expected shapes. Known pairs pin the table, the round trip
 * takes codes 1 to 255 through UTF-8, and bytes or characters that cannot be converted must give a
 * question mark. The fonts are read as one byte a row, a set bit being a lit pixel.
 */
#include "platform/cp437.hpp"

#include <gtest/gtest.h>

#include "platform/fonts.hpp"

namespace hilalix {
namespace {

TEST(Cp437, KnownCodes) {
    struct Case { std::uint8_t code; char32_t unicode; };
    const Case cases[] = {{0, U' '},   {1, U'\u263A'}, {24, U'\u2191'}, {27, U'\u2190'}, {65, U'A'},
                          {127, U'\u2302'}, {176, U'\u2591'}, {196, U'\u2500'}, {201, U'\u2554'},
                          {227, U'\u03C0'}, {241, U'\u00B1'}, {248, U'\u00B0'}, {255, U'\u00A0'}};
    for (const auto& c : cases) EXPECT_EQ(UnicodeFromCp437(c.code), c.unicode) << int(c.code);
}

TEST(Cp437, RoundTripsThroughUtf8) {
    // Code 0 reads as a blank, as 32 does, and a blank can come back as one code alone.
    for (int code = 1; code < 256; ++code) {
        const std::string back = Cp437FromUtf8(Utf8FromCp437(static_cast<std::uint8_t>(code)));
        ASSERT_EQ(back.size(), 1u) << code;
        EXPECT_EQ(static_cast<std::uint8_t>(back[0]), code);
    }
}

TEST(Cp437, FromUtf8Text) {
    EXPECT_EQ(Cp437FromUtf8("\u00B1Month \u2500\u2591"), std::string("\xF1") + "Month " + char(196) + char(176));
    EXPECT_EQ(Cp437FromUtf8("\u20AC"), "?");      // no CP437 code
    EXPECT_EQ(Cp437FromUtf8("a\xC3"), "a?");       // truncated sequence
    EXPECT_EQ(Cp437FromUtf8("\xA9x"), "?x");       // stray continuation byte
}

TEST(Fonts, GlyphShapes) {
    // Blank is empty; full block is full; the light shade is half lit.
    for (int r = 0; r < 16; ++r) {
        EXPECT_EQ(kFont8x16[' '][r], 0);
        EXPECT_EQ(kFont8x16[219][r], 0xFF);
    }
    for (int r = 0; r < 8; ++r) EXPECT_EQ(kFont8x8[219][r], 0xFF);
    int lit = 0;
    for (int r = 0; r < 16; ++r) lit += __builtin_popcount(kFont8x16[176][r]);
    // 32 of the 8 x 16 = 128 pixels, two a row on average.
    EXPECT_EQ(lit, 32);
    // The horizontal line has one full row in both fonts.
    auto fullRows = [](const std::uint8_t* g, int n) { int k = 0; for (int r = 0; r < n; ++r) k += g[r] == 0xFF; return k; };
    EXPECT_GE(fullRows(kFont8x16[196], 16), 1);
    EXPECT_GE(fullRows(kFont8x8[196], 8), 1);
}

}  // namespace
}  // namespace hilalix
