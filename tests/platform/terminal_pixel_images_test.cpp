// The pixel protocols' images: scaling the framebuffer, sixel output read
// back by libsixel's decoder, kitty output read back as its PNG.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include <unistd.h>

#include "platform/terminal/frame_scale.hpp"
#include "platform/terminal/kitty_encoder.hpp"
#include "platform/terminal/sixel_encoder.hpp"
#ifdef HILALIX_HAVE_LIBSIXEL
#include <sixel.h>
#endif

namespace hilalix {
namespace {

std::uint32_t Rgb(std::uint8_t i) { return i == 0 ? 0x000000u : i == 1 ? 0xFFFF55u : i == 2 ? 0x5555FFu : 0xAAAAAAu; }

IndexedImage Pattern(int w, int h) {
    IndexedImage img{w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w * h)), {Rgb(0), Rgb(1), Rgb(2), Rgb(3)}};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) img.pixels[static_cast<std::size_t>(y * w + x)] = static_cast<std::uint8_t>((x / 3 + y / 2 * 5) % 4);
    return img;
}

TEST(FrameScale, FitKeepsTheShownAspect) {
    struct Case {
        int width, height;
        double aspect;
        int maxWidth, maxHeight;
        PixelSize fit;
    };
    const Case cases[] = {
        {640, 480, 1.0, 1280, 1000, {1280, 960}},
        {640, 480, 1.0, 800, 493, {657, 493}},
        {640, 350, 4.0 * 350 / (3 * 640), 1280, 960, {1280, 960}},  // EGA pixels shown at 4:3
        {720, 348, 348.0 * 4 / (720 * 3), 400, 400, {400, 300}},
    };
    for (const Case& c : cases) {
        std::vector<std::uint8_t> px(static_cast<std::size_t>(c.width * c.height));
        const FrameView f{c.width, c.height, px.data(), Rgb, c.aspect, 16};
        EXPECT_EQ(FitFrame(f, c.maxWidth, c.maxHeight), c.fit) << c.width << "x" << c.height;
    }
}

TEST(FrameScale, EnlargingRepeatsAndReducingKeepsThinLines) {
    const IndexedImage src = Pattern(6, 4);
    const FrameView f{src.width, src.height, src.pixels.data(), Rgb, 1.0, 4};
    const IndexedImage big = ScaleFrame(f, {12, 8});
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 12; ++x)
            EXPECT_EQ(big.pixels[static_cast<std::size_t>(y * 12 + x)], src.pixels[static_cast<std::size_t>(y / 2 * 6 + x / 2)]);
    EXPECT_EQ(big.palette.size(), 4u);

    std::vector<std::uint8_t> px(640 * 480, 0);
    for (int x = 0; x < 640; ++x) px[static_cast<std::size_t>(241 * 640 + x)] = 3;  // one pixel high
    const FrameView line{640, 480, px.data(), Rgb, 1.0, 16};
    const IndexedImage small = ScaleFrame(line, {320, 240});
    for (int x = 0; x < 320; ++x) EXPECT_EQ(small.pixels[static_cast<std::size_t>(120 * 320 + x)], 3) << x;
}

#ifdef HILALIX_HAVE_LIBSIXEL
struct Decoded {
    int width = 0, height = 0;
    std::vector<std::uint32_t> rgb;
};

Decoded DecodeSixel(const std::string& s) {
    Decoded d;
    unsigned char *pixels = nullptr, *palette = nullptr;
    int colours = 0;
    std::string copy = s;
    if (SIXEL_FAILED(sixel_decode_raw(reinterpret_cast<unsigned char*>(copy.data()), static_cast<int>(copy.size()), &pixels,
                                      &d.width, &d.height, &palette, &colours, nullptr)))
        return d;
    for (int i = 0; i < d.width * d.height; ++i) {
        const unsigned char* p = palette + 3 * pixels[i];
        d.rgb.push_back(static_cast<std::uint32_t>(p[0]) << 16 | static_cast<std::uint32_t>(p[1]) << 8 | p[2]);
    }
    std::free(pixels);
    std::free(palette);
    return d;
}

// Sixel colours are percentages: within 2 of 255 per channel.
bool Near(std::uint32_t a, std::uint32_t b) {
    for (int s : {16, 8, 0})
        if (std::abs(static_cast<int>(a >> s & 0xFF) - static_cast<int>(b >> s & 0xFF)) > 2) return false;
    return true;
}

TEST(SixelEncoder, DecodesToTheSamePixels) {
    struct Case {
        int width, height;
        PixelRect rect;
    };
    const Case cases[] = {
        {13, 7, {0, 0, 13, 7}},     // a height that is not a multiple of six
        {40, 30, {8, 12, 17, 11}},  // a part
        {200, 12, {0, 0, 200, 12}}, // long runs
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        const IndexedImage img = Pattern(c.width, c.height);
        const std::string s = EncodeSixel(img, c.rect);
        ASSERT_EQ(s.substr(0, 8), "\x1bP0;1;0q");
        ASSERT_EQ(s.substr(s.size() - 2), "\x1b\\");
        const Decoded d = DecodeSixel(s);
        ASSERT_EQ(d.width, c.rect.width);
        ASSERT_EQ(d.height, c.rect.height);
        for (int y = 0; y < d.height; ++y)
            for (int x = 0; x < d.width; ++x) {
                const std::uint8_t want = img.pixels[static_cast<std::size_t>((c.rect.y + y) * c.width + c.rect.x + x)];
                ASSERT_TRUE(Near(d.rgb[static_cast<std::size_t>(y * d.width + x)], Rgb(want))) << x << "," << y;
            }
    }
}

TEST(SixelEncoder, FewRegistersTakeTheNearestColour) {
    IndexedImage img{4, 1, {1, 1, 1, 2}, {0x000000, 0xFF0000, 0xE00000}};  // 2 is rare and near 1
    const Decoded d = DecodeSixel(EncodeSixel(img, {0, 0, 4, 1}, 1));
    ASSERT_EQ(d.rgb.size(), 4u);
    for (std::uint32_t c : d.rgb) EXPECT_TRUE(Near(c, 0xFF0000)) << std::hex << c;
}
#endif

TEST(KittyEncoder, ChunksCarryThePng) {
    IndexedImage img = Pattern(300, 200);
    std::uint32_t seed = 1;
    for (auto& px : img.pixels) px = static_cast<std::uint8_t>((seed = seed * 1103515245u + 12345u) >> 30);  // noise: several chunks
    const std::string s = EncodeKitty(img, 1);
    ASSERT_EQ(s.rfind("\x1b_Ga=T,f=100,i=1,p=1,q=2,C=1,m=1;", 0), 0u);
    std::string base64;
    std::size_t at = 0, chunks = 0;
    while (at < s.size()) {
        const std::size_t semi = s.find(';', at), end = s.find("\x1b\\", at);
        ASSERT_NE(end, std::string::npos);
        const bool last = s.compare(semi - 3, 3, "m=0") == 0;
        EXPECT_EQ(last, end + 2 == s.size());
        EXPECT_LE(end - semi - 1, 4096u);
        base64 += s.substr(semi + 1, end - semi - 1);
        at = end + 2;
        ++chunks;
    }
    EXPECT_GT(chunks, 1u);
    std::string bytes;
    int bits = 0, value = 0;
    for (char ch : base64) {
        if (ch == '=') break;
        const char* digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
        value = value << 6 | static_cast<int>(std::string_view(digits).find(ch));
        if ((bits += 6) >= 8) bytes += static_cast<char>(value >> (bits -= 8) & 0xFF);
    }
    const auto path = std::filesystem::temp_directory_path() / ("hilalix-kitty-" + std::to_string(::getpid()) + ".png");
    std::ofstream(path, std::ios::binary) << bytes;
    const auto back = LoadIndexedPng(path.string());
    std::filesystem::remove(path);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->pixels, img.pixels);
    EXPECT_EQ(back->palette, img.palette);
    EXPECT_EQ(DeleteKittyImage(1), "\x1b_Ga=d,d=I,i=1,q=2\x1b\\");
}

}  // namespace
}  // namespace hilalix
