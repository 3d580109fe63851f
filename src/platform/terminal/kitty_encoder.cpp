#include "platform/terminal/kitty_encoder.hpp"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace hilalix {
namespace {

constexpr std::size_t kChunk = 4096;  // the protocol's largest payload per escape

std::string Base64(const std::vector<std::uint8_t>& bytes) {
    static constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t n = std::min<std::size_t>(3, bytes.size() - i);
        std::uint32_t v = static_cast<std::uint32_t>(bytes[i]) << 16;
        if (n > 1) v |= static_cast<std::uint32_t>(bytes[i + 1]) << 8;
        if (n > 2) v |= bytes[i + 2];
        for (std::size_t k = 0; k < 4; ++k) out += k <= n ? kDigits[v >> (18 - 6 * k) & 0x3F] : '=';
    }
    return out;
}

}  // namespace

std::string EncodeKitty(const IndexedImage& image, int imageId) {
    const std::string data = Base64(EncodeIndexedPng(image, 1));
    if (data.empty()) return {};
    const std::string id = std::to_string(imageId);
    std::string out;
    out.reserve(data.size() + data.size() / kChunk * 16 + 64);
    for (std::size_t at = 0; at < data.size(); at += kChunk) {
        const bool more = at + kChunk < data.size();
        out += "\x1b_G";
        if (at == 0) out += "a=T,f=100,i=" + id + ",p=1,q=2,C=1,";
        out += more ? "m=1;" : "m=0;";
        out.append(data, at, kChunk);
        out += "\x1b\\";
    }
    return out;
}

std::string DeleteKittyImage(int imageId) { return "\x1b_Ga=d,d=I,i=" + std::to_string(imageId) + ",q=2\x1b\\"; }

}  // namespace hilalix
