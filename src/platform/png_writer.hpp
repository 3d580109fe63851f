// The graphics screen as an indexed PNG (palette entries are the screen's
// colours, pixel values its colour indices), and a reader for such files.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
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

// Takes the encoded bytes as they come; false when they could not be written.
using PngByteSink = std::function<bool(const std::uint8_t* data, std::size_t length)>;

// Encodes a palette PNG into `sink`; compressionLevel 0-9 (-1: libpng's
// default). False when the image is malformed, libpng refuses it or the sink
// fails; the sink may then have taken part of the file.
bool WriteIndexedPng(const IndexedImage& image, int compressionLevel, const PngByteSink& sink);

// The bytes of a palette PNG. Empty when the image is malformed.
std::vector<std::uint8_t> EncodeIndexedPng(const IndexedImage& image, int compressionLevel = -1);

// nullopt unless the file is an 8-bit (or packed) palette PNG.
std::optional<IndexedImage> LoadIndexedPng(const std::string& path);

}  // namespace hilalix
