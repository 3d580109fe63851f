// The palette PNG encoder on odd sizes and on libpng's error path: a sink
// that fails part-way, an image libpng refuses, a file cut short.
#include "platform/png_writer.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <vector>

#include "support/test_program.hpp"

namespace hilalix {
namespace {

IndexedImage Stripes(int width, int height, int colours) {
    IndexedImage image{width, height, {}, {}};
    for (int i = 0; i < colours; ++i) image.palette.push_back(0x010203u * static_cast<std::uint32_t>(i) & 0xFFFFFFu);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) image.pixels.push_back(static_cast<std::uint8_t>((3 * x + y) % colours));
    return image;
}

TEST(PngWriter, OddWidthsReadBackAtFourAndEightBits) {
    struct Case {
        int width, height, colours;
    };
    const Case cases[] = {{1, 1, 2}, {7, 3, 16}, {641, 2, 16}, {5, 4, 17}, {9, 2, 256}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << ", " << c.colours << " colours");
        test::ScratchDirectory dir;
        const IndexedImage image = Stripes(c.width, c.height, c.colours);
        const std::vector<std::uint8_t> bytes = EncodeIndexedPng(image);
        ASSERT_FALSE(bytes.empty());
        std::ofstream("odd.png", std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        const auto back = LoadIndexedPng("odd.png");
        ASSERT_TRUE(back);
        EXPECT_EQ(back->width, c.width);
        EXPECT_EQ(back->height, c.height);
        EXPECT_EQ(back->pixels, image.pixels);
        EXPECT_EQ(back->palette, image.palette);
    }
}

// The sink refuses its n-th call: libpng's error path ends the encoding with
// false at once, the sink is not called again, and the encoder still works.
TEST(PngWriter, FailingSinkEndsTheEncodingWithFalse) {
    const IndexedImage image = Stripes(640, 480, 16);
    int calls = 0;
    ASSERT_TRUE(WriteIndexedPng(image, 1, [&](const std::uint8_t*, std::size_t) { return ++calls, true; }));
    ASSERT_GT(calls, 3);
    for (const int failAt : {1, 2, calls / 2, calls}) {
        SCOPED_TRACE(failAt);
        int seen = 0;
        const bool written = WriteIndexedPng(image, 1, [&](const std::uint8_t*, std::size_t) { return ++seen < failAt; });
        EXPECT_FALSE(written);
        EXPECT_EQ(seen, failAt);
    }
    EXPECT_FALSE(EncodeIndexedPng(image, 1).empty());
}

TEST(PngWriter, ImageLibpngRefusesGivesNoBytes) {
    // Wider than libpng's default limit of a million pixels a row.
    const IndexedImage tooWide = Stripes(1'000'001, 1, 2);
    EXPECT_TRUE(EncodeIndexedPng(tooWide).empty());
    int calls = 0;
    EXPECT_FALSE(WriteIndexedPng(tooWide, -1, [&](const std::uint8_t*, std::size_t) { return ++calls, true; }));
}

TEST(PngWriter, FileCutShortDoesNotLoad) {
    test::ScratchDirectory dir;
    const std::vector<std::uint8_t> bytes = EncodeIndexedPng(Stripes(64, 64, 16));
    ASSERT_GT(bytes.size(), 100u);
    for (const std::size_t keep : {std::size_t{8}, std::size_t{40}, bytes.size() - 20}) {
        SCOPED_TRACE(keep);
        std::ofstream("cut.png", std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                         static_cast<std::streamsize>(keep));
        EXPECT_FALSE(LoadIndexedPng("cut.png"));
    }
}

}  // namespace
}  // namespace hilalix
