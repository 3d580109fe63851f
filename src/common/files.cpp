#include "common/files.hpp"

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include <fcntl.h>
#include <unistd.h>

namespace hilalix {

namespace {

std::vector<std::string> NameVariants(std::string_view name) {
    std::string upper(name), lower(name);
    for (auto& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (auto& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    std::vector<std::string> v{std::string(name)};
    if (upper != v[0]) v.push_back(upper);
    if (lower != v[0] && lower != upper) v.push_back(lower);
    return v;
}

}  // namespace

std::string FindDataFile(const std::string& dataDirectory, std::string_view name) {
    namespace fs = std::filesystem;
    std::error_code ec;
    for (const auto& n : NameVariants(name))
        if (fs::is_regular_file(n, ec)) return n;
    if (!dataDirectory.empty()) {
        for (const auto& n : NameVariants(name)) {
            fs::path candidate = fs::path(dataDirectory) / n;
            if (fs::is_regular_file(candidate, ec)) return candidate.string();
        }
    }
    return {};
}

std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

bool WriteFileAtomically(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    const std::string temp = path + ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    std::size_t done = 0;
    bool ok = true;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0) {
            ok = false;
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    if (ok && ::fsync(fd) != 0) ok = false;
    if (::close(fd) != 0) ok = false;
    if (ok && std::rename(temp.c_str(), path.c_str()) != 0) ok = false;
    if (!ok) ::unlink(temp.c_str());
    return ok;
}

std::string FreeBackupName(const std::string& path) {
    std::error_code ec;
    for (int n = 1;; ++n) {
        std::string candidate = path + ".bad" + (n == 1 ? "" : std::to_string(n));
        if (!std::filesystem::exists(candidate, ec)) return candidate;
    }
}

}  // namespace hilalix
