// The graphics screen as an indexed PNG (palette entries are the screen's
// colours, pixel values its colour indices), and a reader for such files.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace hilalix {

class Graphics;

// Written to a temporary file and renamed; false when nothing could be written
// or graphics are not active.
// path is a name the user gave (a link there is followed, as for any file).
bool SaveGraphicsPng(const Graphics& g, const std::string& path);
// The same for the program's own screen dump: a link at path is replaced, never followed.
bool SaveScreenDumpPng(const Graphics& g, const std::string& path);

struct IndexedImage {
    int width = 0, height = 0;
    std::vector<std::uint8_t> pixels;     // row-major colour indices
    std::vector<std::uint32_t> palette;   // 0xRRGGBB
};

// The bytes of a palette PNG; compressionLevel 0-9 (-1: libpng's default).
// Empty when the image is malformed.
std::vector<std::uint8_t> EncodeIndexedPng(const IndexedImage& image, int compressionLevel = -1);

// nullopt unless the file is an 8-bit (or packed) palette PNG.
std::optional<IndexedImage> LoadIndexedPng(const std::string& path);

}  // namespace hilalix
