#include "common/files.hpp"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>

#include <fcntl.h>
#include <sys/stat.h>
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
    try {
        std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (in.bad()) return std::nullopt;
        return bytes;
    } catch (const std::ios_base::failure&) {
        return std::nullopt;  // a directory opens, but its first read fails this way
    }
}

namespace {

// A name beside path that no other writer picks: the process id and 64
// random bits (processes of different containers can share a directory and a
// process id). The file is created with O_EXCL, and a clash is retried.
std::string TemporaryName(const std::string& path) {
    std::random_device random;
    const unsigned long long bits = (static_cast<unsigned long long>(random()) << 32) ^ random();
    char suffix[64];
    std::snprintf(suffix, sizeof suffix, ".tmp.%ld.%016llx", static_cast<long>(::getpid()), bits);
    return path + suffix;
}

int CreateTemporary(const std::string& path, std::string& temp) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        temp = TemporaryName(path);
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

bool WriteAll(int fd, const std::uint8_t* data, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::write(fd, data + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;  // 0 would repeat for ever: take it as a full disk
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// The rename is made durable by syncing the directory that holds the name.
// Some file systems refuse fsync on a directory; the file is in place anyway.
void SyncDirectoryOf(const std::string& path) {
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    const std::string dir = parent.empty() ? "." : parent.string();
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    while (::fsync(fd) != 0 && errno == EINTR) {
    }
    ::close(fd);
}

}  // namespace

namespace {

// A device or a pipe (/dev/stdout, a FIFO) has nothing to replace: written as it is.
bool WriteInPlace(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    int fd;
    while ((fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC)) < 0 && errno == EINTR) {
    }
    if (fd < 0) return false;
    const bool ok = WriteAll(fd, bytes.data(), bytes.size());
    return ::close(fd) == 0 && ok;
}

}  // namespace

bool WriteFileAtomically(const std::string& given, const std::vector<std::uint8_t>& bytes) {
    struct stat existing {};
    if (::stat(given.c_str(), &existing) == 0) {
        if (S_ISCHR(existing.st_mode) || S_ISFIFO(existing.st_mode)) return WriteInPlace(given, bytes);
        if (!S_ISREG(existing.st_mode)) return false;  // a directory or a socket stands there
    }
    // Through a symbolic link the file it names is replaced, and the link stays.
    std::string path = given;
    struct stat link {};
    if (::lstat(given.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
        std::error_code ec;
        const auto target = std::filesystem::canonical(given, ec);
        if (ec) return false;
        path = target.string();
    }
    std::string temp;
    const int fd = CreateTemporary(path, temp);
    if (fd < 0) return false;
    bool ok = WriteAll(fd, bytes.data(), bytes.size());
    // A file that is replaced keeps its permissions; a new one gets 0644
    // less the umask, as open() gave it.
    struct stat old {};
    if (ok && ::stat(path.c_str(), &old) == 0 && ::fchmod(fd, old.st_mode & 07777) != 0) ok = false;
    if (ok) {
        int rc;
        while ((rc = ::fsync(fd)) != 0 && errno == EINTR) {
        }
        ok = rc == 0;
    }
    if (::close(fd) != 0) ok = false;  // not retried: on Linux the descriptor is gone after EINTR
    if (ok && std::rename(temp.c_str(), path.c_str()) != 0) ok = false;
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    SyncDirectoryOf(path);
    return true;
}

std::string FreeBackupName(const std::string& path) {
    std::error_code ec;
    for (int n = 1;; ++n) {
        std::string candidate = path + ".bad" + (n == 1 ? "" : std::to_string(n));
        if (!std::filesystem::exists(candidate, ec)) return candidate;
    }
}

}  // namespace hilalix
