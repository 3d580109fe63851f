// SHA-256 of a file's bytes, in lower-case hex as sha256sum prints it: the
// atlas index names each file with it, and a resumed run compares with it.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace hilalix {

std::string Sha256Hex(const std::uint8_t* data, std::size_t size);
inline std::string Sha256Hex(const std::vector<std::uint8_t>& bytes) { return Sha256Hex(bytes.data(), bytes.size()); }
inline std::string Sha256Hex(std::string_view text) {
    return Sha256Hex(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

}  // namespace hilalix
