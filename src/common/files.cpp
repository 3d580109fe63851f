#include "common/files.hpp"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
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

namespace {

FileRead Failed(FileReadStatus status, std::string problem) {
    FileRead r;
    r.status = status;
    r.problem = std::move(problem);
    return r;
}

FileRead OpenFailure(int error) {
    if (error == ENOENT || error == ENOTDIR) return Failed(FileReadStatus::Missing, "is not there");
    if (error == ENXIO) return Failed(FileReadStatus::NotAFile, "is not a regular file");  // a socket (a FIFO opens, and fstat refuses it)
    return Failed(FileReadStatus::Unreadable, std::string("cannot be read (") + std::strerror(error) + ")");
}

}  // namespace

FileRead ReadDataFile(const std::string& path, std::size_t limit) {
    int fd;
    while ((fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)) < 0 && errno == EINTR) {
    }
    if (fd < 0) return OpenFailure(errno);
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        const bool directory = S_ISDIR(st.st_mode);
        ::close(fd);
        return Failed(FileReadStatus::NotAFile, directory ? "is a directory" : "is not a regular file");
    }
    // Files of /proc report no size: read on, but never past the limit.
    const std::size_t expected = st.st_size > 0 ? static_cast<std::size_t>(st.st_size) : 4096;
    FileRead read;
    read.bytes.resize(std::min(limit, expected) + 1);
    std::size_t done = 0;
    for (;;) {
        if (done == read.bytes.size()) {
            if (done > limit) break;
            read.bytes.resize(std::min(limit + 1, read.bytes.size() * 2));
        }
        const ssize_t n = ::read(fd, read.bytes.data() + done, read.bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const int error = errno;
            ::close(fd);
            return Failed(FileReadStatus::Unreadable, std::string("cannot be read (") + std::strerror(error) + ")");
        }
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    ::close(fd);
    if (done > limit) {
        read.status = FileReadStatus::TooLarge;
        read.problem = "is larger than " + std::to_string(limit) + " bytes";
        done = limit;
    }
    read.bytes.resize(done);
    return read;
}

std::string FileReadMessage(const std::string& path, const FileRead& read) { return path + " " + read.problem; }

std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::string& path, std::size_t limit) {
    FileRead read = ReadDataFile(path, limit);
    if (!read.Ok()) return std::nullopt;
    return std::move(read.bytes);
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

// Writes the bytes to a new temporary file beside path (its name in
// temp_), synced, with the permissions of the file it will replace. The
// temporary file stays open and locked until it is renamed or removed, so
// that RemoveStaleTemporaries of another program never takes it away.
bool FileSet::StageTemporary(const std::string& given, const std::string& path, const std::vector<std::uint8_t>& bytes) {
    Staged staged;
    staged.given = given;
    staged.target = path;
    staged.fd = CreateTemporary(path, staged.temp);
    if (staged.fd < 0) return false;
    (void)::flock(staged.fd, LOCK_EX | LOCK_NB);
    bool ok = WriteAll(staged.fd, bytes.data(), bytes.size());
    // A file that is replaced keeps its permissions; a new one gets 0644
    // less the umask, as open() gave it.
    struct stat old {};
    if (ok && ::lstat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode) && ::fchmod(staged.fd, old.st_mode & 07777) != 0)
        ok = false;
    if (ok) {
        int rc;
        while ((rc = ::fsync(staged.fd)) != 0 && errno == EINTR) {
        }
        ok = rc == 0;
    }
    staged_.push_back(std::move(staged));
    return ok;
}

bool FileSet::Stage(const std::string& given, const std::vector<std::uint8_t>& bytes) {
    struct stat existing {};
    if (::stat(given.c_str(), &existing) == 0) {
        if (S_ISCHR(existing.st_mode) || S_ISFIFO(existing.st_mode)) {
            streams_.push_back({given, bytes});
            return true;
        }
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
    return StageTemporary(given, path, bytes);
}

bool FileSet::StageOwn(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    struct stat existing {};
    if (::lstat(path.c_str(), &existing) == 0 && !S_ISREG(existing.st_mode) && !S_ISLNK(existing.st_mode)) return false;
    return StageTemporary(path, path, bytes);  // rename() replaces a link itself, never what it names
}

bool FileSet::Commit() {
    // Devices and pipes first: they are the writes that may still fail
    // (/dev/full), and until the renames nothing on disk has changed.
    failed_.clear();
    for (const Stream& s : streams_)
        if (!WriteInPlace(s.path, s.bytes)) {
            failed_ = s.path;
            Discard();
            return false;
        }
    streams_.clear();
    bool ok = true;
    for (Staged& f : staged_) {
        const bool renamed = ok && std::rename(f.temp.c_str(), f.target.c_str()) == 0;
        if (!renamed) ::unlink(f.temp.c_str());
        if (!renamed && ok) failed_ = f.given;
        ::close(f.fd);  // not checked: the bytes were synced before
        if (renamed) SyncDirectoryOf(f.target);
        ok = renamed;
    }
    staged_.clear();
    return ok;
}

void FileSet::Discard() {
    for (Staged& f : staged_) {
        ::unlink(f.temp.c_str());
        ::close(f.fd);
    }
    staged_.clear();
    streams_.clear();
}

bool WriteFileAtomically(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    FileSet set;
    return set.Stage(path, bytes) && set.Commit();
}

bool WriteOwnFileAtomically(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    FileSet set;
    return set.StageOwn(path, bytes) && set.Commit();
}

DirectoryLock::DirectoryLock(const std::string& fileInDirectory, int timeoutMs) {
    const std::filesystem::path parent = std::filesystem::path(fileInDirectory).parent_path();
    const std::string dir = parent.empty() ? "." : parent.string();
    fd_ = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0) return;
    for (int waited = 0;; waited += 10) {
        if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
            held_ = true;
            return;
        }
        if ((errno != EWOULDBLOCK && errno != EINTR) || waited >= timeoutMs) return;
        ::usleep(10 * 1000);
    }
}

DirectoryLock::~DirectoryLock() {
    if (fd_ >= 0) ::close(fd_);  // releases the lock
}

std::uint64_t ContentFingerprint(const std::vector<std::uint8_t>& bytes) noexcept {
    std::uint64_t h = 0xcbf29ce484222325ull;
    for (const std::uint8_t b : bytes) h = (h ^ b) * 0x100000001b3ull;
    return h;
}

std::string FreeBackupName(const std::string& path) {
    std::error_code ec;
    for (int n = 1;; ++n) {
        std::string candidate = path + ".bad" + (n == 1 ? "" : std::to_string(n));
        if (!std::filesystem::exists(std::filesystem::symlink_status(candidate, ec))) return candidate;
    }
}

namespace {

// The process id in "NAME.tmp.PID.HEX" (16 hex digits), or 0 when the name
// is not one of ours.
long TemporaryOwner(std::string_view name) {
    const std::size_t tag = name.rfind(".tmp.");
    if (tag == std::string_view::npos || tag == 0) return 0;
    const std::string_view rest = name.substr(tag + 5);
    const std::size_t dot = rest.find('.');
    if (dot == std::string_view::npos || dot == 0 || rest.size() - dot - 1 != 16) return 0;
    long pid = 0;
    for (char c : rest.substr(0, dot)) {
        if (c < '0' || c > '9' || pid > 100000000) return 0;
        pid = pid * 10 + (c - '0');
    }
    for (char c : rest.substr(dot + 1))
        if (!std::isxdigit(static_cast<unsigned char>(c)) || std::isupper(static_cast<unsigned char>(c))) return 0;
    return pid;
}

}  // namespace

int RemoveStaleTemporaries(const std::string& directory) {
    DIR* dir = ::opendir(directory.empty() ? "." : directory.c_str());
    if (!dir) return 0;
    int removed = 0;
    const long self = static_cast<long>(::getpid());
    while (const dirent* entry = ::readdir(dir)) {
        const long pid = TemporaryOwner(entry->d_name);
        if (pid <= 0 || pid == self) continue;
        // A process of another container may share the directory and not be
        // visible here: its temporary file is locked while it is written.
        if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
        const int fd = ::openat(::dirfd(dir), entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat st {};
        const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
        if (regular && ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::unlinkat(::dirfd(dir), entry->d_name, 0) == 0)
            ++removed;
        ::close(fd);
    }
    ::closedir(dir);
    return removed;
}

}  // namespace hilalix
