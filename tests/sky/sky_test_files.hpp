// Small helpers for the star data tests: the shipped data folder and a file
// written into the test's scratch directory.
#pragma once
#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace hilalix::test {

inline std::string ShippedDataFile(std::string_view name) {
    return std::string(HILALIX_SOURCE_DATA_DIR) + "/" + std::string(name);
}

inline void WriteBytes(const std::string& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace hilalix::test
