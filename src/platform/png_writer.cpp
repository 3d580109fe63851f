#include "platform/png_writer.hpp"

#include <png.h>

#include <cstdio>
#include <functional>
#include <memory>

#include "common/files.hpp"
#include "platform/graphics.hpp"

namespace hilalix {

namespace {

// libpng's errors end the encoding or decoding quietly: the caller reports
// the failure (the default handlers would print over the text screen).
[[noreturn]] void QuietError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void QuietWarning(png_structp, png_const_charp) {}

void WriteToSink(png_structp png, png_bytep data, png_size_t length) {
    const auto& sink = *static_cast<const PngByteSink*>(png_get_io_ptr(png));
    if (!sink(data, length)) png_error(png, "the PNG bytes could not be written");
}

void NoFlush(png_structp) {}

bool Encodable(const IndexedImage& image) {
    return image.width > 0 && image.height > 0 && !image.palette.empty() && image.palette.size() <= 256 &&
           image.pixels.size() == static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height);
}

}  // namespace

bool WriteIndexedPng(const IndexedImage& image, int compressionLevel, const PngByteSink& sink) {
    if (!Encodable(image)) return false;
    // Everything with a destructor exists before setjmp: a libpng error jumps
    // back to it past every frame in between.
    std::vector<png_color> palette;
    for (const std::uint32_t rgb : image.palette)
        palette.push_back({static_cast<png_byte>(rgb >> 16), static_cast<png_byte>(rgb >> 8), static_cast<png_byte>(rgb)});
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, QuietError, QuietWarning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, info ? &info : nullptr);
        return false;
    }
    png_set_write_fn(png, const_cast<PngByteSink*>(&sink), WriteToSink, NoFlush);
    if (compressionLevel >= 0) {
        png_set_compression_level(png, compressionLevel);
        png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);  // palette images gain nothing from filters
    }
    // Sixteen colours or fewer take four bits a pixel; libpng packs the rows
    // of one index a byte, two pixels a byte with the first in the high half.
    const int depth = image.palette.size() <= 16 ? 4 : 8;
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width), static_cast<png_uint_32>(image.height), depth,
                 PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
    png_write_info(png, info);
    if (depth < 8) png_set_packing(png);
    const std::size_t width = static_cast<std::size_t>(image.width);
    // libpng copies each row before packing it, so the pixels stay untouched.
    for (int y = 0; y < image.height; ++y)
        png_write_row(png, const_cast<png_bytep>(image.pixels.data() + static_cast<std::size_t>(y) * width));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

std::vector<std::uint8_t> EncodeIndexedPng(const IndexedImage& image, int compressionLevel) {
    std::vector<std::uint8_t> bytes;
    const PngByteSink append = [&bytes](const std::uint8_t* data, std::size_t length) {
        bytes.insert(bytes.end(), data, data + length);
        return true;
    };
    if (!WriteIndexedPng(image, compressionLevel, append)) return {};
    return bytes;
}

namespace {

std::vector<std::uint8_t> GraphicsPngBytes(const Graphics& g) {
    if (!g.Active() || g.Width() <= 0 || g.Height() <= 0) return {};
    IndexedImage image{g.Width(), g.Height(), g.Pixels(), {}};
    for (int i = 0; i < g.ColourCount(); ++i) image.palette.push_back(g.PaletteRgb(static_cast<std::uint8_t>(i)));
    // Screens are large areas of a few colours: the fastest deflate (zlib's
    // level 1) packs them nearly as well as the default, in a fraction of the time.
    constexpr int kFastestDeflate = 1;
    return EncodeIndexedPng(image, kFastestDeflate);
}

}  // namespace

bool SaveGraphicsPng(const Graphics& g, const std::string& path) {
    const std::vector<std::uint8_t> bytes = GraphicsPngBytes(g);
    return !bytes.empty() && WriteFileAtomically(path, bytes);
}

bool SaveScreenDumpPng(const Graphics& g, const std::string& path) {
    const std::vector<std::uint8_t> bytes = GraphicsPngBytes(g);
    return !bytes.empty() && WriteOwnFileAtomically(path, bytes);
}

std::optional<IndexedImage> LoadIndexedPng(const std::string& path) {
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!file) return std::nullopt;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, QuietError, QuietWarning);
    if (!png) return std::nullopt;
    png_infop info = png_create_info_struct(png);
    IndexedImage image;
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
        return std::nullopt;
    }
    png_init_io(png, file.get());
    png_read_info(png, info);
    if (png_get_color_type(png, info) != PNG_COLOR_TYPE_PALETTE) {
        png_destroy_read_struct(&png, &info, nullptr);
        return std::nullopt;
    }
    if (png_get_bit_depth(png, info) < 8) png_set_packing(png);
    image.width = static_cast<int>(png_get_image_width(png, info));
    image.height = static_cast<int>(png_get_image_height(png, info));
    png_colorp plte = nullptr;
    int count = 0;
    png_get_PLTE(png, info, &plte, &count);
    for (int i = 0; i < count; ++i)
        image.palette.push_back(static_cast<std::uint32_t>(plte[i].red) << 16 |
                                static_cast<std::uint32_t>(plte[i].green) << 8 | plte[i].blue);
    png_read_update_info(png, info);
    image.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
    for (int y = 0; y < image.height; ++y)
        png_read_row(png, image.pixels.data() + static_cast<std::size_t>(y) * image.width, nullptr);
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return image;
}

}  // namespace hilalix
